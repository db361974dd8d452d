/*
 * Checks how JSON becomes the domain records and how they are written back: round trips, defaults,
 * clamped numbers, the choice between two dates, and the errors bad input raises. Apart from the
 * one on status texts, the tests parse a literal, hand it to a record's fromJson, and compare
 * fields, output or the thrown type. They share only the map helper, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "puzzlehall/domain/entity/game_stats.h"
#include "puzzlehall/domain/entity/game_summary.h"
#include "puzzlehall/domain/entity/user.h"
#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

ValueMap map(const char* json) {
    return toolkit::parseJson(json).asMap();
}

TEST(Records, FullFormsComeBackAsTheyWereRead) {
    // No top-level value equals its default, for example mode is casual rather than expert and
    // type quickcross rather than crossword, so a key dropped in either direction shows up in the
    // comparison.
    const ValueMap play = map(R"({
        "ID": "7", "state": ["A", ""], "revealedTiles": ["0"], "completeDate": "c",
        "gameDataID": "p", "mode": "casual", "startDate": "s", "status": "completed",
        "timeSpent": 61, "type": "quickcross", "updateDate": "u", "userID": "ann",
        "stats": {"completionPct": 50.5, "letterRevealsUsed": 1, "puzzleRevealsUsed": 2,
                  "showMistakes": true, "wordRevealsUsed": 3, "moves": 4},
        "gameData": {"acrossClue": "a", "copyright": "c", "downClue": "d", "author": "au",
                     "editor": "e", "height": 1, "layout": [".."], "solution": ["AB"], "title": "t",
                     "width": 2, "id": "p", "type": "quickcross", "formattedDate": "January 5, 2023",
                     "date": "2023-01-05T00:00:00.000", "dateString": "2023-01-05T00:00:00.000"}})");
    EXPECT_EQ(toolkit::toJson(CrosswordState::fromJson(play).toJson()), toolkit::toJson(play));

    const ValueMap stats = map(R"({"createDate": "2024-03-05T10:00:00.000Z", "totalSolved": 1,
        "solveRate": 2.5, "fastestTime": 3, "averageTime": 4, "currentStreak": 5, "longestStreak": 6})");
    EXPECT_EQ(GameStats::fromJson(stats).toJson(), stats);
}

TEST(Records, AnEmptyPlayTakesTheDefaults) {
    // The comparison is on text, so it fixes the order of the keys as well as the values. Absent
    // lists become [], while absent dates, stats and gameData are written as null.
    EXPECT_EQ(toolkit::toJson(CrosswordState::fromJson({}).toJson()),
              R"({"ID":"","state":[],"revealedTiles":[],"completeDate":null,"gameDataID":"",)"
              R"("mode":"expert","startDate":null,"status":"","timeSpent":0,"type":"crossword",)"
              R"("updateDate":null,"userID":"","stats":null,"gameData":null})");
}

TEST(Records, AbsurdCountsLeaveRoomToCountOn) {
    // The inputs are the two ends of the 64-bit range and must be clamped to the ends of the
    // 32-bit range. Plain narrowing would wrap instead, giving 0 for the first and -1 for the
    // second.
    const CrosswordState play = CrosswordState::fromJson(map(R"({"timeSpent": -9223372036854775808,
        "stats": {"wordRevealsUsed": 9223372036854775807}})"));
    EXPECT_EQ(play.timeSpent, INT32_MIN);
    EXPECT_EQ(play.stats.value().wordRevealsUsed, INT32_MAX);
}

TEST(Records, AValidDateStringWinsOverTheDate) {
    // The shown date is computed, so a formattedDate in the input is ignored. A dateString that
    // does not parse falls back to date, and one that does takes its place, here moving January 5
    // to February 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"date": "2023-01-05", "formattedDate": "Someday"})", "January 5, 2023"},
        {R"({"date": "2023-01-05", "dateString": "soon"})", "January 5, 2023"},
        {R"({"date": "2023-01-05", "dateString": "2023-02-01T00:00:00.000"})", "February 1, 2023"},
    };
    for (const auto& [json, shown] : cases) {
        EXPECT_EQ(Crossword::fromJson(map(json)).formattedDate(), shown) << json;
    }
}

TEST(Records, MissingRequiredKeysAndWrongTypesFailTheRead) {
    // In turn: a fraction for a whole number, a number among texts, a list for a map, a puzzle
    // without its date, and a date that does not parse.
    for (const char* json : {R"({"timeSpent": 1.5})", R"({"state": ["A", 1]})", R"({"stats": []})",
                             R"({"gameData": {}})", R"({"gameData": {"date": "soon"}})"}) {
        EXPECT_THROW(CrosswordState::fromJson(map(json)), Error) << json;
    }
    EXPECT_THROW(GameStats::fromJson(map(R"({"totalSolved": 1})")), TypeError);
    // Here user is missing, then not a map, then userId is a number. A null in place of the whole
    // map is accepted, as the sign-in cases below show.
    for (const char* json : {"{}", R"({"user": 1})", R"({"user": {}, "userId": 1})"}) {
        EXPECT_THROW(User::fromJson(map(json)), TypeError) << json;
    }
}

TEST(Records, StatusTextsAreMatchedExactly) {
    EXPECT_EQ(GameIndex(""), GameState::None);
    EXPECT_EQ(GameIndex("in-progress"), GameState::InProgress);
    EXPECT_EQ(GameIndex("GameState.Complete"), GameState::Complete);
    // An unknown text throws instead of falling back to None, which only the empty text gives
    // here.
    EXPECT_THROW(GameIndex("Completed"), RangeError);
}

TEST(Records, APlayerIsSignedInWithBothTokenAndUserId) {
    // What counts is that both keys are present, not what they hold: the last case has two empty
    // strings and is still registered.
    const std::pair<const char*, RegistrationStatus> cases[] = {
        {"null", RegistrationStatus::anonymous},
        {R"({"user": {"crosswordsJWT": "t"}})", RegistrationStatus::anonymous},
        {R"({"userId": "1", "user": {}})", RegistrationStatus::anonymous},
        {R"({"userId": "", "user": {"crosswordsJWT": ""}})", RegistrationStatus::registered},
    };
    for (const auto& [json, status] : cases) {
        const User user = User::fromJson(toolkit::parseJson(json));
        EXPECT_EQ(user.registrationStatus, status) << json;
        EXPECT_EQ(user.longLivedSessionKey, "") << json;
    }
}

TEST(Records, ThePlayersStoredTextHasTheHostsShape) {
    // The text must match exactly: compact, with this key order, a null lastName written out and
    // the ë left unescaped.
    const char* json = R"({"anonymousId":"a","longLivedSessionKey":"k","userId":"u",)"
                       R"("user":{"crosswordsJWT":"t","firstName":"Zoë","lastName":null}})";
    EXPECT_EQ(User::fromJson(map(json)).toJson(), json);
}

}  // namespace
}  // namespace puzzlehall
