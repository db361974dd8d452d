#include "tests/lumenstage/support/example_story.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/lumenstage/support/fake_http.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {

std::string packExampleStory(const std::map<std::string, std::string>& soundSeconds) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(EXPERIENCES_FOLDER "/terns")) {
        const std::string name = file.path().filename();
        const auto kind = file.path().extension();
        if (kind == ".json") {
            files[name] = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        } else if (kind == ".ogg") {
            const auto seconds = soundSeconds.find(name);
            files[name] = seconds != soundSeconds.end() ? seconds->second : "2";
        } else {
            files[name] = FakePictureDecoder::file(8, 8);
        }
    }
    return zipOf({files.begin(), files.end()});
}

}  // namespace lumenstage
