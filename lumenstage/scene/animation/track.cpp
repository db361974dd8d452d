/*
 * Reads a track's keys and sets one property of its target from them. readFrom() must come first,
 * since the other methods rely on there being at least one key. rewind() then starts a run by
 * noting the value to blend from, and apply() looks up the keys around a time and either mixes
 * them or sets a held value once. Whether values are mixed depends on the type of the first key.
 */
#include "lumenstage/scene/animation/track.h"

#include <algorithm>

#include "lumenstage/scene/events/wired_call.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {
namespace {

constexpr const char* kEaseNames[] = {"linear", "in", "out", "smooth", "step"};

// The types that can be scaled and added. mix() and glides() share this test, so a type added here
// must support both operations.
template <class T>
constexpr bool kMixes = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                        std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

/// Both values are of one kind, since one property has read or given them.
Value mix(const Value& from, const Value& to, float weight) {
    return std::visit(
        [&]<class T>(const T& start) -> Value {
            if constexpr (kMixes<T>) {
                return start * (1 - weight) + std::get<T>(to) * weight;
            } else {
                return to;
            }
        },
        from);
}

/// The same angles, each within half a turn of its counterpart in `near`.
Vec3 unwound(Vec3 degrees, Vec3 near) {
    // With 350 degrees and a `near` of 10, the difference of 340 rounds to one whole turn, and the
    // result is -10.
    return degrees - glm::round((degrees - near) / 360.0F) * 360.0F;
}

}  // namespace

float readTime(const Reader& reader) {
    if (reader.asFloat() < 0) {
        reader.fail("expected a time of 0 or more");
    }
    return reader.asFloat();
}

void Track::readFrom(const Reader& reader) {
    const std::optional<Reader> value = reader.find("value");
    // A constant "value" and a list of "keys" exclude each other: when the first is present, the
    // second is refused.
    reader.allowOnly(
        {"target", "component", "index", "property", "ease", value ? "value" : "keys"});
    target_ = readTarget(reader);
    const Reader name = reader["property"];
    property_ = reader.scene().registry().typeOf(*target_).findProperty(name.asText());
    if (!property_) {
        name.fail("the target has no field \"" + name.asText() + "\" that a track can set");
    }
    if (const std::optional<Reader> ease = reader.find("ease")) {
        ease_ = static_cast<Ease>(ease->asOneOf(kEaseNames));
    }
    if (value) {
        // A constant is a single key at time 0, so apply() needs no case of its own for it.
        keys_.push_back({0, property_->readArgument(*value)});
    } else {
        readKeys(reader["keys"]);
    }
}

void Track::readKeys(const Reader& reader) {
    for (const Reader& key : reader.elements()) {
        const std::vector<Reader> pair = key.elements();
        if (pair.size() != 2) {
            key.fail("expected a time and a value");
        }
        const float time = readTime(pair[0]);
        // Equal times are allowed and make a jump: at that time apply() takes the later of the two
        // keys.
        if (!keys_.empty() && time < lastKeyTime()) {
            key.fail("the keys are not in order of time");
        }
        keys_.push_back({time, property_->readArgument(pair[1])});
    }
    if (keys_.empty()) {
        reader.fail("expected at least one key");
    }
}

void Track::rewind() {
    heldKey_.reset();
    if (!target_ || !glides()) {
        return;
    }
    blendStart_ = property_->get(*target_);
    // Without this a blend from 350 degrees to a first key of 10 would turn back through 340
    // degrees. Starting from -10 it turns through 20.
    if (Vec3* angles = std::get_if<Vec3>(&blendStart_); angles && property_->name == "rotation") {
        *angles = unwound(*angles, std::get<Vec3>(keys_.front().value));
    }
}

void Track::apply(float time, float weight) {
    if (!target_) {
        return;
    }
    // `next` is the first key after the time and `last` the one before it. With keys at 1 and 2, a
    // time of 1.5 lies between them, while at 0.5 both iterators are the first key, whose value
    // then holds.
    const auto next = std::ranges::upper_bound(keys_, time + kTimeRounding, {}, &Key::time);
    const auto last = next == keys_.begin() ? next : next - 1;
    const bool isBetweenKeys = next != last && next != keys_.end() && ease_ != Ease::Step;

    if (glides() && (isBetweenKeys || weight < 1)) {
        // Forgetting the held key makes the value be set once more, exactly, when the gliding or
        // the blend is over.
        heldKey_.reset();
        Value value = last->value;
        if (isBetweenKeys) {
            // The rounding may choose a key slightly later than `time`, which would make the
            // fraction negative. The divisor is above 0, because `next` is later than the time
            // with its rounding and `last` is not.
            const float fraction = std::max(time - last->time, 0.0F) / (next->time - last->time);
            value = mix(value, next->value, eased(fraction));
        }
        property_->call(*target_, weight < 1 ? mix(blendStart_, value, weight) : value);
    } else if (const std::size_t key = last - keys_.begin(); heldKey_ != key) {
        heldKey_ = key;
        property_->call(*target_, last->value);
    }
}

bool Track::glides() const {
    return std::visit([]<class T>(const T&) { return kMixes<T>; }, keys_.front().value);
}

float Track::eased(float fraction) const {
    // Halfway between two keys, In gives 0.25, Out 0.75, and Smooth and Linear 0.5. Step does not
    // get here, as apply() does not mix its keys.
    switch (ease_) {
        case Ease::In:
            return fraction * fraction;
        case Ease::Out:
            return fraction * (2 - fraction);
        case Ease::Smooth:
            return glm::smoothstep(0.0F, 1.0F, fraction);
        default:
            return fraction;
    }
}

}  // namespace lumenstage
