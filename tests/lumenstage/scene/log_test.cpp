#include <numeric>

#include "lumenstage/components/switching/small_actions.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class LogTest : public SceneTest {
protected:
    /// Says each text with a DebugLog, as often as it is given, in each of that many frames of a
    /// quarter of a second.
    void say(const Lines& texts, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const std::string& text : texts) {
                debugLog.LogMessage(text);
            }
            step(1, 0.25);
        }
    }

    std::size_t bytesLogged() const {
        return std::accumulate(
            platform.log.infos.begin(), platform.log.infos.end(), std::size_t{0},
            [](std::size_t sum, const std::string& line) { return sum + line.size(); });
    }

    DebugLog& debugLog = loadComponents(R"({"type": "DebugLog"})").get<DebugLog>();
};

TEST_F(LogTest, ALongLineIsCutAndOneLoggedEveryFrameIsSaidOnceASecondWithACount) {
    const std::string huge(64 << 10, 'x');
    const std::string call =
        R"({"component": "DebugLog", "operation": "LogMessage", "argument": ")" + huge + R"("})";
    SceneObject& flood =
        load(R"({"components": [{"type": "DebugLog"}, {"type": "StagebehaviorAction",
        "CallUpdateEvent": true, "UpdateEvent": [)" +
             call + "," + call + "," + call + "," + call + "]}]}");
    // Four times in each of 40 frames, over 10 seconds: 10 MiB, were all of it said.
    step(40, 0.25);
    EXPECT_LT(bytesLogged(), 10 * (SceneLog::kLongestLine + 64));
    ASSERT_EQ(platform.log.infos.size(), 10);
    EXPECT_EQ(platform.log.infos[0], "DebugLog: " + huge.substr(0, SceneLog::kLongestLine - 10) +
                                         " [cut: 61450 bytes more]");
    // Then once a second for those held back since: one of them, and the count of the others.
    EXPECT_THAT(platform.log.infos[1], EndsWith("x [cut: 61450 bytes more] (15 more times)"));
    EXPECT_THAT(platform.log.infos[9], EndsWith("x [cut: 61450 bytes more] (15 more times)"));
    // The last second's are said once it is over.
    flood.setActive(false);
    say({}, 4);
    EXPECT_EQ(platform.log.infos.size(), 11);
    EXPECT_THAT(platform.log.infos[10], EndsWith("(14 more times)"));
    say({}, 8);
    EXPECT_EQ(platform.log.infos.size(), 11);

    // A letter is not cut in two.
    debugLog.LogMessage(std::string(SceneLog::kLongestLine - 11, 'x') + "\u00e9 and more");
    EXPECT_THAT(platform.log.infos.back(), EndsWith("x [cut: 11 bytes more]"));
}

TEST_F(LogTest, WhatAFairExperienceLogsIsSaidInFull) {
    const std::string line(3000, 'a');
    // Once a second, several at once, long but not too long, and the same text at two levels.
    say({"chime", line, "Map size: 10, 0, 5"});
    say({}, 3);
    say({"chime", line});
    say({}, 3);
    say({"chime"});
    scene.log().warning("DebugLog: chime");
    EXPECT_THAT(platform.log.infos,
                ElementsAre("DebugLog: chime", "DebugLog: " + line, "DebugLog: Map size: 10, 0, 5",
                            "DebugLog: chime", "DebugLog: " + line, "DebugLog: chime"));
    EXPECT_THAT(platform.log.warnings, ElementsAre("DebugLog: chime"));

    // More lines than are watched for repeats, twice over: each is said.
    platform.log.infos.clear();
    Lines many;
    for (std::size_t index = 0; index < SceneLog::kLinesWatched + 10; ++index) {
        many.push_back("place " + std::to_string(index));
    }
    say(many, 2);
    for (const std::string& place : many) {
        EXPECT_THAT(platform.log.infos, Contains("DebugLog: " + place));
    }
    EXPECT_LE(platform.log.infos.size(), 2 * many.size());
}

}  // namespace
}  // namespace lumenstage
