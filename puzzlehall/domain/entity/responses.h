#pragma once

#include <optional>

#include <QList>

#include "puzzlehall/domain/entity/game_summary.h"
#include "puzzlehall/domain/entity/user.h"

namespace puzzlehall {

struct ArchivesResponse {
    QList<GameSummary> summaries;
};

struct CrosswordResponse {
    std::optional<Crossword> crossword;
    std::optional<CrosswordState> state;
};

struct UserResponse {
    User user;
};

struct UserRegistrationResponse {
    RegistrationStatus status = RegistrationStatus::anonymous;
};

}  // namespace puzzlehall
