#include "puzzlehall/domain/entity/crossword_state.h"

#include <algorithm>
#include <limits>

namespace puzzlehall {
namespace {

/// Held to the 32 bits of the content API's integers, so that counting on cannot overflow.
qint64 readCount(const Value& json) {
    using Limits = std::numeric_limits<qint32>;
    return std::clamp<qint64>(json.integerOr(0), Limits::min(), Limits::max());
}

template <typename Record>
std::optional<Record> readOptional(const Value& json) {
    return json.isNull() ? std::optional<Record>() : Record::fromJson(json.asMap());
}

template <typename Record>
Value writeOptional(const std::optional<Record>& record) {
    return record ? Value(record->toJson()) : Value();
}

}  // namespace

CrosswordStats CrosswordStats::fromJson(const ValueMap& json) {
    return {
        .completionPct = json["completionPct"].realOr(0),
        .letterRevealsUsed = readCount(json["letterRevealsUsed"]),
        .puzzleRevealsUsed = readCount(json["puzzleRevealsUsed"]),
        .showMistakes = json["showMistakes"].boolOr(false),
        .wordRevealsUsed = readCount(json["wordRevealsUsed"]),
        .moves = readCount(json["moves"]),
    };
}

ValueMap CrosswordStats::toJson() const {
    return {
        {"completionPct", completionPct},         {"letterRevealsUsed", letterRevealsUsed},
        {"puzzleRevealsUsed", puzzleRevealsUsed}, {"showMistakes", showMistakes},
        {"wordRevealsUsed", wordRevealsUsed},     {"moves", moves},
    };
}

CrosswordState CrosswordState::create(const QString& userID, const QString& gameDataID) {
    return {.gameDataID = gameDataID, .userID = userID, .stats = CrosswordStats()};
}

CrosswordState CrosswordState::anonymous() {
    return create("anonymous", "gameDataID");
}

CrosswordState CrosswordState::fromJson(const ValueMap& json) {
    return {
        .ID = json["ID"].textOr({}),
        .state = json["state"].textListOrEmpty(),
        .revealedTiles = json["revealedTiles"].textListOrEmpty(),
        .completeDate = json["completeDate"].textOrNone(),
        .gameDataID = json["gameDataID"].textOr({}),
        .mode = json["mode"].textOr("expert"),
        .startDate = json["startDate"].textOrNone(),
        .status = json["status"].textOr({}),
        .timeSpent = readCount(json["timeSpent"]),
        .type = json["type"].textOr(kCrosswordType),
        .updateDate = json["updateDate"].textOrNone(),
        .userID = json["userID"].textOr({}),
        .stats = readOptional<CrosswordStats>(json["stats"]),
        .gameData = readOptional<Crossword>(json["gameData"]),
    };
}

ValueMap CrosswordState::toJson() const {
    return {
        {"ID", ID},
        {"state", state},
        {"revealedTiles", revealedTiles},
        {"completeDate", completeDate},
        {"gameDataID", gameDataID},
        {"mode", mode},
        {"startDate", startDate},
        {"status", status},
        {"timeSpent", timeSpent},
        {"type", type},
        {"updateDate", updateDate},
        {"userID", userID},
        {"stats", writeOptional(stats)},
        {"gameData", writeOptional(gameData)},
    };
}

}  // namespace puzzlehall
