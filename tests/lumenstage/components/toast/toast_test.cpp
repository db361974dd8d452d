/*
 * Raises toasts through the static call, the display and the medium, and checks when each is shown
 * and hidden, how many may wait and how long a text may be. The fixture steps in tenths of a
 * second and follows the animator's Displaying flag, which marks a toast on show. Toasts belong to
 * the scene rather than to a display: they can be raised before one is loaded, killed all
 * together, and counted in the scene's shared holdings.
 */
#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ToastTest : public SceneTest {
protected:
    void loadDisplay() {
        // The controller has a single state and no transitions, because the tests need only its
        // Displaying flag. The text is on a child of the display.
        load(
            R"({"components": [{"type": "ScenicToast"}, {"type": "ToastMedium"}, {"type": "Animator",
            "controller": {"parameters": {"Displaying": "bool"}, "states": [{"name": "Idle"}]}}],
            "children": [{"components": [{"type": "Text"}]}]})");
    }

    /// Each change of the display within that many tenths of a second, as "tenth: text".
    Lines watch(int tenths) {
        Lines changes;
        for (int tenth = 0; tenth < tenths; ++tenth) {
            step(1, 0.1);
            const bool shown = component<Animator>().getBool("Displaying");
            // Only a flip of the flag is reported, together with the text at that moment; a hidden
            // toast gives an empty text, as in "20: ". A text that changed while the flag stayed
            // set would go unnoticed.
            if (std::exchange(shown_, shown) != shown) {
                changes.push_back(std::to_string(tenth) + ": " +
                                  (shown ? component<Text>().text : ""));
            }
        }
        return changes;
    }

    std::size_t toastsHeld() { return scene.shared<Holdings>().held(Holding::Toasts); }

    /// Raises toasts as the runtime's own components do.
    const Component& raiser = loadComponents(R"({"type": "Probe"})").get<Probe>();

private:
    // Kept between calls of watch, so that a toast shown in one call is reported as leaving in a
    // later one and not as shown twice.
    bool shown_ = false;
};

TEST_F(ToastTest, ShowsEarlyToastsInOrderWithAPauseBetweenThem) {
    // No display exists yet; the toast waits and is the first to appear once one is loaded.
    ScenicToast::DisplayToast(raiser, "first", 2);
    loadDisplay();
    component<ScenicToast>().Display("second");
    component<ToastMedium>().SummonToast("fleeting");
    component<ToastMedium>().SetDuration(1);
    component<ToastMedium>().SummonToast("last");
    // The first toast lasts 2 seconds, tenths 0 to 20, and each pause takes 13 tenths: 20 to 33,
    // 73 to 86, 87 to 100. Display without a duration gives 4 seconds. "fleeting" was summoned
    // before SetDuration and stays for one tenth only, so the duration is taken when a toast is
    // summoned, not when it is shown.
    EXPECT_EQ(watch(150), (Lines{"0: first", "20: ", "33: second", "73: ", "86: fleeting",
                                 "87: ", "100: last", "110: "}));
}

TEST_F(ToastTest, AnIdleDisplayLooksEveryPulseAndKillingSparesTheToastOnShow) {
    loadDisplay();
    // Lets the display find nothing and go idle, so that the toasts below have to wait for its
    // next look.
    watch(1);
    ScenicToast::DisplayToast(raiser, "shown", 1);
    ScenicToast::DisplayToast(raiser, "killed", 1);
    EXPECT_EQ(watch(5), Lines{"2: shown"});
    ScenicToast::KillAllToast(scene);
    // The toast came up in tenth 2 of the five before and lasts ten, which ends it in tenth 12
    // overall, 12 - 5 = 7 here. The rest of the 50 is far longer than a pause, so the other toast
    // would have appeared had it survived.
    EXPECT_EQ(watch(50), Lines{"7: "});
}

TEST_F(ToastTest, ADisplayWithoutAnAnimatorLosesOneToastAndEnds) {
    loadComponents(R"({"type": "ScenicToast"}, {"type": "Text"})");
    ScenicToast::DisplayToast(raiser, "lost", 1);
    ScenicToast::DisplayToast(raiser, "kept", 1);
    run(5);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Missing object")));
    // The text was set before the absent animator caused the error. Since "kept" does not replace
    // it in five seconds, the display has stopped after one failure.
    EXPECT_EQ(component<Text>().text, "lost");
}

TEST_F(ToastTest, TheToastsWaitingAndShownAreBoundedAndSoAreTheirTexts) {
    loadDisplay();
    auto& medium = component<ToastMedium>();
    medium.SetDuration(1 << 30);
    const std::string huge(1 << 20, 'x');
    // Eight times a frame, each shown for 34 years.
    for (int frame = 0; frame < 20; ++frame) {
        for (int time = 0; time < 8; ++time) {
            medium.SummonToast(huge);
        }
        step();
    }
    // The loops summon 20 * 8 = 160 toasts, yet no more than the limit are held. All those refused
    // leave a single warning, which names the component that summoned them.
    const std::size_t most = limitOf(Holding::Toasts).most;
    EXPECT_EQ(toastsHeld(), most);
    EXPECT_EQ(component<Text>().text.size(), ScenicToast::kLongestToast);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("ToastMedium on \"\""),
                                  HasSubstr("holds 32 toasts waiting or shown at once"))));

    // Letting them go makes room: the one on show stays until it is hidden.
    ScenicToast::KillAllToast(scene);
    EXPECT_EQ(toastsHeld(), 1);
    medium.SetDuration(1);
    medium.SummonToast("next");
    EXPECT_EQ(toastsHeld(), 2);
}

TEST_F(ToastTest, ToastsAtAFairRateAreAllShown) {
    loadDisplay();
    auto& medium = component<ToastMedium>();
    medium.SetDuration(4);
    Lines shown;
    // One every five seconds for ten minutes, and a burst of ten at the start.
    for (int burst = 0; burst < 10; ++burst) {
        ScenicToast::DisplayToast(raiser, "burst " + std::to_string(burst), 2);
    }
    // Each toast needs 4 seconds and a pause of 1.3, slightly more than the 5 seconds between
    // summons. The queue thus grows by 0.3 seconds a round, about 36 in all, on top of the burst,
    // and stays under the limit of 32 toasts.
    for (int toast = 0; toast < 120; ++toast) {
        medium.SummonToast("toast " + std::to_string(toast));
        for (const std::string& change : watch(50)) {
            // An entry that ends right after the colon marks a toast being hidden. In the others
            // the text starts after the first space: "0: burst 0" gives "burst 0".
            if (!change.ends_with(": ")) {
                shown.push_back(change.substr(change.find(' ') + 1));
            }
        }
    }
    // Ten more minutes let the backlog drain, so that all 10 + 120 toasts have been shown and none
    // is held at the end.
    for (const std::string& change : watch(6000)) {
        if (!change.ends_with(": ")) {
            shown.push_back(change.substr(change.find(' ') + 1));
        }
    }
    EXPECT_EQ(shown.size(), 130);
    EXPECT_EQ(shown.front(), "burst 0");
    EXPECT_EQ(shown.back(), "toast 119");
    EXPECT_TRUE(platform.log.warnings.empty());
    EXPECT_EQ(toastsHeld(), 0);
}

}  // namespace
}  // namespace lumenstage
