/*
 * Plays a small crossword by key presses and host calls, then compares the cursor, clue, letters
 * and calls to the host with what is expected. The fixture starts with a new game, and `open`
 * replaces it, also with a play saved earlier. Cells are numbered row by row from 0, five to a
 * row.
 */
#include <gmock/gmock.h>

#include <QJsonArray>

#include "examples/games-host/crossword/crossword_game.h"
#include "tests/support/printers.h"

namespace games_host {
namespace {

using testing::ElementsAre;

// Has 19 letters, the first in cell 2. The bar inside the second clue checks that only the first
// one on a line parts number from text.
Puzzle samplePuzzle() {
    return Puzzle({{"solution", QJsonArray{"##ALL", "#TRIO", "BRING", "RISK#", "APE##"}},
                   {"acrossClue", "1|Every bit\n4|Three | a group"},
                   {"downClue", "1|Get up"}});
}

class CrosswordTest : public testing::Test {
protected:
    CrosswordTest() { open({}); }

    void open(const QJsonObject& saved) {
        // Emptied so that `calls` tells of the current game alone. The connection comes before
        // `endPreroll`, or calls made by that would be missed.
        calls.clear();
        game.emplace(samplePuzzle(), saved, 0);
        QObject::connect(&*game, &CrosswordGame::call, [this](auto method) { calls << method; });
        game->endPreroll();
    }

    /// Letters are typed; < > ^ v are the arrows, ~ is Backspace, ] and [ are Tab and back.
    void press(const QString& keys) {
        const QHash<QChar, Qt::Key> special{{'<', Qt::Key_Left},      {'>', Qt::Key_Right},
                                            {'^', Qt::Key_Up},        {'v', Qt::Key_Down},
                                            {'~', Qt::Key_Backspace}, {']', Qt::Key_Tab},
                                            {'[', Qt::Key_Backtab},   {' ', Qt::Key_Space}};
        for (const QChar key : keys) {
            // A letter is not in the table, so it goes with key code 0 and its text; a special key
            // goes with its code and no text.
            game->presenter()->pressKey(special.value(key), 0,
                                        special.contains(key) ? QString() : key);
        }
    }

    QJsonObject play() { return game->handle("gameState", {}).toObject(); }
    QString letters() { return play()["state"].toVariant().toStringList().join(""); }
    QString clue() { return game->presenter()->clue()["name"].toString(); }
    const Board& board() { return game->presenter()->board(); }

    std::optional<CrosswordGame> game;
    QStringList calls;
};

TEST(PuzzleTest, NumbersItsEntriesAndRefusesARaggedGrid) {
    const Puzzle puzzle = samplePuzzle();
    QList<int> numbers;
    for (const Entry& entry : puzzle.entries()) {
        numbers << entry.number;
    }
    // Across entries come first, then down, each in order of number. Entry 8 is 4 Down, which
    // starts in cell 6 and goes on five cells at a time.
    EXPECT_THAT(numbers, ElementsAre(1, 4, 5, 6, 7, 1, 2, 3, 4, 5));
    EXPECT_EQ(puzzle.entries()[1].clue, "Three | a group");
    EXPECT_THAT(puzzle.entries()[8].cells, ElementsAre(6, 11, 16, 21));
    EXPECT_TRUE(Puzzle({{"solution", QJsonArray{"AB", "C"}}}).entries().empty());
}

TEST_F(CrosswordTest, KeysMoveTheCursor) {
    // Each row starts in cell 2 on 1 Across. "all" fills cells 2 to 4 and jumps to cell 6, or
    // stays in 4 with jumping off. In ">l<<a" the `l` lands in 3 and the `a` in 2, after which the
    // cursor skips to 4, or stops at 3 with skipping off. The first `v` only turns to 1 Down; the
    // second moves to 7.
    const struct {
        const char* keys;
        const char* switchedOff;
        int cursor;
        const char* clue;
        const char* letters;
    } cases[] = {
        {"all", "", 6, "4 Across", "ALL"},
        {"all", "toggleJumpToNextClue", 4, "1 Across", "ALL"},
        {">l<<a", "", 4, "1 Across", "AL"},
        {">l<<a", "toggleSkipFilledSquares", 3, "1 Across", "AL"},
        {">>l", "", 2, "1 Across", "L"},
        {"all~", "", 4, "1 Across", "AL"},
        {"<<", "", 2, "1 Across", ""},
        {">>>>", "", 4, "1 Across", ""},
        {"vv", "", 7, "1 Down", ""},
        {" ar", "", 12, "1 Down", "AR"},
        {"[", "", 10, "5 Down", ""},
        {"]1", "", 6, "4 Across", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        // A new game for each row, so that neither letters nor a switched-off setting carry over.
        open({});
        game->handle(each.switchedOff, false);
        press(each.keys);
        EXPECT_EQ(board().cursor(), each.cursor);
        EXPECT_EQ(clue(), each.clue);
        EXPECT_EQ(letters(), each.letters);
    }
}

TEST_F(CrosswordTest, APlayComesBackWithItsLettersAndRevealsWhichStayFixed) {
    game->handle("revealLetter", {});
    // The `x` falls on the revealed A and is not taken, so only `l` and `z` count as moves. With
    // the A, 3 of 19 cells are filled.
    press("xlz");
    const QJsonObject saved = play();
    EXPECT_EQ(saved["stats"]["moves"].toInt(), 2);
    EXPECT_NEAR(saved["stats"]["completionPct"].toDouble(), 100.0 * 3 / 19, 1e-9);

    open(saved);
    EXPECT_EQ(letters(), "ALZ");
    EXPECT_TRUE(board().isRevealed(2));
    EXPECT_TRUE(board().isWrong(4));
    EXPECT_EQ(clue(), "4 Across");
    // Three times Backspace takes the Z and the L, but the revealed A stays.
    press("~~~");
    EXPECT_EQ(letters(), "A");
}

TEST_F(CrosswordTest, FinishesOnceAndOnlyWhenEveryLetterIsRight) {
    // All 19 cells are filled, the last one wrongly, which gives errors and no `finish`.
    press("alltriobringriskapx");
    EXPECT_TRUE(game->presenter()->hasErrors());
    EXPECT_THAT(calls, ElementsAre("dismissPrerollAdBanner", "start"));

    press("ex~");
    game->handle("revealPuzzle", {});
    EXPECT_EQ(letters(), "ALLTRIOBRINGRISKAPE");
    EXPECT_THAT(calls, ElementsAre("dismissPrerollAdBanner", "start", "finish"));

    // Opening empties `calls`, so this shows that a play saved as finished does not report its end
    // again.
    open(play());
    EXPECT_FALSE(calls.contains("finish"));
}

TEST_F(CrosswordTest, StartingOverGivesAPlayThatCanBeSavedAndFinishedAgain) {
    open({{"ID", "play-1"}, {"startDate", QJsonValue()}});
    game->handle("revealPuzzle", {});
    game->handle("startOver", {});

    const QJsonObject fresh = play();
    EXPECT_EQ(letters(), "");
    EXPECT_TRUE(fresh["revealedTiles"].toArray().isEmpty());
    EXPECT_EQ(fresh["ID"].toString(), "play-1");
    EXPECT_EQ(fresh["status"].toString(), "in-progress");
    EXPECT_TRUE(fresh["startDate"].isString());
    game->handle("revealPuzzle", {});
    // `calls` was not emptied by starting over, so it holds one `finish` for each of the two
    // plays.
    EXPECT_EQ(calls.count("finish"), 2);
}

}  // namespace
}  // namespace games_host
