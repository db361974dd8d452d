#include "lumenstage/components/toast/scenic_toast.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

class ToastTest : public SceneTest {
protected:
    void loadDisplay() {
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
            if (std::exchange(shown_, shown) != shown) {
                changes.push_back(std::to_string(tenth) + ": " +
                                  (shown ? component<Text>().text : ""));
            }
        }
        return changes;
    }

private:
    bool shown_ = false;
};

TEST_F(ToastTest, ShowsEarlyToastsInOrderWithAPauseBetweenThem) {
    ScenicToast::DisplayToast(scene, "first", 2);
    loadDisplay();
    component<ScenicToast>().Display("second");
    component<ToastMedium>().SummonToast("fleeting");
    component<ToastMedium>().SetDuration(1);
    component<ToastMedium>().SummonToast("last");
    EXPECT_EQ(watch(150), (Lines{"0: first", "20: ", "33: second", "73: ", "86: fleeting",
                                 "87: ", "100: last", "110: "}));
}

TEST_F(ToastTest, AnIdleDisplayLooksEveryPulseAndKillingSparesTheToastOnShow) {
    loadDisplay();
    watch(1);
    ScenicToast::DisplayToast(scene, "shown", 1);
    ScenicToast::DisplayToast(scene, "killed", 1);
    EXPECT_EQ(watch(5), Lines{"2: shown"});
    ScenicToast::KillAllToast(scene);
    EXPECT_EQ(watch(50), Lines{"7: "});
}

TEST_F(ToastTest, ADisplayWithoutAnAnimatorLosesOneToastAndEnds) {
    loadComponents(R"({"type": "ScenicToast"}, {"type": "Text"})");
    ScenicToast::DisplayToast(scene, "lost", 1);
    ScenicToast::DisplayToast(scene, "kept", 1);
    run(5);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Missing object")));
    EXPECT_EQ(component<Text>().text, "lost");
}

}  // namespace
}  // namespace lumenstage
