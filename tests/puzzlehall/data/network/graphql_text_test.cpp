/*
 * Pins, character by character, the text that graphqlInputEncode() makes of a map: plain names
 * lose their quotes, texts keep theirs, and certain null fields vanish while updateDate stays.
 */
#include "puzzlehall/data/network/graphql_text.h"

#include <gtest/gtest.h>

#include "puzzlehall/domain/entity/crossword_state.h"
#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(GraphqlText, AFreshPlayLosesItsNullDatesAndPuzzleButKeepsTheLastComma) {
    EXPECT_EQ(
        graphqlInputEncode(CrosswordState::create("ann", "p").toJson()),
        R"({ID:"",state:[],revealedTiles:[],gameDataID:"p",mode:"expert",status:"",)"
        R"(timeSpent:0,type:"crossword",updateDate:null,userID:"ann",stats:{completionPct:0.0,)"
        R"(letterRevealsUsed:0,puzzleRevealsUsed:0,showMistakes:false,wordRevealsUsed:0,)"
        R"(moves:0},})");
}

TEST(GraphqlText, NeitherTextsNorKeysCanChangeTheDocument) {
    const ValueMap state{{"state", QStringList{"gameData:null", "\"a\":\n"}},
                         {"completeDate", "startDate:null,"},
                         {"x}) {", 1}};
    // Text that looks like a droppable null field survives inside a string, and a key that is no
    // plain name stays quoted.
    EXPECT_EQ(graphqlInputEncode(state),
              R"-({state:["gameData:null","\"a\":\n"],completeDate:"startDate:null,","x}) {":1})-");
}

}  // namespace
}  // namespace puzzlehall
