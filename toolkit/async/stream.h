#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/async/subscription.h"
#include "toolkit/async/zone.h"

namespace toolkit {

/// The listening end of a broadcast. A listener hears only what is added after it has subscribed,
/// from the event loop and in the zone it subscribed in.
template <typename T>
class Stream {
public:
    Subscription listen(std::function<void(const T&)> onEvent) const {
        auto listener = std::make_shared<Listener>(std::move(onEvent));
        listeners_->push_back(listener);
        return Subscription([listeners = listeners_, listener] {
            listener->cancelled = true;
            std::erase(*listeners, listener);
        });
    }

protected:
    struct Listener {
        std::function<void(const T&)> onEvent;
        Zone zone = Zone::current();
        bool cancelled = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

/// The sending end of a broadcast.
template <typename T>
class StreamController : private Stream<T> {
public:
    Stream<T> stream() const { return *this; }

    void add(const T& event) const {
        for (const auto& listener : *this->listeners_) {
            listener->zone.post([listener, event] {
                if (!listener->cancelled) {
                    listener->onEvent(event);
                }
            });
        }
    }
};

}  // namespace toolkit
