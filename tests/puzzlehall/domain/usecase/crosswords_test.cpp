/*
 * Exercises the use cases around opening, listing, saving and revealing puzzles. The online
 * fixture has an example server, whose stored plays are set up or inspected directly; the local
 * one checks the database, the host calls or what a later use case reads back. Saving and pushing
 * are separate steps, so a test that needs a play on the server syncs after it saves.
 */
#include "puzzlehall/domain/usecase/crosswords/get_archives.h"
#include "puzzlehall/domain/usecase/crosswords/play.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

using PuzzleUseCasesTest = OnlineRepositoryTest;
using LocalUseCasesTest = RepositoryTest;

TEST_F(PuzzleUseCasesTest, OpeningAPuzzleCreatesItsPlayOnce) {
    // An unknown id is not an error: the response comes back with neither puzzle nor play.
    const CrosswordResponse unknown = await(make<GetCrosswordByID>("nothing")->execute());
    EXPECT_FALSE(unknown.crossword || unknown.state);

    const CrosswordState first = await(make<GetCrosswordByID>(puzzleId())->execute()).state.value();
    const CrosswordResponse again = await(make<GetCrosswordByID>(puzzleId())->execute());
    EXPECT_EQ(first.status, kStatusStarted);
    // Opening a puzzle marks its play as started but leaves the start date unset.
    EXPECT_FALSE(first.startDate);
    EXPECT_EQ(again.state.value().ID, first.ID);
    EXPECT_EQ(again.crossword.value().title, server.puzzle()["title"].toString());
    // Two openings of one puzzle and one of an unknown id leave a single play on the server.
    EXPECT_EQ(server.plays().size(), 1);
}

TEST_F(PuzzleUseCasesTest, ArchivesJoinPuzzlesWithPlaysAndFilterThem) {
    CrosswordState play = playOf(puzzleId(1), "A");
    play.timeSpent = 75;
    play.stats->completionPct = 40;
    putOnServer(play);
    // The same object is changed and stored again, so puzzle 2 gets a completed play next to the
    // unfinished one of puzzle 1. Puzzles 0 and 3 have no play set up.
    play.gameDataID = puzzleId(2);
    play.status = kStatusCompleted;
    putOnServer(play);

    const auto archives = make<GetArchives>(kCrosswordType, 1, 4);
    const QList<GameSummary> rows = await(archives->allByFilter(true)).summaries;
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].gameState, GameState::InProgress);
    EXPECT_EQ(rows[1].timeSpent, 75);
    EXPECT_EQ(rows[1].completionPct, 40);
    EXPECT_EQ(rows[1].dateText(), server.puzzle(kCrosswordType, 1)["date"].toString());

    // Without the played puzzles 4 - 2 = 2 rows remain, yet more are still promised, so hasMore()
    // does not go by the number of rows left after filtering.
    EXPECT_EQ(await(archives->allByFilter(false)).summaries.size(), 2);
    EXPECT_TRUE(archives->hasMore());

    const QList<GameSummary> done =
        await(archives->getPuzzlesWithState(GameState::Complete)).summaries;
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].id, puzzleId(2));
    // The search by state found a single row, and that ends the listing, unlike the filtered page
    // above.
    EXPECT_FALSE(archives->hasMore());
    EXPECT_EQ(await(archives->getPuzzlesWithState(GameState::None)).summaries.size(), 2);

    // Four empty objects carry no usable puzzle. They are all dropped, and their number must not
    // make hasMore() true.
    server.answerWith("/games", 200, R"({"data": {"findGameState": [{}, {}, {}, {}]}})");
    EXPECT_TRUE(await(archives->getPuzzlesWithState(GameState::None)).summaries.isEmpty());
    EXPECT_FALSE(archives->hasMore());
}

TEST_F(PuzzleUseCasesTest, AFinishedPlayCountsInTheStatisticsOncePushed) {
    CrosswordState play = playOf(puzzleId(), "A");
    play.status = kStatusCompleted;
    play.completeDate = kLate;
    play.timeSpent = 90;
    await(make<SaveCrosswordState>(play, crosswords)->execute());
    // The save alone is not enough: the statistics are read after this push has brought the play
    // to the server.
    await(make<SyncCrosswordStates>()->execute());

    const User player = await(users->getUser()).value();
    const auto stats = await(make<GetGameStats>(player, kCrosswordType, crosswords)->execute());
    EXPECT_EQ(stats.value().fastestTime, 90);
    // A default User has no statistics, and the result is empty rather than a failure.
    EXPECT_FALSE(await(make<GetGameStats>(User(), kCrosswordType, crosswords)->execute()));
}

TEST_F(LocalUseCasesTest, ARevealCountsOnlyWhenTheHostHasMadeIt) {
    // The reveals share one play, so their counts add up in it. The host call comes before the
    // count: the failed puzzle reveal throws and leaves no trace in the stored statistics, while
    // one letter and two words are counted.
    const auto play = make<CrosswordState>(CrosswordState::create("ann", "p"));
    host.fail("crossword", "revealPuzzle");
    EXPECT_THROW(await(make<RevealCrossword>(play)->puzzle()), toolkit::PlatformError);
    await(make<RevealCrossword>(play)->letter());
    await(make<RevealCrossword>(play)->word());
    await(make<RevealCrossword>(play)->word());

    EXPECT_EQ(host.methods("crossword"),
              (QStringList{"revealPuzzle", "revealLetter", "revealWord", "revealWord"}));
    const CrosswordStats counted{.letterRevealsUsed = 1, .wordRevealsUsed = 2};
    EXPECT_EQ(database->loadCrosswordState("p").value()["stats"], counted.toJson());
}

// The id is percent-encoded as a whole, so its slash, question mark and hash cannot end the path
// segment. Its tail #%2 becomes %23%252, because the percent sign is itself encoded as %25. The
// type "other" has no path of its own here and goes under /game.
TEST_F(LocalUseCasesTest, PrintingKeepsTheIdInOnePathSegment) {
    make<PrintPuzzle>("p1", PrintPuzzleStyle::complete, kQuickCrossType)->execute();
    make<PrintPuzzle>("../a b?x#%2", PrintPuzzleStyle::blank, "other")->execute();
    // execute() is not awaited above, so the openUrl calls get their turn here.
    settle();

    const QString site = settings().puzzlesSite.toString();
    EXPECT_EQ(host.arguments("device", "openUrl"),
              (ValueList{QString(site + "/quick-cross/p1?print=complete"),
                         QString(site + "/game/..%2Fa%20b%3Fx%23%252?print=blank")}));
}

TEST_F(LocalUseCasesTest, TheModeFollowsTheTimerAndMistakesSettings) {
    // Only two of the four combinations have a mode of their own: mistakes without timer is
    // casual, timer without mistakes is expert. Both on or both off is custom.
    const std::tuple<bool, bool, GameplayMode> cases[] = {{false, true, GameplayMode::casual},
                                                          {true, false, GameplayMode::expert},
                                                          {true, true, GameplayMode::custom},
                                                          {false, false, GameplayMode::custom}};
    for (const auto& [timer, mistakes, mode] : cases) {
        await(make<ToggleShowTimer>(timer, crosswords)->execute());
        await(make<ToggleShowMistakes>(mistakes, crosswords)->execute());
        EXPECT_EQ(await(make<GetLastGameplayMode>()->execute()), mode);
    }
}

TEST_F(LocalUseCasesTest, TheLastPlayedPuzzleIsGivenOnce) {
    await(make<SaveLastPlayedCrossword>("p", crosswords)->execute());
    EXPECT_EQ(await(make<GetLastPlayedCrossword>(crosswords)->execute()), "p");
    // Reading the id also forgets it, so a second read finds nothing.
    EXPECT_FALSE(await(make<GetLastPlayedCrossword>(crosswords)->execute()));
}

TEST_F(LocalUseCasesTest, WithoutAReviewPromptTheLastReviewWasJustNow) {
    const QDateTime reviewed = clock->now();
    await(make<UpdateLastAppReviewDate>(crosswords)->execute());
    // Without this hour the stored date and the current time would be equal, and the two cases
    // could not be told apart.
    clock->advance(std::chrono::hours(1));
    for (const bool available : {true, false}) {
        host.answer("device", "isReviewAvailable", available);
        // The stored date is given only while the host offers a review prompt; otherwise the
        // current time stands in for it, even though a date is stored.
        EXPECT_EQ(await(make<GetLastAppReviewDate>(crosswords)->execute()),
                  available ? reviewed : clock->now());
    }
}

}  // namespace
}  // namespace puzzlehall
