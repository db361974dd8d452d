/*
 * Packs one folder of example files into a ZIP in memory, swapping each sound and picture for
 * bytes that FakePlayback and FakePictureDecoder can read and keeping other files as they are.
 */
#include "tests/lumenstage/support/example_story.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/lumenstage/support/fake_http.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {

std::string packExampleStory(const std::map<std::string, std::string>& soundSeconds) {
    return packExampleExperience("terns", 8, soundSeconds);
}

std::string packExampleExperience(const std::string& name, std::uint16_t pictureSide,
                                  const std::map<std::string, std::string>& soundSeconds) {
    // A sorted map hands the entries to `zipOf` in name order, whatever order the directory
    // iterator yields.
    std::map<std::string, std::string> files;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(EXPERIENCES_FOLDER) / name)) {
        const std::string fileName = file.path().filename();
        const auto kind = file.path().extension();
        // The sound's bytes are its length as text, which FakePlayback parses as a number. Keys in
        // `soundSeconds` include the ".ogg".
        if (kind == ".ogg") {
            const auto seconds = soundSeconds.find(fileName);
            files[fileName] = seconds != soundSeconds.end() ? seconds->second : "2";
        } else if (kind == ".png" || kind == ".jpg") {
            files[fileName] = FakePictureDecoder::file(pictureSide, pictureSide);
        } else {
            files[fileName] = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        }
    }
    return zipOf({files.begin(), files.end()});
}

}  // namespace lumenstage
