#include "puzzlehall/domain/entity/game_stats.h"

namespace puzzlehall {

GameStats GameStats::fromJson(const ValueMap& json) {
    const std::optional<QString> created = json["createDate"].textOrNone();
    return {
        .createDate = created ? IsoDateTime::parse(*created) : std::optional<IsoDateTime>(),
        .totalSolved = json["totalSolved"].asInteger(),
        .solveRate = json["solveRate"].asReal(),
        .fastestTime = json["fastestTime"].asInteger(),
        .averageTime = json["averageTime"].asInteger(),
        .currentStreak = json["currentStreak"].asInteger(),
        .longestStreak = json["longestStreak"].asInteger(),
    };
}

ValueMap GameStats::toJson() const {
    return {
        {"createDate", createDate ? Value(createDate->toText()) : Value()},
        {"totalSolved", totalSolved},
        {"solveRate", solveRate},
        {"fastestTime", fastestTime},
        {"averageTime", averageTime},
        {"currentStreak", currentStreak},
        {"longestStreak", longestStreak},
    };
}

}  // namespace puzzlehall
