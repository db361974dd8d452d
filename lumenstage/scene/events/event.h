#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lumenstage/scene/types/value.h"

namespace lumenstage {

/// Names a listener that code has added. The default names none.
enum class ListenerId : std::uint64_t {};

/// What Event shares among its argument types.
class EventBase {
public:
    void removeListener(ListenerId id);

protected:
    using Callback = std::function<void(const Value&)>;

    ListenerId add(Entity& owner, Callback callback);
    void readListeners(const Reader& reader, ValueKind offered);
    void dispatch(const Value& argument) const;

private:
    struct Listener;

    /// Replaced, never edited, so that a dispatch survives whatever its listeners do to the event.
    std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// An ordered list of listeners, wired by an author or added by code: `Event<>` or, with one
/// argument, `Event<int>`. An error in a listener skips the rest and reaches whoever invoked it.
/// Listeners added or removed during a dispatch count from the next one.
template <class... Argument>
class Event : public EventBase {
public:
    void invoke(const Argument&... argument) const { dispatch(Value{toValue(argument)...}); }

    /// The listener is called for as long as `owner` exists, so it may capture that.
    template <class Function>
    ListenerId addListener(Entity& owner, Function listener) {
        return add(owner, [listener = std::move(listener)]([[maybe_unused]] const Value& value) {
            listener(fromValue<Argument>(value)...);
        });
    }

    void readFrom(const Reader& reader) {
        ValueKind offered = ValueKind::None;
        ((offered = kKindOf<Argument>), ...);
        readListeners(reader, offered);
    }
};

}  // namespace lumenstage
