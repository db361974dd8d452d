/*
 * Runs the archive screen against a test server that holds sixty days of puzzles, and checks its
 * paging, filters, retry and reloads. Puzzles are named by age in days, with 0 as today, and the
 * helpers turn an age into the date that a row's text begins with. Tests put plays on the server,
 * launch the app at the archive or walk there, and then compare the ages of the rows laid out with
 * an expected range. Since the ages are compared as ordered lists, a gap, a repeat in another
 * place or a wrong order fails the test.
 */
#include <numeric>

#include "tests/puzzlehall/screens/support/screen_test.h"

namespace test_support {
namespace {

constexpr int kDays = 60;

class ArchiveTest : public ScreenTest {
protected:
    ArchiveTest() : ScreenTest(kDays) { options.signedIn = true; }

    QString dateOf(int age) const { return today.addDays(-age).toString(Qt::ISODate); }
    /// A row or cell, whose accessible name begins with its date.
    Query row(int age) const { return containing(dateOf(age) + ", "); }

    // Each play gets the same time and percentage whatever its status, so tests can look for fixed
    // texts. 3725 seconds is 1 h, 2 min and 5 s, shown as "01:02:05".
    void putPlay(int age, const QString& status) {
        server.putPlay({{"userID", kPlayerId},
                        {"gameDataID", "crossword-" + dateOf(age)},
                        {"status", status},
                        {"timeSpent", 3725},
                        {"stats", QJsonObject{{"completionPct", 40},
                                              {"letterRevealsUsed", 0},
                                              {"wordRevealsUsed", 0},
                                              {"puzzleRevealsUsed", 0},
                                              {"showMistakes", false},
                                              {"moves", 9}}}});
    }

    // The selector is found by the option that it shows now, so `current` has to match the choice
    // made before.
    void choose(const QString& current, const QString& option) {
        click(current);
        click(option);
    }

    /// Scrolls from the top until the puzzle of age `last` is there, and gives the ages of all
    /// rows in the order in which they are laid out.
    QList<int> agesDownTo(int last) {
        // Keyed by y and then x, so the map sorts the rows as they are read, also in several
        // columns. A row met again in a later scroll step lands on its old key and is not counted
        // twice.
        std::map<std::pair<qreal, qreal>, int> agesByPlace;
        EXPECT_TRUE(waitUntil([&] {
            waitForFrame();
            for (QQuickItem* item :
                 matchesOf(containing(", Marian Voss"), *window().contentItem())) {
                // The match may be the delegate itself or a child of it. Only the delegate has an
                // "index", and its position is the one that compares with those of other rows.
                QQuickItem* delegate =
                    item->property("index").isValid() ? item : item->parentItem();
                const QDate date =
                    QDate::fromString(item->property("text").toString().left(10), Qt::ISODate);
                agesByPlace[{delegate->y(), delegate->x()}] = static_cast<int>(date.daysTo(today));
            }
            // The wait ends in a round where scrollBy gives false and the last row is there. Until
            // then each round scrolls on by 600 and collects what has been laid out.
            return !scrollBy(600) && count(row(last)) > 0;
        }));
        QList<int> ages;
        for (const auto& [place, age] : agesByPlace) {
            ages.append(age);
        }
        return ages;
    }

    static QList<int> range(int first, int last) {
        // Both ends are included: range(27, 59) has 59 - 27 + 1 = 33 ages.
        QList<int> ages(last - first + 1);
        std::iota(ages.begin(), ages.end(), first);
        return ages;
    }

    // Read from the end of the base class's puzzle id instead of from the clock here, so the ages
    // count back from the date of that puzzle.
    const QDate today = QDate::fromString(puzzleId().right(10), Qt::ISODate);
};

TEST_F(ArchiveTest, EveryLayoutPagesThroughEachPuzzleOnceUnderOneHeading) {
    launch("/archives");
    waitForCall("analytics", "archiveScreenView");
    for (const int width : {390, 1200, 800, 600}) {
        SCOPED_TRACE(width);
        resize(width, 844);
        ASSERT_TRUE(sees(row(0)));
        EXPECT_EQ(count("Puzzle Archives"), 1);
        EXPECT_EQ(count("Show:"), 1);
        // Ages 0 and 3 share a line only in the 1200 wide layout, which sets several puzzles side
        // by side. At 390, 600 and 800 they must differ in height.
        EXPECT_EQ(find(row(3)).mapToScene({}).y() == find(row(0)).mapToScene({}).y(), width > 1000);
        EXPECT_EQ(agesDownTo(kDays - 1), range(0, kDays - 1));
    }
}

TEST_F(ArchiveTest, FiltersByProgressAndPagesOnFromTheCache) {
    // Ages 0 to 25 are completed, 26 is in progress, and 27 to 59 have no play, so each filter
    // below has its own range to show.
    for (int age = 0; age < 26; ++age) {
        putPlay(age, "completed");
    }
    putPlay(26, "in-progress");
    launch("/archives");
    EXPECT_TRUE(sees(containing("solved in 01:02:05")));

    // Nothing is left of the first page, and the second is short though more follow.
    choose("All Progress", "Unplayed");
    EXPECT_TRUE(sees(row(27)));
    EXPECT_EQ(agesDownTo(kDays - 1), range(27, kDays - 1));

    choose("Unplayed", "Incomplete");
    EXPECT_TRUE(sees("40 %"));
    EXPECT_EQ(agesDownTo(26), QList{26});

    choose("Incomplete", "Completed");
    EXPECT_TRUE(sees(row(0)));
    EXPECT_EQ(agesDownTo(25), range(0, 25));

    // With the server gone, the second visit to "Unplayed" can show its 33 rows only from what was
    // loaded before.
    server.stop();
    choose("Completed", "Unplayed");
    EXPECT_TRUE(sees(row(27)));
    EXPECT_EQ(agesDownTo(kDays - 1), range(27, kDays - 1));
}

TEST_F(ArchiveTest, AFailedPageIsFetchedAgainOnRequest) {
    putPlay(30, "no such status");
    launch("/archives");
    scrollTo("Try again");
    // The page before the failed one stays: age 24 is still listed, while age 25 appears only
    // after the retry below.
    EXPECT_TRUE(sees(row(24)));
    waitForCall("sdk/crashReports", "recordError");
    EXPECT_EQ(takeErrors().size(), 1);

    // The play of age 30 now has a status that can be read, so the same page can load when it is
    // asked for again.
    server.putPlay({{"userID", kPlayerId},
                    {"gameDataID", puzzleId("crossword", 30)},
                    {"status", "completed"},
                    {"timeSpent", 4000},
                    {"updateDate", "2999-01-01T00:00:00Z"}});
    click("Try again");
    EXPECT_TRUE(sees(row(25)));
    EXPECT_TRUE(doesNotSee("Try again"));
}

TEST_F(ArchiveTest, AQuickCrossOpensInTheArchivesPlace) {
    // Starts at home rather than at the archive, because the end of the test depends on what lies
    // beneath. One "Back" from the puzzle must show home, not the archive.
    launch();
    click("puzzle archive");
    choose("Daily Crossword", "Quick Cross");
    click(dateOf(2) + ", " + server.puzzle("quickcross", 2)["author"].toString());
    skipPreroll();
    EXPECT_EQ(server.plays().first()["gameDataID"], puzzleId("quickcross", 2));

    click("Back");
    EXPECT_TRUE(sees("Start playing"));
}

TEST_F(ArchiveTest, ReloadsOnReturningAndOnSigningOut) {
    launch("/archives");
    choose("All Progress", "Completed");
    EXPECT_TRUE(sees("No puzzles to show."));

    click("Menu");
    click("View Stats");
    EXPECT_TRUE(sees("Puzzle Stats"));
    // Put while the statistics cover the archive, so the row can appear only if the archive loads
    // again on return. The "Completed" filter chosen earlier must still hold.
    putPlay(1, "completed");
    click("Back");
    EXPECT_TRUE(sees(row(1)));

    click("Menu");
    click("Sign Out");
    EXPECT_TRUE(sees("No puzzles to show."));
}

}  // namespace
}  // namespace test_support
