#pragma once

#include <optional>
#include <vector>

#include "lumenstage/scene/types/type_info.h"

namespace lumenstage {

/// Authored times are 32-bit: 0.3 is a little more than three frames of 0.1.
inline constexpr double kTimeRounding = 1e-5;

/// A time that an animator's author gave: 0 or more.
float readTime(const Reader& reader);

/// Moves one property of an object or a component through timed values. Numbers with a fraction,
/// vectors and colours glide from key to key; everything else is set when its key is reached.
class Track {
public:
    void readFrom(const Reader& reader);

    float lastKeyTime() const { return keys_.back().time; }

    /// Forgets what has been set, and notes the property's present value as the start of a blend.
    void rewind();
    /// Sets the property to its value at `time`, of which only `weight` counts during a blend. A
    /// value that stands still is set once, so that events may change the property afterwards.
    void apply(float time, float weight);

private:
    enum class Ease { Linear, In, Out, Smooth, Step };

    struct Key {
        float time = 0;
        Value value;
    };

    void readKeys(const Reader& reader);
    bool glides() const;
    float eased(float fraction) const;

    Handle<Entity> target_;
    const Operation* property_ = nullptr;
    /// In order of time, and never empty.
    std::vector<Key> keys_;
    Ease ease_ = Ease::Linear;
    Value blendStart_;
    std::optional<std::size_t> heldKey_;
};

}  // namespace lumenstage
