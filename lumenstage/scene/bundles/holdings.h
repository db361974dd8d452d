#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace lumenstage {

class Component;
class Scene;

/// The kinds of thing that an experience's components make while it runs, each of which costs
/// memory or time for as long as it is held.
enum class Holding {
    SoundPlayers,
    VideoPlayers,
    Particles,
    LinePoints,
    ArcSegments,
    RigidBodies,
    Contacts,
    Markers,
    Toasts,
    GlowMapBytes,
};

struct HoldingLimit {
    Holding holding;
    /// As the log says it: "… <most> <name> at once".
    std::string_view name;
    std::size_t most;
};

/// How much of each kind the whole reader may hold at once, whichever bundles and components hold
/// it. Sized so that all of them together stay within what one bundle may decode, and listed in
/// docs/authoring.md. Rows are in the order of `Holding`.
inline constexpr std::array<HoldingLimit, 10> kHoldingLimits{{
    {Holding::SoundPlayers, "sounds playing", 32},
    {Holding::VideoPlayers, "videos playing", 2},
    {Holding::Particles, "particles", 50'000},
    {Holding::LinePoints, "points of lines", 200'000},
    {Holding::ArcSegments, "segments of arc strips", 100'000},
    {Holding::RigidBodies, "rigid bodies", 500},
    // A pair of bodies counts the pairs of their colliders, which the simulation may test apart.
    {Holding::Contacts, "pairs of colliders that touch", 5'000},
    {Holding::Markers, "objects and components of map markers", 2'000},
    {Holding::Toasts, "toasts waiting or shown", 32},
    {Holding::GlowMapBytes, "bytes of glow maps", 32 << 20},
}};

static_assert(
    [] {
        for (std::size_t row = 0; row < kHoldingLimits.size(); ++row) {
            if (kHoldingLimits[row].holding != static_cast<Holding>(row)) {
                return false;
            }
        }
        return true;
    }(),
    "kHoldingLimits must list the kinds in their order");

constexpr const HoldingLimit& limitOf(Holding holding) {
    return kHoldingLimits[static_cast<std::size_t>(holding)];
}

/// What one owner holds of one kind: a count that is given back when it shrinks or is destroyed.
/// Empty until it is taken from the scene's Holdings. Main thread only.
class Share {
public:
    Share() = default;
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() { resize(0); }

    /// Makes this `owner`'s share of the kind, taken from the scene's Holdings, unless it is one
    /// already. An owner that makes things now and then calls it before it first grows.
    void takeFor(Holding holding, const Component& owner);
    std::size_t count() const { return count_; }
    /// Grows or shrinks towards `wanted` as far as the reader's limit lets it, and gives the count
    /// now held. The first time that a kind cannot grow as asked, the log says so once.
    std::size_t resize(std::size_t wanted);
    /// Whether `more` could be added, all of them. Takes none when it cannot.
    bool grow(std::size_t more);

private:
    friend class Holdings;
    struct Counter;

    Share(std::shared_ptr<Counter> counter, const Component* owner);

    /// Shared with the scene's Holdings and every share of the kind, so that a share may outlive
    /// the scene.
    std::shared_ptr<Counter> counter_;
    /// Named in the log line. Only read while the share grows, which its owner does.
    const Component* owner_ = nullptr;
    std::size_t count_ = 0;
};

/// The scene's count of what is held now, by kind: `scene.shared<Holdings>()`.
class Holdings {
public:
    explicit Holdings(Scene& scene);

    /// An empty share of the kind for `owner`, who grows it as it makes things.
    Share share(Holding holding, const Component& owner);
    /// The same for what many components make together, such as the pairs of colliders that the
    /// simulation tests: its line in the log names none of them.
    Share share(Holding holding);
    std::size_t held(Holding holding) const;

private:
    std::array<std::shared_ptr<Share::Counter>, kHoldingLimits.size()> counters_;
};

}  // namespace lumenstage
