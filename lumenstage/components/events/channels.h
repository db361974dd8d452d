#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lumenstage/scene/events/event.h"
#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

class NCSubscriber;

/// Fans one call out to the subscribers that have joined a channel, in the order of their joining.
class NCPublisher : public Component {
public:
    static void describe(ComponentType<NCPublisher>& type);

    /// Stops with an error after a subscriber that changes who has joined this channel.
    void Publish(const std::string& channelName);

    /// A note for authors; any channel can be joined.
    std::vector<std::string> channelNames;

private:
    friend class NCSubscriber;

    struct Channel {
        std::vector<Handle<NCSubscriber>> members;
        std::uint64_t revision = 0;
    };

    void AddSubscriber(const std::string& channelName, NCSubscriber& subscriber);
    void RemoveSubscriber(const std::string& channelName, NCSubscriber& subscriber);

    std::map<std::string, Channel> subscribers_;
};

/// Belongs to its channels for as long as it is enabled.
class NCSubscriber : public Component {
public:
    static void describe(ComponentType<NCSubscriber>& type);

    Handle<NCPublisher> publisher;
    std::vector<std::string> channelNames;
    std::vector<Event<>> onPublishEvents;

private:
    friend class NCPublisher;

    void onEnable() override;
    void onDisable() override;
    void Publish();
};

}  // namespace lumenstage
