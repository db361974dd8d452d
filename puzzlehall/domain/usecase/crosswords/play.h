#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/data/repository/user_repository.h"
#include "puzzlehall/domain/entity/responses.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

/// A puzzle with the player's play of it, which is created when there is none.
class GetCrosswordByID final : public SharedObject {
public:
    explicit GetCrosswordByID(QString id) : id_(std::move(id)) {}

    Future<CrosswordResponse> execute();

private:
    QString id_;
    std::shared_ptr<CrosswordRepository> crosswords_ = locate<CrosswordRepository>();
    std::shared_ptr<UserRepository> users_ = locate<UserRepository>();
};

class SaveCrosswordState {
public:
    SaveCrosswordState(CrosswordState state, std::shared_ptr<CrosswordRepository> crosswords)
        : state_(std::move(state)), crosswords_(std::move(crosswords)) {}

    Future<void> execute() const { return crosswords_->saveCrosswordState(state_); }

private:
    CrosswordState state_;
    std::shared_ptr<CrosswordRepository> crosswords_;
};

/// Pushes the marked plays for the stored player's anonymous id, if there is one.
class SyncCrosswordStates final : public SharedObject {
public:
    /// Gives true, whether or not the server took the plays.
    Future<bool> execute();

private:
    std::shared_ptr<CrosswordRepository> crosswords_ = locate<CrosswordRepository>();
    std::shared_ptr<UserRepository> users_ = locate<UserRepository>();
};

/// Has the host's crossword view reveal part of the grid, then counts that in the play and saves
/// it. The play is shared with the caller, who may go on changing it while the host works.
class RevealCrossword final : public SharedObject {
public:
    explicit RevealCrossword(std::shared_ptr<CrosswordState> state) : state_(std::move(state)) {}

    Future<bool> letter() { return reveal("revealLetter", &CrosswordStats::letterRevealsUsed); }
    Future<bool> word() { return reveal("revealWord", &CrosswordStats::wordRevealsUsed); }
    Future<bool> puzzle() { return reveal("revealPuzzle", &CrosswordStats::puzzleRevealsUsed); }

private:
    Future<bool> reveal(QString method, qint64 CrosswordStats::* counter);

    std::shared_ptr<CrosswordState> state_;
};

/// Opens a puzzle's printable page in the device's browser.
class PrintPuzzle {
public:
    PrintPuzzle(QString id, PrintPuzzleStyle style, const QString& gameType);

    void execute() const;

private:
    QString id_;
    PrintPuzzleStyle style_;
    PrintPuzzleType type_;
};

class GetGameStats {
public:
    GetGameStats(User user, QString gameType, std::shared_ptr<CrosswordRepository> crosswords)
        : user_(std::move(user)),
          gameType_(std::move(gameType)),
          crosswords_(std::move(crosswords)) {}

    Future<std::optional<GameStats>> execute() const;

private:
    User user_;
    QString gameType_;
    std::shared_ptr<CrosswordRepository> crosswords_;
};

}  // namespace puzzlehall
