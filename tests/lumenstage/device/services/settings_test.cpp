/*
 * Feeds JSON text to readSettings() and checks both the values that come out and the
 * std::invalid_argument for input that it refuses.
 */
#include "lumenstage/device/settings.h"

#include <gmock/gmock.h>

namespace lumenstage {
namespace {

TEST(Settings, TakesWhatIsGivenAndDefaultsTheRest) {
    EXPECT_EQ(readSettings("{}").application.contentHost, "https://cdn.example");

    // The slash at the end of the address is dropped, a folder of its own is added to the data
    // folder, and the number under "contentApi" does not make the call throw.
    const Settings settings = readSettings(R"({"cdn": "http://127.0.0.1:8080/", "platform": "ios",
        "applicationId": "com.zenthra.news", "dataDir": "/data", "contentApi": 7})");
    EXPECT_EQ(settings.application.contentHost, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.application.system, OperatingSystem::Ios);
    EXPECT_EQ(settings.application.identifier, "com.zenthra.news");
    EXPECT_EQ(settings.dataFolder, "/data/lumenstage");
}

TEST(Settings, RefusesWhatCannotBeUsed) {
    // "127.0.0.1.example" merely begins like the loopback address, so comparing prefixes would
    // wrongly let plain http through.
    for (const char* json :
         {"", "[]", R"({"cdn": "http://cdn.example"})", R"({"cdn": "http://127.0.0.1.example"})",
          R"({"cdn": "file:///etc"})", R"({"cdn": "cdn.example"})", R"({"cdn": 1})",
          R"({"platform": "tv"})", R"({"cameras": [1]})"}) {
        EXPECT_THROW(readSettings(json), std::invalid_argument) << json;
    }
}

}  // namespace
}  // namespace lumenstage
