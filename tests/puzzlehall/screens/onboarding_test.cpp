/*
 * Leads through the getting started guide and the tour from each place that opens them: the home
 * screen, the first-run invitation and the menu. The same tour ends differently by its origin,
 * since "Start playing" opens a puzzle after the invitation but only closes the tour opened from
 * the menu. The tests move through pages by swipe or by dot and check which screen is left once
 * one closes.
 */
#include <QTest>

#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

class OnboardingTest : public ScreenTest {
protected:
    OnboardingTest() : ScreenTest(10) {}

    // Drags from three quarters of the width in ten steps of 24 pixels, 240 in all, and releases
    // where the last step ended. The steps between make it a drag rather than a click.
    void swipeLeft() {
        const QPoint from(window().width() * 3 / 4, window().height() / 2);
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window(), from - QPoint(step * 24, 0));
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, from - QPoint(240, 0));
    }
};

TEST_F(OnboardingTest, TheGuideAndTheTourLeadToEachOther) {
    launch();
    click("getting started guide");
    click("Take the tour");
    EXPECT_TRUE(sees("Casual and Expert Modes"));
    EXPECT_EQ(count("Getting started"), 0);
    waitForEvent("take_the_tour");

    waitForFrame();
    swipeLeft();
    EXPECT_TRUE(doesNotSee("Casual and Expert Modes"));
    EXPECT_TRUE(sees("Profile and Stats"));
    // A picture that cannot be read is a QML warning, which fails the test.
    for (const auto& [dot, title] : {std::pair{"Page 3", "Using the Timer"},
                                     {"Page 4", "Reveals"},
                                     {"Page 5", "Puzzle Archive"},
                                     {"Page 6", "Settings"}}) {
        click(dot);
        EXPECT_TRUE(sees(title));
    }

    // Goes round between guide and tour twice before closing. If each change stacked a new screen
    // on the old one, a single "Close" would uncover another.
    click("Read more");
    click("Take the tour");
    EXPECT_TRUE(sees("Casual and Expert Modes"));
    click("Page 6");
    click("Read more");
    click("Close");
    EXPECT_EQ(waitForEvent("module_dismiss")["module_name"], "getting_started_screen");
    EXPECT_TRUE(doesNotSee("Close"));
}

TEST_F(OnboardingTest, TheTourStaysUnderThePuzzleAndOnlyDecliningEndsTheInvitation) {
    // Set before the launch, as the invitation with "Let’s Go!" belongs to a player who has not
    // been onboarded.
    onboarded = false;
    options.signedIn = true;
    options.size = {1000, 800};
    launch();
    click("Let’s Go!");
    // The tour takes three fifths of the window: 600 of 1000 here, and 420 of 700 after the
    // resize.
    EXPECT_EQ(find("Tour").width(), 600);
    const QQuickItem& animation = *find("Picture: Casual and Expert Modes").childItems().last();
    // Waiting for frame 1 and then for frame 0 shows that the animation plays and starts over.
    for (const int frame : {1, 0}) {
        EXPECT_TRUE(waitUntil([&] { return animation.property("currentFrame") == frame; }));
    }
    click("Page 6");
    ASSERT_TRUE(sees("Read more"));
    ASSERT_TRUE(doesNotSee("Puzzle Archive"));
    resize(700, 800);
    EXPECT_EQ(find("Tour").width(), 420);
    ASSERT_TRUE(sees("Read more"));
    click("Start playing");
    waitForCall("analytics", "puzzleTutorialComplete");
    skipPreroll();
    click("Back");
    EXPECT_TRUE(sees("Read more"));

    // Closing the tour still leaves the invitation, so "No Thanks" is there to be clicked.
    click("Close");
    click("No Thanks");
    EXPECT_TRUE(doesNotSee("Let’s Go!"));
}

TEST_F(OnboardingTest, TheMenusGuideCreatesAnAccountAndItsTourOnlyCloses) {
    launch();
    click("Menu");
    click("How to Play");
    // Focus and Return are used instead of a click, so the link is shown to work from the
    // keyboard.
    find(containing("create a free account")).forceActiveFocus();
    press(Qt::Key_Return);
    completeRegistration();
    waitForEvent("registration_cta");

    click("Take the tour");
    click("Page 6");
    ASSERT_TRUE(sees("Read more"));
    click("Start playing");
    EXPECT_TRUE(doesNotSee("Tour"));
    EXPECT_TRUE(sees("TODAY’S PUZZLE"));
    EXPECT_TRUE(sees(containing("Noor")));
}

}  // namespace
}  // namespace test_support
