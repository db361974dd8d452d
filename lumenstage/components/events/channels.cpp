/*
 * Carries publications from a publisher to the subscribers enrolled under a channel name.
 * Subscribers enrol when enabled and withdraw when disabled; NCPublisher::Publish() tells the
 * members in the order they joined, and each runs its own events. Membership must stay the same
 * while its channel publishes, which a revision number per channel checks.
 */
#include "lumenstage/components/events/channels.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void NCPublisher::describe(ComponentType<NCPublisher>& type) {
    type.field("channelNames", &NCPublisher::channelNames)
        .operation("Publish", &NCPublisher::Publish);
}

void NCPublisher::Publish(const std::string& channelName) {
    scene().log().info("Publishing " + channelName);
    const auto found = subscribers_.find(channelName);
    if (found == subscribers_.end()) {
        return;
    }
    const Channel& channel = found->second;
    const std::uint64_t revision = channel.revision;
    // Walks a copy, since a subscriber may change the members. If one disables itself at revision
    // 3, the removal makes it 4, and the throw keeps the rest from being told.
    for (const Handle<NCSubscriber>& member : std::vector(channel.members)) {
        member->Publish();
        if (channel.revision != revision) {
            throw SceneError("The subscribers of " + channelName + " changed during a publication");
        }
    }
}

// A second call with the same pair adds a second entry, so that subscriber is told twice;
// RemoveSubscriber() takes away one entry at a time.
void NCPublisher::AddSubscriber(const std::string& channelName, NCSubscriber& subscriber) {
    Channel& channel = subscribers_[channelName];
    channel.members.emplace_back(subscriber);
    ++channel.revision;
}

void NCPublisher::RemoveSubscriber(const std::string& channelName, NCSubscriber& subscriber) {
    const auto found = subscribers_.find(channelName);
    if (found == subscribers_.end()) {
        return;
    }
    Channel& channel = found->second;
    const auto member = std::ranges::find(channel.members, Handle(subscriber));
    if (member != channel.members.end()) {
        channel.members.erase(member);
        ++channel.revision;
    }
}

void NCSubscriber::describe(ComponentType<NCSubscriber>& type) {
    type.field("publisher", &NCSubscriber::publisher)
        .field("channelNames", &NCSubscriber::channelNames)
        .field("onPublishEvents", &NCSubscriber::onPublishEvents);
}

void NCSubscriber::onEnable() {
    for (const std::string& name : channelNames) {
        publisher->AddSubscriber(name, *this);
    }
}

// Goes by the names as they are now: channelNames must be the same as in onEnable(), or entries
// are left behind.
void NCSubscriber::onDisable() {
    for (const std::string& name : channelNames) {
        publisher->RemoveSubscriber(name, *this);
    }
}

// The channel's name is not passed on: the whole list runs whichever channel was published.
void NCSubscriber::Publish() {
    for (const Event<>& event : onPublishEvents) {
        event.invoke();
    }
}

}  // namespace lumenstage
