/*
 * Checks the topic bar from both sides: what it shows, and what it calls on the host over a single
 * channel. A launch asks for the dark mode and then the topics, and taps add their own calls after
 * these. The host can also push new topics or a new mode, which the tests use to send malformed
 * lists, markup and a logo that the server lacks.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

constexpr auto kChannel = "com.brenlow.kelvo/mastrail";
constexpr auto kEmptyText = "FOLLOW YOUR FAVORITE TEAMS";
/// Image.Error, the status of a picture that could not be loaded.
constexpr int kImageError = 3;

class TopicBar : public ScreenTest {
protected:
    // The host reads its options at launch, so they are set before any test body runs.
    TopicBar() { options.topics = true; }
};

TEST_F(TopicBar, ShowsTheHostsTopicsAndPassesTapsOnWithoutAnyStartUp) {
    launch();
    click("FOX");
    // The bar shows the short name but reports the topic's id.
    EXPECT_EQ(waitForCall(kChannel, "topicSelected"), QJsonObject({{"topic", "foxes"}}));
    EXPECT_TRUE(waitUntil([&] { return !server.requests("/logos/foxes.svg").isEmpty(); }));
    EXPECT_EQ(count(kEmptyText), 0);
    click("Add a topic");
    waitForCall(kChannel, "addTopic");

    EXPECT_EQ(methods(kChannel),
              QStringList({"isDarkMode", "setTopics", "topicSelected", "addTopic"}));
    // The same four calls are all that the host received, so none went out on another channel.
    EXPECT_EQ(messages.size(), 4);
}

TEST_F(TopicBar, AMalformedUpdateIsRefusedAndChangesNothing) {
    launch();
    ASSERT_TRUE(sees("COM"));
    // An entry that lacks fields, text that is not JSON, and a value that is not text.
    for (const QJsonValue& list :
         {QJsonValue("[{\"id\": \"a\"}]"), QJsonValue("{"), QJsonValue(7)}) {
        EXPECT_EQ(callModule(kChannel, "updateTopics", list).kind, PUZZLEHALL_ERROR);
    }
    EXPECT_EQ(callModule(kChannel, "updateDarkMode", "yes").kind, PUZZLEHALL_ERROR);
    EXPECT_EQ(count("COM"), 1);

    // An empty logo address is accepted, and markup in a name has to appear as plain characters.
    callModule(kChannel, "updateTopics",
               R"([{"id": "a", "logoUrl": "", "abbreviatedName": "<b>A"}])");
    EXPECT_TRUE(sees("<b>A"));
    callModule(kChannel, "updateTopics", "[]");
    EXPECT_TRUE(sees(kEmptyText));
}

TEST_F(TopicBar, ALogoThatCannotBeLoadedLeavesThePlaceholder) {
    launch();
    ASSERT_TRUE(sees("COM"));
    const QString missing = server.address() + "/logos/missing.svg";
    callModule(kChannel, "updateTopics",
               QString(R"([{"id": "m", "logoUrl": "%1", "abbreviatedName": "MIS"}])").arg(missing));
    ASSERT_TRUE(sees("MIS"));
    ASSERT_TRUE(waitUntil([&] { return !server.requests("/logos/missing.svg").isEmpty(); }));

    const auto images = find("MIS").findChildren<QQuickItem*>();
    // The picture has no label to query, so it is found by its source below the topic's item.
    const auto logo = std::ranges::find_if(
        images, [&](QQuickItem* image) { return image->property("source").toUrl() == missing; });
    ASSERT_NE(logo, images.end());
    // The server sees the request before the picture gets the reply, so the status needs a wait of
    // its own.
    EXPECT_TRUE(waitUntil([&] { return (*logo)->property("status").toInt() == kImageError; }));
    waitForFrame();
    EXPECT_EQ((*logo)->opacity(), 0);
    // Qt itself reports the failed transfer.
    const QStringList warnings = qmlWarnings.take();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains("missing.svg - server replied: Not Found"));
}

TEST_F(TopicBar, AFailedFirstQuestionLeavesTheEmptyBar) {
    // Text where a boolean belongs makes the first question fail. The bar then never asks for
    // "setTopics", yet its button still works.
    answer(kChannel, "isDarkMode", {"yes"});
    launch();
    EXPECT_TRUE(sees(kEmptyText));
    click("Add a topic");
    waitForCall(kChannel, "addTopic");
    EXPECT_EQ(methods(kChannel), QStringList({"isDarkMode", "addTopic"}));
}

}  // namespace
}  // namespace test_support
