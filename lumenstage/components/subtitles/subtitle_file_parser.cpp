/*
 * Turns a JSON file into named groups of timed lines when the component starts. The text is
 * checked for size and depth, parsed whole, and each entry of subtitleGroups goes through addGroup
 * into subtitleData. A line without text is skipped, a group or file that yields none logs a
 * warning, and an oversized file, broken JSON or a repeated group name throws.
 */
#include "lumenstage/components/subtitles/subtitle_file_parser.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "lumenstage/scene/json_text.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

using Json = nlohmann::ordered_json;

/// Hours of narration. The file is parsed within one frame.
constexpr std::size_t kLargestFile = 512 << 10;

Json parse(const TextFile& file) {
    // Both checks come before the parser sees the text. The size limit is 512 * 1024 = 524288
    // bytes, and a file of exactly that size still passes.
    if (file.text.size() > kLargestFile || isNestedTooDeeply(file.text)) {
        throw SceneError("The subtitle file " + file.name + " is too large or nested too deeply");
    }
    return Json::parse(file.text);
}

/// The array or object under the key, or else something without members.
const Json& membersAt(const Json& node, const char* key) {
    // One lasting null value, so the returned reference stays valid; a loop over it runs zero
    // times.
    static const Json kNone;
    const auto found = node.find(key);
    return found != node.end() && found->is_structured() ? *found : kNone;
}

}  // namespace

void SubtitleFileParserV2::describe(ComponentType<SubtitleFileParserV2>& type) {
    type.field("subtitleJSONFile", &SubtitleFileParserV2::subtitleJSONFile);
}

void SubtitleFileParserV2::start() {
    const TextFile& file = required(subtitleJSONFile, "the subtitle file");
    const Json formattedData = parse(file);
    for (const Json& group : membersAt(formattedData, "subtitleGroups")) {
        addGroup(group);
    }
    if (subtitleData.empty()) {
        scene().log().warning("No subtitles were parsed from file [" + file.name +
                              "]. Check your json file.");
    }
}

void SubtitleFileParserV2::addGroup(const Json& node) {
    const auto found = node.find("groupName");
    const std::string name =
        found != node.end() && found->is_string() ? found->get<std::string>() : "";
    SubtitleGroup group{.groupName = name};
    for (const Json& title : membersAt(node, "groupTitles")) {
        if (Subtitle line; line.Parse(title)) {
            group.subtitles.push_back(std::move(line));
        }
    }
    // Checked before the name is claimed: of two groups called intro, one without usable lines
    // only logs a warning, but two with lines throw.
    if (group.subtitles.empty()) {
        scene().log().warning("No subtitles were parsed for subtitle group [" + name +
                              "]. Check your json file.");
    } else if (!subtitleData.try_emplace(name, std::move(group)).second) {
        throw SceneError("There are two subtitle groups named [" + name + "]");
    }
}

}  // namespace lumenstage
