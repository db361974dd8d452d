/*
 * Loads small scenes from JSON and checks how events run their wired actions and how a publisher
 * reaches its subscribers. A wired @word leaves a line in the scene's record, and takeRecorded
 * hands the lines over and empties it, so a check sees just what ran since the last one.
 * takeErrors does the same for reported errors.
 */
#include "lumenstage/components/events/channels.h"
#include "lumenstage/components/events/nc_event.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Raiser : Component {
    static void describe(ComponentType<Raiser>& type) {
        type.field("event", &Raiser::event)
            .field("number", &Raiser::number)
            .operation("Complete", +[](Raiser& self) { self.event.Complete(); });
    }

    NCEvent event;
    NCIntEvent number;
};

class NCEventTest : public SceneTest {
protected:
    NCEventTest() { registry.add<Raiser>("Raiser"); }
    // The switch is static and outlives the scene, so it is put back here even if a test stops
    // early with it off.
    ~NCEventTest() override { NCEvent::ActionsAllowed = true; }

    Raiser& raiser(const std::string& fields) {
        return loadComponents(R"({"type": "Raiser", )" + fields + "}").get<Raiser>();
    }
};

TEST_F(NCEventTest, RunsEveryTimeUnlessOnceOnly) {
    NCEvent& always = raiser(R"("event": [@always])").event;
    // The list completes its own event again while it runs. Just one line comes of it, so the
    // event must count as completed before its actions start.
    NCEvent& once = raiser(R"("event": {"OnlyCompleteOnce": true, "OnComplete": [@once,
        {"component": "Raiser", "operation": "Complete"}]})")
                        .event;
    for (int round = 0; round < 2; ++round) {
        always.Complete();
        once.Complete();
    }
    EXPECT_EQ(takeRecorded(), (Lines{"always", "once", "always"}));
    EXPECT_TRUE(always.HasCompleted);

    once.SetHasCompleted(false);
    once.Complete();
    EXPECT_EQ(takeRecorded(), Lines{"once"});
}

TEST_F(NCEventTest, TheSwitchDropsCompletionsButNotTypedEvents) {
    Raiser& subject =
        raiser(R"("event": {"OnlyCompleteOnce": true, "OnComplete": [@done]}, "number": [@])");
    // The completion dropped here must not set HasCompleted, or the later one would be ignored and
    // "done" would be missing.
    NCEvent::ActionsAllowed = false;
    subject.event.Complete();
    subject.number.invoke(7);
    NCEvent::ActionsAllowed = true;
    subject.event.Complete();
    EXPECT_EQ(takeRecorded(), (Lines{"7", "done"}));
}

TEST_F(NCEventTest, AnEventWiredToItselfEndsInAnErrorAndStillWorks) {
    raiser(R"("event": [@pass, {"component": "Raiser", "operation": "Complete"}, @after])");
    // The error unwinds the whole chain, so "after" is not reached. The second round shows that
    // the depth starts from zero again.
    for (int round = 0; round < 2; ++round) {
        scene.sendMessage("Subject", "Complete");
        EXPECT_EQ(takeRecorded(), Lines(64, "pass"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
        passQuietTime();
    }
}

class ChannelsTest : public SceneTest {
protected:
    ChannelsTest() {
        // Listing "news" twice subscribes A twice, and each match runs both of its lists: two
        // times two lines.
        load(R"({"name": "Hub", "components": [{"type": "NCPublisher"}], "children": [
            {"name": "A", "components": [{"type": "NCSubscriber", "publisher": "Hub",
                "channelNames": ["news", "news"], "onPublishEvents": [[@a1], [@a2]]}]},
            {"name": "Leaver", "components": [{"type": "NCSubscriber", "publisher": "Hub",
                "channelNames": ["leave"],
                "onPublishEvents": [[{"operation": "SetActive", "argument": false}, @left]]}]},
            {"name": "B", "components": [{"type": "NCSubscriber", "publisher": "Hub",
                "channelNames": ["news", "leave"], "onPublishEvents": [[@b]]}]}]})");
    }

    Lines publish(const std::string& channel) {
        scene.sendMessage("Hub", "Publish", channel);
        return takeRecorded();
    }
};

TEST_F(ChannelsTest, SubscribersRunInTheOrderOfTheirEnabling) {
    EXPECT_EQ(publish("news"), (Lines{"a1", "a2", "a1", "a2", "b"}));
    component<NCSubscriber>("A").setEnabled(false);
    EXPECT_EQ(publish("news"), Lines{"b"});
    component<NCSubscriber>("A").setEnabled(true);
    EXPECT_EQ(publish("news"), (Lines{"b", "a1", "a2", "a1", "a2"}));
    // Channel names are compared with their case. A publication that reaches nobody is still
    // logged.
    EXPECT_EQ(publish("News"), Lines{});
    EXPECT_EQ(platform.log.infos.back(), "Publishing News");
}

TEST_F(ChannelsTest, AChangeOfSubscribersEndsThePublication) {
    // Leaver switches its own object off, which unsubscribes it in mid-publication. Its list still
    // runs to the end, giving "left", but B is not called until the next publication.
    EXPECT_EQ(publish("leave"), Lines{"left"});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("changed during a publication")));
    EXPECT_EQ(publish("leave"), Lines{"b"});
}

TEST_F(ChannelsTest, ASubscriberNeedsAPublisher) {
    // Enabling and disabling both look for the publisher, so this line gives two errors.
    loadComponents(R"({"type": "NCSubscriber", "channelNames": ["news"]})").setActive(false);
    // The second is said a second later.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Missing object")));
    run(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Missing object")));
}

}  // namespace
}  // namespace lumenstage
