/*
 * Drives the subtitle displays and the enqueuers that feed them frame by frame, and compares what
 * was shown or triggered with lines that carry their frame number. The fixture loads one display
 * object and an enqueuer under it; one small controller swaps the text, the other only records its
 * triggers. Most tests load, let one frame pass, call the enqueuer and then watch frames of a
 * quarter of a second. Recorded events, log lines and errors gather in the fixture's base, so what
 * one call leaves there is seen by the next one that reads it.
 */
#include "lumenstage/components/subtitles/enqueuers.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

/// "Fade" switches the text in the frame of its trigger. "Panel" records each of its triggers.
constexpr char kAnimators[] = R"("animators": {
  "Fade": {"parameters": {"Transition": "trigger"},
    "states": [{"name": "Idle"}, {"name": "Fading", "events": [{"time": 0, "calls": [
      {"component": "DISPLAY", "operation": "SwitchText"}]}]}],
    "transitions": [{"to": "Fading", "when": "Transition"},
                    {"from": "Fading", "to": "Fading", "when": "Transition"}]},
  "Panel": {"parameters": {"Show": "trigger", "Hide": "trigger"},
    "states": [{"name": "Idle"}, {"name": "Shown", "events": [{"time": 0, "calls": [@shown]}]},
               {"name": "Hidden", "events": [{"time": 0, "calls": [@hidden]}]}],
    "transitions": [{"to": "Shown", "when": "Show"}, {"to": "Hidden", "when": "Hide"}]}})";

class NarrationTest : public SceneTest {
protected:
    /// A display of that type, and an object with the enqueuer.
    void loadDisplay(const std::string& type, const std::string& fields,
                     const std::string& enqueuer) {
        // The 7 is the length of the placeholder DISPLAY, which occurs once in the template, so
        // that SwitchText is called on the display type under test. Without the placeholder, find
        // would return npos and replace would throw.
        std::string animators = kAnimators;
        animators.replace(animators.find("DISPLAY"), 7, type);
        // The fields are spliced in straight after the type's closing quote, so they must be empty
        // or begin with a comma. The enqueuer sits on an unnamed child and therefore has to refer
        // to the display by its name.
        load(R"({"name": "Display", "components": [{"type": "Text"}, {"type": "AudioSource"},
              {"type": "Animator", "controller": "Fade"},
              {"textDisplay": ".", "audioSource": ".", "type": ")" +
                 type + '"' + fields + R"(}],
            "children": [{"name": "Panel", "components": [{"type": "Animator", "controller": "Panel"}]},
                         {"components": [)" +
                 enqueuer + "]}]}",
             animators, {{"short.ogg", "1"}, {"long.ogg", "5"}});
    }

    // The titles go inside a JSON array and must be objects separated by commas. The clip is the
    // long one, so a test has 20 frames of 0.25 seconds before the panel hides.
    AudioSubtitleEnqueuerV2& loadTimed(const std::string& titles) {
        loadDisplay("TextTransitionV2", R"(, "subtitlerAnim": "Panel")",
                    R"({"type": "AudioSubtitleEnqueuerV2", "textTransitioner": "Display",
                        "audioClip": "long.ogg", "titles": [)" +
                        titles + "]}");
        step();
        return component<AudioSubtitleEnqueuerV2>();
    }

    // The first line has a clip and sets Show on the panel when it is complete; the second has
    // neither, which covers a line without sound.
    ActionEnqueuer& loadQueued() {
        loadDisplay("TextTransition", "", R"({"type": "ActionEnqueuer", "clips": [
            {"subtitle": "One", "clip": "short.ogg", "OptionalTriggerOnComplete": "Show",
             "animatorInstance": "Panel"}, {"subtitle": "Silent"}]})");
        step();
        return component<ActionEnqueuer>();
    }

    /// What happens in that many frames of a quarter of a second, as "frame: what".
    Lines watch(int frames) {
        // Frame n ends (n + 1) * 0.25 seconds after the call. Events come before the text within a
        // frame whatever their real order, and a text replaced by an equal one is not noticed.
        // Whatever was recorded before the call is reported under frame 0.
        Lines happenings;
        for (int frame = 0; frame < frames; ++frame) {
            const std::string before = component<Text>().text;
            step(1, 0.25);
            for (const std::string& recorded : takeRecorded()) {
                happenings.push_back(std::to_string(frame) + ": " + recorded);
            }
            if (component<Text>().text != before) {
                happenings.push_back(std::to_string(frame) + ": [" + component<Text>().text + "]");
            }
        }
        return happenings;
    }
};

TEST_F(NarrationTest, ATimedLineLeavesAtItsEndAndTheNextFollowsAFrameLater) {
    loadTimed(R"({"subtitle": "One", "endTimeSeconds": 2,
                  "eventOnComplete": {"OnComplete": [@done], "OnlyCompleteOnce": true}},
                 {"subtitle": "Two", "startTimeSeconds": 3, "endTimeSeconds": 4})")
        .EnqueueClips();
    // Frame 7 ends at 8 * 0.25 = 2 seconds, the end of the first line, and frame 15 at 4 seconds,
    // the end of the second. Two appears in frame 8 although its own start of 3 seconds has not
    // come: once a line has left at its end, the next does not wait for its start. The panel hides
    // in frame 19, at 5 seconds, which matches the length given for the clip.
    EXPECT_EQ(watch(25), (Lines{"0: shown", "0: [One]", "7: done", "7: []", "8: [Two]", "15: []",
                                "19: hidden"}));
    EXPECT_EQ(platform.log.infos.front(), "TextTransitionV2: Transition to: One");

    // The same titles run again, but "done" is absent this time because OnlyCompleteOnce is set.
    // Eight frames reach just to the end of the first line.
    component<AudioSubtitleEnqueuerV2>().ReplaceClips();
    EXPECT_EQ(watch(8), (Lines{"0: shown", "0: [One]", "7: []"}));
}

TEST_F(NarrationTest, ALineOfAMebibyteIsShownAndLoggedCut) {
    auto& enqueuer = loadTimed(R"({"subtitle": "x"})");
    // The titles are held by pointer and can be changed after loading, which spares the JSON a
    // mebibyte of text.
    enqueuer.titles[0]->subtitle = std::string(1 << 20, 'x');
    enqueuer.EnqueueClips();
    step(2);
    EXPECT_EQ(component<Text>().shownText().size(), Text::kLongestText);
    ASSERT_THAT(platform.log.infos, SizeIs(1));
    EXPECT_THAT(platform.log.infos[0], StartsWith("TextTransitionV2: Transition to: xxx"));
    // The whole message is the prefix of 33 bytes and 1048576 of text, 1048609 in all; less the
    // 1044513 reported as cut, 4096 bytes are kept. The note comes on top of the limit, hence the
    // allowance of 64 below.
    EXPECT_THAT(platform.log.infos[0], EndsWith("x [cut: 1044513 bytes more]"));
    EXPECT_LT(platform.log.infos[0].size(), SceneLog::kLongestLine + 64);
}

TEST_F(NarrationTest, LinesWithoutEndsChangeAtTheNextStartAndOutlastANewClip) {
    auto& enqueuer =
        loadTimed(R"({"subtitle": "One"}, {"subtitle": "Two", "startTimeSeconds": 1})");
    enqueuer.EnqueueClips();
    // One has no end of its own, so it stays until the start of Two at 1 second. These two frames
    // stop at 0.5 seconds, while it is still on show.
    EXPECT_EQ(watch(2), (Lines{"0: shown", "0: [One]"}));

    enqueuer.titles = {std::make_shared<Subtitle>(Subtitle{.subtitle = "New"})};
    enqueuer.ReplaceClips();
    // Frames count anew from the replacement. Frame 3 ends at 1 second, the start that Two had,
    // and New follows a frame later; Two itself is not shown. The panel hides after 20 frames, a
    // full 5 seconds, so the time too runs from the replacement. New has no end and no successor,
    // and leaves with the clip.
    EXPECT_EQ(watch(25), (Lines{"4: [New]", "19: hidden", "19: []"}));
}

TEST_F(NarrationTest, AQueuedLineLastsAsLongAsItsClip) {
    loadQueued().EnqueueClips();
    // The clip lasts 1 second, or four frames, and Show is set only after it, in frame 5. The line
    // without a clip follows in frame 6 and is gone two frames later.
    EXPECT_EQ(watch(20), (Lines{"0: [One]", "5: shown", "6: [Silent]", "8: []"}));
    // There are two clips, so 2 is the first index past the end.
    EXPECT_THROW(component<ActionEnqueuer>().EnqueueClip(2), OutOfRangeError);
}

TEST_F(NarrationTest, CancellingStopsTheClipButStillSetsItsTrigger) {
    loadQueued().EnqueueClips();
    // Leaves the first line in the middle of its clip and drains what was recorded, so that the
    // next watch holds only the effects of cancelling.
    watch(2);
    TextTransition::CancelAllSubtitles(scene);
    // Show comes at once rather than after the clip, and Silent does not appear in ten frames, so
    // the lines still waiting are dropped too.
    EXPECT_EQ(watch(10), (Lines{"0: shown", "1: []"}));
}

TEST_F(NarrationTest, AStateQueuesLinesOnceThereIsADisplayAndHearsWhenTheyAreDone) {
    const std::string story =
        R"({"type": "Animator", "controller": {"parameters": {"Told": "trigger"},
        "states": [{"name": "Telling", "behaviours": [{"type": "SubtitleEnqueuerBehavior",
          "clips": [{"subtitle": "Once", "OptionalTriggerOnComplete": "Told"}]}]}, {"name": "Over"}],
        "transitions": [{"to": "Over", "when": "Told"}]}})";
    // Entering the state without any display in the scene has to end in an error, so this part
    // must come before the display is loaded.
    loadComponents(story);
    step();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no TextTransition")));

    loadQueued();
    const SceneObject& teller = loadComponents(story);
    // The display's own enqueuer is not called, so the only line can come from the state. Its clip
    // names no animatorInstance, yet Told reaches the animator that holds the state, which moves
    // on to Over.
    EXPECT_EQ(watch(6), (Lines{"1: [Once]", "3: []"}));
    EXPECT_EQ(teller.get<Animator>().stateName(), "Over");
}

TEST_F(NarrationTest, MissingAnimatorsAreWarnedOfAndEndTheWorker) {
    loadComponents(
        R"({"type": "Text", "text": "Left over"}, {"type": "AudioSource", "clip": "a.ogg"},
        {"type": "TextTransition", "textDisplay": ".", "audioSource": "."},
        {"type": "TextTransitionV2", "textDisplay": ".", "audioSource": "."})",
        "", {{"a.ogg", "1"}});
    step();
    component<AudioSource>().Play();
    step(5);
    // Neither display has the animator it wants. Six frames pass but each complaint comes once,
    // which shows that the work ends at the first failure instead of failing again in every frame.
    EXPECT_EQ(platform.log.warnings,
              (Lines{"Attach a Animator to this object to use a text transition.",
                     "Subtitler animator is required to display the subtitles."}));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("Missing object"), HasSubstr("Missing object")));
}

}  // namespace
}  // namespace lumenstage
