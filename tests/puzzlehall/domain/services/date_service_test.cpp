/*
 * Checks the date rules: the run of consecutive days at the head of a puzzle list, whether a day
 * is today or later, and how a time is written for the server. The tests steer the clock and its
 * time zone.
 */
#include "puzzlehall/domain/services/date_service.h"

#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {
namespace {

class DateServiceTest : public ModuleTest {
protected:
    DateServiceTest() { startPlatform(); }

    // Builds puzzles holding only a date, in the given order, which the tests keep newest first.
    static qsizetype runLength(const QStringList& dates) {
        QList<ValueMap> puzzles;
        for (const QString& date : dates) {
            puzzles.append({{"date", date}});
        }
        return DateServiceImpl().longestConsecutive(puzzles).size();
    }
};

TEST_F(DateServiceTest, TheRunEndsAtTheFirstMissingOrRepeatedDay) {
    EXPECT_EQ(runLength({}), 0);
    // The run crosses the leap day, from March 1 to February 28.
    EXPECT_EQ(runLength({"2024-03-01", "2024-02-29", "2024-02-28"}), 3);
    EXPECT_EQ(runLength({"2024-03-05", "2024-03-04", "2024-03-02", "2024-03-01"}), 2);
    EXPECT_EQ(runLength({"2024-03-05", "2024-03-05", "2024-03-04"}), 1);
    // An unreadable date throws rather than ending the run.
    EXPECT_THROW(runLength({"2024-03-05", "soon"}), FormatError);
}

TEST_F(DateServiceTest, DaysOf23And25HoursDoNotEndTheRun) {
    // In New York November 3 lasts 25 hours and March 10 lasts 23, so counting in steps of 24
    // hours would break these runs.
    clock->setTimeZone(QTimeZone("America/New_York"));
    EXPECT_EQ(runLength({"2024-11-04", "2024-11-03", "2024-11-02"}), 3);
    EXPECT_EQ(runLength({"2024-03-11", "2024-03-10", "2024-03-09"}), 3);
}

TEST_F(DateServiceTest, TodayIsTheUtcDayAndTheFutureIsLocal) {
    const DateServiceImpl dates;
    clock->setNow(QDateTime({2024, 3, 5}, {20, 0}, Qt::UTC));
    EXPECT_FALSE(dates.isTodayOrFuture("2024-03-04"));
    EXPECT_TRUE(dates.isTodayOrFuture("2024-03-06"));

    // It is now 05:00 on March 6 in Tokyo but still March 5 in UTC. March 5 is therefore today,
    // while March 6 is neither the UTC day nor ahead of the local clock.
    clock->setTimeZone(QTimeZone("Asia/Tokyo"));
    EXPECT_TRUE(dates.isTodayOrFuture("2024-03-05"));
    EXPECT_FALSE(dates.isTodayOrFuture("2024-03-06"));
}

TEST_F(DateServiceTest, ServerTimestampsAreWholeSecondsInUtc) {
    // 23:30 at five hours behind UTC is 04:30 the next day, and the 900 milliseconds are cut off,
    // not rounded up.
    const QDateTime evening({2024, 3, 1}, {23, 30, 0, 900}, Qt::OffsetFromUTC, -5 * 3600);
    EXPECT_EQ(DateServiceImpl().graphqlFormat(evening), "2024-03-02T04:30:00Z");
}

}  // namespace
}  // namespace puzzlehall
