/*
 * Meters what components hold against a limit for each kind. Holdings makes one counter per kind,
 * and the shares it hands out point to that counter, so growth of one share leaves less room for
 * the others. Counts change through Share::resize(), which the destructor calls with zero; a move
 * hands the count over and leaves the source empty.
 */
#include "lumenstage/scene/bundles/holdings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "lumenstage/scene/objects/scene_object.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/type_info.h"

namespace lumenstage {

struct Share::Counter {
    const HoldingLimit& limit;
    /// The platform's, not the scene's, since a share may outlive the scene. It says one line for
    /// each kind, which needs no bounding.
    Log& log;
    std::size_t held = 0;
    bool said = false;
};

Share::Share(std::shared_ptr<Counter> counter, const Component* owner)
    : counter_(std::move(counter)), owner_(owner) {}

Share::Share(Share&& other) noexcept
    : counter_(std::move(other.counter_)),
      owner_(other.owner_),
      count_(std::exchange(other.count_, 0)) {}

Share& Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        // Gives back what this share held while counter_ still points to the old counter.
        resize(0);
        counter_ = std::move(other.counter_);
        owner_ = other.owner_;
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

std::size_t Share::resize(std::size_t wanted) {
    // Without a counter nothing is granted, so a share that was never taken, or was moved from,
    // stays at zero.
    if (!counter_) {
        return count_ = 0;
    }
    Counter& counter = *counter_;
    if (wanted <= count_) {
        counter.held -= count_ - wanted;
        return count_ = wanted;
    }
    // The inner minimum keeps the unsigned difference from wrapping. With a limit of 32, 30 held
    // and a share of 5 that wants 10, room is 2, the share ends at 7 and the log line is due.
    const std::size_t room = counter.limit.most - std::min(counter.limit.most, counter.held);
    const std::size_t granted = std::min(wanted - count_, room);
    counter.held += granted;
    count_ += granted;
    if (count_ < wanted && !std::exchange(counter.said, true)) {
        const std::string who =
            owner_ ? classNameOf(typeid(*owner_)) + " on \"" + owner_->object().name() + "\": "
                   : std::string();
        counter.log.warning(who + (who.empty() ? "The" : "the") + " experience already holds " +
                            std::to_string(counter.limit.most) + " " +
                            std::string(counter.limit.name) +
                            " at once, the most that it may, so no more are made until some "
                            "are let go");
    }
    return count_;
}

void Share::takeFor(Holding holding, const Component& owner) {
    if (!counter_) {
        *this = owner.scene().shared<Holdings>().share(holding, owner);
    }
}

bool Share::grow(std::size_t more) {
    const std::size_t before = count_;
    if (resize(before + more) == before + more) {
        return true;
    }
    // Hands back a partial grant, so the share is as before; the log line may have been written
    // all the same.
    resize(before);
    return false;
}

Holdings::Holdings(Scene& scene) {
    for (const HoldingLimit& limit : kHoldingLimits) {
        counters_[static_cast<std::size_t>(limit.holding)] =
            std::make_shared<Share::Counter>(Share::Counter{limit, scene.platform().log});
    }
}

Share Holdings::share(Holding holding, const Component& owner) {
    return Share(counters_[static_cast<std::size_t>(holding)], &owner);
}

Share Holdings::share(Holding holding) {
    return Share(counters_[static_cast<std::size_t>(holding)], nullptr);
}

std::size_t Holdings::held(Holding holding) const {
    return counters_[static_cast<std::size_t>(holding)]->held;
}

}  // namespace lumenstage
