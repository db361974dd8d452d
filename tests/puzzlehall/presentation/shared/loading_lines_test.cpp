/*
 * Checks with a fake clock that a running loading line changes every three seconds, and that no
 * timer stays behind.
 */
#include "puzzlehall/presentation/shared/loading_lines.h"

#include <QSet>

#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;

class LoadingLinesTest : public ModuleTest {
protected:
    LoadingLinesTest() { startPlatform(); }
};

TEST_F(LoadingLinesTest, ShowsADifferentLineEveryThreeSeconds) {
    LoadingLines lines;
    lines.setRunning(true);

    QSet<QString> seen;
    // Each round looks 1 ms before the change and right at it, which fixes the period at 3 s. The
    // 500 rounds give all 14 lines the chance to appear.
    for (int tick = 0; tick < 500; ++tick) {
        const QString shown = lines.line();
        seen.insert(shown);
        clock->advance(2999ms);
        ASSERT_EQ(lines.line(), shown);
        clock->advance(1ms);
        ASSERT_NE(lines.line(), shown);
    }
    EXPECT_EQ(seen.size(), 14);
}

TEST_F(LoadingLinesTest, LeavesNoTimerWhenHiddenOrRemoved) {
    {
        LoadingLines lines;
        lines.setRunning(true);
        lines.setRunning(false);
        EXPECT_EQ(clock->activeTimers(), 0);
        // Left running, so that the end of the scope has to stop the timer.
        lines.setRunning(true);
        EXPECT_EQ(clock->activeTimers(), 1);
    }
    EXPECT_EQ(clock->activeTimers(), 0);
}

}  // namespace
}  // namespace puzzlehall
