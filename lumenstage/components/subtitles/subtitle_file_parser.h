#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lumenstage/components/text/subtitle.h"
#include "lumenstage/scene/assets/files.h"

namespace lumenstage {

/// Reads a file of named groups of timed lines when it starts.
class SubtitleFileParserV2 : public Component {
public:
    struct SubtitleGroup {
        std::string groupName;
        std::vector<Subtitle> subtitles;
    };

    static void describe(ComponentType<SubtitleFileParserV2>& type);

    std::shared_ptr<TextFile> subtitleJSONFile;
    /// The groups that have lines, by name.
    std::map<std::string, SubtitleGroup> subtitleData;

private:
    void start() override;
    void addGroup(const nlohmann::ordered_json& node);
};

}  // namespace lumenstage
