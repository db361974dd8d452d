/*
 * Follows subtitle data from JSON files into groups, from enqueuers out to JSON, and through the
 * authoring aids that rewrite or collect titles in a scene. Parsing goes through one helper, which
 * loads a parser with a given file, lets a frame pass and hands back the parser's own map. Bad
 * input is expected to leave a warning or an error and whatever could still be read, so tests
 * compare both the data and the complaints.
 */
#include "lumenstage/components/subtitles/authoring_aids.h"
#include "lumenstage/components/subtitles/enqueuers.h"
#include "lumenstage/components/subtitles/subtitle_file_parser.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Key;

class SubtitleFilesTest : public SceneTest {
protected:
    // The result refers to the map inside the loaded parser and is valid only as long as that
    // component. The step has to come before the map is read, as it gives the parser its first
    // frame.
    const auto& parse(const std::string& file) {
        const SceneObject& parser =
            loadComponents(R"({"type": "SubtitleFileParserV2", "subtitleJSONFile": "lines.json"})",
                           "", {{"lines.json", file}});
        step();
        return parser.get<SubtitleFileParserV2>().subtitleData;
    }
};

TEST_F(SubtitleFilesTest, ReadsLenientlyUntilAGroupNameRepeats) {
    const auto& groups = parse(R"({"subtitleGroups": {
        "z": {"groupName": "Intro", "groupTitles": [7, {"subtitle": ""},
          {"subtitle": "Hello", "startTime": " +1.5", "endTime": "soon"},
          {"subtitle": "Bye", "startTime": 1e99, "endTime": 4}]},
        "y": {"groupName": "Intro", "groupTitles": [{"subtitle": "Again"}]},
        "x": {"groupName": "Unread", "groupTitles": [{"subtitle": "Never"}]}}})");
    // The keys run z, y, x on purpose: in sorted order Unread would come first. Since only Intro
    // is there, groups are read in the order of the file, and the repeated name stops the reading
    // before Unread.
    ASSERT_THAT(groups, ElementsAre(Key("Intro")));
    // The number 7 and the empty subtitle are dropped. " +1.5" is read as 1.5 despite the space
    // and the sign, "soon" gives 0, and so does 1e99, which is beyond the range of a float. One
    // bad time does not cost the line its other time.
    EXPECT_THAT(groups.at("Intro").subtitles,
                ElementsAre(FieldsAre("Hello", 1.5F, 0.0F, _), FieldsAre("Bye", 0.0F, 4.0F, _)));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("[Intro]")));
}

TEST_F(SubtitleFilesTest, WarnsOfEmptyGroupsAndSurvivesBadFiles) {
    // The groups are an array here and an object in the test above; both forms are read. The group
    // without usable lines is reported first, then the file that yielded nothing.
    parse(R"({"subtitleGroups": [{"groupName": "Mute", "groupTitles": [{"subtitle": ""}]}]})");
    EXPECT_EQ(platform.log.warnings,
              (Lines{"No subtitles were parsed for subtitle group [Mute]. Check your json file.",
                     "No subtitles were parsed from file [lines.json]. Check your json file."}));

    // A file that breaks off, 50,000 nested arrays, which would strain a parser that recurses, and
    // one string of a mebibyte. The last two are well formed but hold no groups; each file may
    // cost one error and must leave the map empty.
    for (const std::string& file : {std::string("{\"subtitleGroups\": ["),
                                    std::string(50'000, '[') + std::string(50'000, ']'),
                                    '"' + std::string(1 << 20, 'x') + '"'}) {
        EXPECT_TRUE(parse(file).empty());
        EXPECT_EQ(takeErrors().size(), 1U);
        passQuietTime();
    }
}

TEST_F(SubtitleFilesTest, ExportsRoundedTimesAndOnlyIntoTheExportFolder) {
    loadComponents(R"({"type": "AudioSubtitleEnqueuerV2", "saveJsonToFile": true,
        "saveJsonFilename": "out.json", "titles": [
          {"subtitle": "A \"b\"", "startTimeSeconds": 0.25, "endTimeSeconds": 1.05},
          {"subtitle": "c", "startTimeSeconds": 0.75, "endTimeSeconds": 12.34}]})");
    component<AudioSubtitleEnqueuerV2>().SaveToJson("../preferences.json");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("export folder")));
    // Only the export asked for by saveJsonToFile arrives; the path that leads upwards yields an
    // error and no entry. Times keep one decimal and a tie goes to the even digit: 0.25 becomes
    // 0.2 and 0.75 becomes 0.8. A whole result such as 1 is written without a decimal point.
    EXPECT_THAT(
        platform.storage.exports,
        ElementsAre(FieldsAre("out.json",
                              R"({"subtitles":[{"subtitle":"A \"b\"","startTime":0.2,"endTime":1},)"
                              R"({"subtitle":"c","startTime":0.8,"endTime":12.3}]})")));
}

TEST_F(SubtitleFilesTest, TheAidsRetimeStraightenAndCollectActiveLinesOnce) {
    load(R"({"components": [{"type": "EditAllSubtitlers", "DoIt": true},
        {"type": "Sanitizer", "DoIt": true}, {"type": "ExtractTranscripts", "Execute": true}],
      "children": [
        {"name": "Intro", "components": [{"type": "AudioSubtitleEnqueuerV2", "titles": [
          {"subtitle": "It’s", "startTimeSeconds": 1, "endTimeSeconds": 2},
          {"subtitle": "here", "endTimeSeconds": 5}]}]},
        {"active": false, "components": [
          {"type": "AudioSubtitleEnqueuerV2", "titles": [{"subtitle": "Off"}]}]}]})");
    step(2);
    const Subtitles& titles = component<AudioSubtitleEnqueuerV2>("Intro").titles;
    EXPECT_EQ(titles[0]->startTimeSeconds, 0);
    // The first line ends at 2 and the second had no start, so it now begins a tenth of a second
    // after that end. The first line's start was moved from 1 to 0.
    EXPECT_FLOAT_EQ(titles[1]->startTimeSeconds, 2.1F);
    // The curly apostrophe has become a straight one, and the line on the inactive object is left
    // out.
    EXPECT_EQ(component<ExtractTranscripts>().Output, "\n\n\n# Intro\n#\nIt's\n\nhere\n\n");
    run(1);
    // One enqueuer and its two titles are logged once each. Another second of frames adds nothing,
    // so the aids do not run again while their flags were set only in the scene.
    EXPECT_EQ(platform.log.infos, (Lines{"enqueuer", "clip", "clip"}));
}

}  // namespace
}  // namespace lumenstage
