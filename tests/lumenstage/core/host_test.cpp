/*
 * Checks the parts where the app meets its surroundings: leaving through a key or a host message,
 * choosing an edition by the application identifier, and showing version numbers. Tests set the
 * platform's values first, load a small scene that reads them, and then look at object activity,
 * label texts or the count of quit requests.
 */
#include "lumenstage/core/host/editions.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, TheBackKeyAndTheHostsMessageQuit) {
    loadComponents(R"({"type": "nativeOSBridgeScript"})");
    platform.input.reportKey("Escape");
    // Three frames pass after one press, yet one quit is requested: the key counts when it goes
    // down, not in later frames.
    step(3);
    EXPECT_EQ(platform.application.quitRequests, 1);
    scene.sendMessage("Subject", "returnButtonPressed");
    EXPECT_EQ(platform.application.quitRequests, 2);
}

TEST_F(HostTest, TheReturnButtonShowsTheConfirmation) {
    load(R"({"components": [{"type": "LeaveExperienceScreen"}],
             "children": [{"name": "Confirmation", "active": false}]})");
    // The button and the screen are on separate objects with no link between them in the JSON, so
    // the button has to find the screen in the scene.
    loadComponents(R"({"type": "ReturnToPLRGButton"})");
    scene.sendMessage("Subject", "ReturnButtonPressed");
    EXPECT_TRUE(object("Confirmation").activeSelf());
}

TEST_F(HostTest, TheIdentifierPicksTheEdition) {
    // The identifiers differ in nothing but the case of one letter, so the comparison has to be
    // exact.
    for (const auto& [identifier, edition] :
         {std::pair{"com.zenthra.app", "morvane"}, std::pair{"com.Zenthra.app", "plrg"}}) {
        platform.application.given.identifier = identifier;
        SceneObject& root = load(R"({"components": [{"type": "Button"}, {"type": "BundleIDChecker",
                "morvaneOnboarding": "morvane start", "plrgOnboarding": "plrg start",
                "morvaneDialog": "morvane dialog", "plrgDialog": "plrg dialog", "backButton": "."}],
            "children": [{"name": "morvane start", "active": false}, {"name": "plrg start", "active": false},
                {"name": "morvane dialog", "active": false}, {"name": "plrg dialog", "active": false}]})");
        step();
        // Of the four children, the two for the other edition are removed, not just hidden. The
        // start object is shown at once, while the dialog waits for the button.
        EXPECT_EQ(root.children().size(), 2);
        EXPECT_TRUE(object(edition + std::string(" start")).activeSelf());
        const SceneObject& dialog = object(edition + std::string(" dialog"));
        EXPECT_FALSE(dialog.activeSelf());
        root.get<Button>().click();
        EXPECT_TRUE(dialog.activeSelf());
    }
}

TEST_F(HostTest, VersionsFillTheLabelsThatAreSet) {
    // An index picks among several components of one type on an object; without one, the first is
    // meant. The third label is linked as well but keeps its text, as no experience is current
    // here.
    const std::vector<Text*> labels = loadComponents(R"({"type": "Text"}, {"type": "Text"},
        {"type": "Text", "text": "kept"},
        {"type": "VersionDisplay", "frameworkVersionText": ".",
         "applicationVersionText": {"object": ".", "index": 1},
         "ExperienceNameText": {"object": ".", "index": 2}})")
                                          .findAll<Text>();
    EXPECT_EQ((Lines{labels[0]->text, labels[1]->text, labels[2]->text}),
              (Lines{"PLRG AR Framework 2", "7.3", "kept"}));
}

}  // namespace
}  // namespace lumenstage
