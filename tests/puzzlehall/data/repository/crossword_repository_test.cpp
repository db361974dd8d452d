/*
 * Follows the crossword repository between its local box and the example server. The number of
 * requests to "/games" tells which of them served a call, stopping the server leaves only the box,
 * and replaced answers show what is refused or kept out of the box. The last test needs no server
 * and runs on the test clock alone.
 */
#include <QJsonDocument>

#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

using namespace std::chrono_literals;

class CrosswordRepositoryTest : public OnlineRepositoryTest {
protected:
    QList<Crossword> page(int perPage, int pageNum) {
        return await(crosswords->getCrosswords(kCrosswordType, perPage, pageNum));
    }

    // A running total for the whole test, so an unchanged number means that the box answered.
    qsizetype requestCount() { return server.requests("/games").size(); }
};

TEST_F(CrosswordRepositoryTest, TheBoxServesAPageOnlyWhenItsRunIsCurrentAndLongEnough) {
    // The seven stored puzzles are too few for a page of eight, which costs a second request.
    page(7, 1);
    page(8, 1);
    EXPECT_EQ(requestCount(), 2);

    // Page 2 of four is the puzzles at 4 to 7, counted from zero, and thus just fits in the stored
    // eight.
    const QList<Crossword> second = page(4, 2);
    ASSERT_EQ(second.size(), 4);
    EXPECT_EQ(second.first().id, puzzleId(4));
    EXPECT_EQ(await(crosswords->getCrossword(puzzleId(7))).value().id, puzzleId(7));
    EXPECT_EQ(requestCount(), 2);

    // A day later the run is out of date, so even a page that it could fill is requested again.
    clock->advance(24h);
    page(4, 1);
    EXPECT_EQ(requestCount(), 3);
}

TEST_F(CrosswordRepositoryTest, OfflineThePagesComeFromTheStoredRun) {
    // The page stores puzzles 0 to 9. Number 12 is fetched by itself, and as 10 and 11 are absent
    // it must not lengthen the run.
    const QString afterGap = puzzleId(12);
    const QString unseen = puzzleId(13);
    page(10, 1);
    await(crosswords->getCrossword(afterGap));
    await(crosswords->getCrosswords(kQuickCrossType, 3, 1));
    server.stop();

    // Page 2 would cover 8 to 15, of which the run holds 8 and 9.
    EXPECT_EQ(page(8, 2).size(), 2);
    EXPECT_TRUE(page(8, 3).isEmpty());
    EXPECT_TRUE(await(crosswords->getCrossword(afterGap)));
    EXPECT_FALSE(await(crosswords->getCrossword(unseen)));

    await(crosswords->clearData());
    EXPECT_TRUE(page(8, 1).isEmpty());
}

TEST_F(CrosswordRepositoryTest, AnUnreadablePuzzleDoesNotSpoilLaterLists) {
    page(2, 1);
    server.answerWith("/games", 200,
                      R"({"data": {"findGameData": [{"id": "x", "type": "crossword"}],)"
                      R"("gameData": {"id": "x", "type": "crossword"}}})");
    // The list falls back on the two stored puzzles, while asking for the puzzle itself reports
    // the failure.
    EXPECT_EQ(page(8, 1).size(), 2);
    EXPECT_THROW(await(crosswords->getCrossword("x")), TypeError);

    server.answerNormally("/games");
    EXPECT_EQ(page(8, 1).size(), 8);
}

TEST_F(CrosswordRepositoryTest, AnAnswerAboutAnotherPuzzleIsNoAnswer) {
    const auto json = [](const QJsonObject& puzzle) {
        return QString::fromUtf8(QJsonDocument(puzzle).toJson(QJsonDocument::Compact));
    };
    const QString asked = puzzleId(5);
    QJsonObject nameless = server.puzzle(kCrosswordType, 5);
    nameless.remove("id");
    const std::pair<const char*, QJsonObject> answers[] = {
        {"another crossword", server.puzzle(kCrosswordType, 6)},
        {"a puzzle without an id", nameless},
        {"a quick cross", server.puzzle(kQuickCrossType)},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        server.answerWith("/games", 200, R"({"data": {"gameData": )" + json(answer) + "}}");
        // The answer has to match the id and type asked for; otherwise it is neither returned nor
        // stored, where it would be served again later.
        EXPECT_FALSE(await(crosswords->getCrossword(asked)));
        EXPECT_FALSE(database->loadCrossword(asked));
    }
}

TEST_F(CrosswordRepositoryTest, StatisticsAndPagedPlaysAbsorbServerFailuresOnly) {
    const auto stats = [&] { return await(crosswords->loadGameStats(kCrosswordType, kPlayer)); };
    const auto plays = [&] {
        return await(crosswords->getCrosswordsWithState(kPlayer, kCrosswordType, 25, 1, {}));
    };
    server.answerWith("/games", 200,
                      R"({"data": {"gameStats": {}, "findGameState": [{"timeSpent": "long"}]}})");
    // A reply that cannot be read makes the statistics throw but not the paged plays; the 502
    // below is absorbed by both.
    EXPECT_THROW(stats(), TypeError);
    EXPECT_EQ(plays().value(0).userID, "anonymous");

    server.answerWith("/games", 502, "<!DOCTYPE html><h1>Error 502</h1>");
    EXPECT_FALSE(stats());
    EXPECT_TRUE(plays().isEmpty());
}

TEST_F(CrosswordRepositoryTest, WithoutATokenPlaysStayOnTheDevice) {
    crosswords->jwtToken.reset();
    const CrosswordState play =
        await(crosswords->createCrosswordState(kPlayer, "q", kQuickCrossType));
    // The play calls itself a crossword although it was created for a quick cross, and it is not
    // marked for pushing until it is saved.
    EXPECT_EQ(play.type, kCrosswordType);
    EXPECT_TRUE(marked().isEmpty());

    await(crosswords->saveCrosswordState(play));
    await(crosswords->syncCrosswordStates(kPlayer));
    // Found under the quick cross type despite its own type; "p" has no play and is left out.
    EXPECT_EQ(await(crosswords->getCrosswordStates(kPlayer, {"p", "q"}, kQuickCrossType)).size(),
              1);
    EXPECT_FALSE(await(crosswords->loadGameStats(kCrosswordType, kPlayer)));
    EXPECT_TRUE(
        await(crosswords->getCrosswordsWithState(kPlayer, kCrosswordType, 8, 1, {})).isEmpty());
    // A push without a token leaves the mark, so the play can still go out later.
    EXPECT_EQ(marked(), QStringList{"q"});
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(RepositoryTest, TheDeveloperAidReportsSixMilestonesAndStops) {
    const auto reported = [&] {
        return host.arguments("adjust", "reportSubscriptionDaysAnalyticsDebugOnly");
    };
    await(crosswords->sendAdjustEventsOnlyDebug(false));
    await(crosswords->sendAdjustEventsOnlyDebug(true));
    // At ten seconds to the day, milestone 15 falls due after 150 seconds, one more than has
    // passed here. Milestone 196 falls due after 1960, which is 149 + 1811.
    clock->advance(149s);
    EXPECT_TRUE(reported().isEmpty());

    clock->advance(1811s);
    EXPECT_EQ(reported(), (ValueList{15, 31, 46, 61, 95, 196}));
    EXPECT_EQ(clock->activeTimers(), 0);
}

}  // namespace
}  // namespace puzzlehall
