/*
 * Holds the listeners of an event as a shared list that is copied, changed and swapped in whole. A
 * dispatch keeps the list it started with, so listeners may add or remove others meanwhile.
 */
#include "lumenstage/scene/events/event.h"

#include <atomic>

#include "lumenstage/scene/events/wired_call.h"
#include "lumenstage/scene/types/reader.h"

namespace lumenstage {

struct EventBase::Listener {
    /// Empty for a wired call.
    std::optional<ListenerId> id;
    Handle<Entity> owner;
    Callback callback;
};

void EventBase::removeListener(ListenerId id) {
    if (listeners_) {
        auto remaining = std::make_shared<std::vector<Listener>>(*listeners_);
        std::erase_if(*remaining, [&](const Listener& listener) { return listener.id == id; });
        listeners_ = std::move(remaining);
    }
}

ListenerId EventBase::add(Entity& owner, Callback callback) {
    static std::atomic<std::uint64_t> lastId = 0;
    // Counting starts at 1, so the default ListenerId of 0 never matches a listener.
    const ListenerId id{++lastId};
    auto extended = std::make_shared<std::vector<Listener>>();
    if (listeners_) {
        *extended = *listeners_;
        // Adding is also when listeners whose owner is gone are dropped; until then dispatch just
        // passes over them.
        std::erase_if(*extended, [](const Listener& listener) { return !listener.owner; });
    }
    extended->push_back({id, owner, std::move(callback)});
    listeners_ = std::move(extended);
    return id;
}

void EventBase::readListeners(const Reader& reader, ValueKind offered) {
    auto wired = std::make_shared<std::vector<Listener>>();
    for (const Reader& element : reader.elements()) {
        WiredCall call;
        call.readFrom(element, offered);
        wired->push_back({std::nullopt, call.target(), call});
    }
    // Replaces the whole list, including listeners that code added earlier.
    listeners_ = std::move(wired);
}

void EventBase::dispatch(const Value& argument) const {
    const auto listeners = listeners_;
    if (!listeners) {
        return;
    }
    for (const Listener& listener : *listeners) {
        // Tested just before each call, since an earlier listener may have destroyed this owner.
        if (listener.owner) {
            listener.callback(argument);
        }
    }
}

}  // namespace lumenstage
