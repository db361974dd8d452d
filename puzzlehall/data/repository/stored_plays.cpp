/*
 * Keeps plays in the box together with the marks of those still to be pushed. Saves and clears
 * draw their numbers from one growing counter, so a version taken before a request can be compared
 * with either; settling, marking again and amending leave the counter alone.
 */
#include "puzzlehall/data/repository/stored_plays.h"

#include "puzzlehall/data/local/box_database.h"

namespace puzzlehall {

std::optional<ValueMap> StoredPlays::load(const QString& id) const {
    return database_->loadCrosswordState(id);
}

QList<ValueMap> StoredPlays::loadAll() const {
    return database_->loadAllCrosswordStates();
}

QStringList StoredPlays::markedIds() const {
    return database_->getModifiedStateIds();
}

void StoredPlays::save(const QString& id, const ValueMap& play) {
    // Raised before it is stored: a caller that took version 4 finds this save at 5, and so later
    // than its own.
    savedAt_.insert(id, ++version_);
    unawaited(database_->addModifiedStateId(id));
    database_->saveCrosswordState(id, play);
}

void StoredPlays::settle(const QString& id, const ValueMap& play) {
    database_->saveCrosswordState(id, play);
    unawaited(database_->removeModifiedStateId(id));
}

void StoredPlays::markAgain(const QString& id) {
    // A play that was cleared meanwhile gets no mark, which would have nothing to push.
    if (const std::optional<ValueMap> play = load(id)) {
        unawaited(database_->addModifiedStateId(id));
        database_->saveCrosswordState(id, *play);
    }
}

void StoredPlays::amend(const QString& id, const QString& field, const Value& value) {
    std::optional<ValueMap> play = load(id);
    if (play && (*play)[field] != value) {
        play->set(field, value);
        database_->saveCrosswordState(id, *play);
    }
}

void StoredPlays::clear() {
    // The counter goes on rather than back to 0, so versions taken before the clear stay
    // comparable.
    clearedAt_ = ++version_;
    savedAt_.clear();
    database_->removeAllCrosswordStates();
}

bool StoredPlays::wasSavedSince(const QString& id, Version version) const {
    // A play without a recorded save counts as 0, which is later than no version.
    return savedAt_.value(id) > version;
}

}  // namespace puzzlehall
