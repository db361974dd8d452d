#pragma once

#include <memory>
#include <optional>

#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/prelude.h"

namespace puzzlehall {

class Box;
class BoxStore;

/// The module's four boxes: the player, the puzzles, the plays, and the marks of the plays that the
/// server does not have yet.
///
/// Reads come from memory, and a write changes memory at once. The files follow in the order of the
/// calls, across all four boxes. A write that fails is undone in memory, and its failure goes to
/// whoever awaits it, or else to the zone.
class BoxDatabase {
public:
    struct Boxes {
        std::shared_ptr<Box> user;
        std::shared_ptr<Box> crosswords;
        std::shared_ptr<Box> states;
        std::shared_ptr<Box> modifiedStates;
    };

    /// Opens the boxes of `store`, one after the other.
    static Future<std::shared_ptr<BoxDatabase>> initialize(std::shared_ptr<BoxStore> store);

    BoxDatabase(std::shared_ptr<BoxStore> store, Boxes boxes);

    /// Throws when what is stored is not a player record.
    std::optional<User> loadUser() const;
    Future<void> saveUser(const User& user);
    Future<void> clearUser();

    std::optional<ValueMap> loadCrossword(const QString& id) const;
    Future<void> saveCrossword(const QString& id, const ValueMap& crossword);
    /// The puzzles of one game type, in key order.
    QList<ValueMap> loadCrosswords(const QString& type) const;
    /// Deletes every puzzle, play and mark.
    void removeAllCrosswordData();

    std::optional<ValueMap> loadCrosswordState(const QString& id) const;
    /// Every play, in key order.
    QList<ValueMap> loadAllCrosswordStates() const;
    void saveCrosswordState(const QString& id, const ValueMap& state);
    /// Deletes every play and mark.
    void removeAllCrosswordStates();

    /// The puzzle ids of the marked plays, in key order.
    QStringList getModifiedStateIds() const;
    Future<void> addModifiedStateId(const QString& id);
    Future<void> removeModifiedStateId(const QString& id);
    Future<void> clearModifiedStateIds();

private:
    std::shared_ptr<BoxStore> store_;
    Boxes boxes_;
    /// The player as saved in this run: reading the stored text turns no session key into an empty
    /// one.
    std::optional<User> savedUser_;
};

}  // namespace puzzlehall
