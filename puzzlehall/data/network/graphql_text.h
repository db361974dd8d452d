#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// A value written as a GraphQL literal: JSON whose keys have no quotes. A text comes out quoted
/// and escaped, so that it cannot change the document around it.
QString graphqlLiteral(const Value& value);

/// A state map as the input of "updateGameState", which takes no null "gameData", "completeDate" or
/// "startDate". The comma before a dropped "gameData" stays.
QString graphqlInputEncode(const ValueMap& state);

}  // namespace puzzlehall
