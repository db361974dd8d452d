/*
 * Maps the app's storage calls to four boxes: the user under one fixed key, and puzzles, plays and
 * marks under an id. Methods that return a future let the caller wait for the file or learn of a
 * failure, while those that return nothing start their writes and go on. The last saved user is
 * also kept as an object, and is used only while the box still holds the same text.
 */
#include "puzzlehall/data/local/box_database.h"

#include "puzzlehall/data/local/box/box_store.h"
#include "puzzlehall/data/local/user_adapter.h"

namespace puzzlehall {

namespace {

const QString kUserKey = "user";

// A stored null counts as no entry, so callers see one kind of absence.
std::optional<ValueMap> mapAt(const Box& box, const QString& id) {
    const std::optional<BoxRecord> record = box.get(id);
    if (!record || record->value.isNull()) {
        return std::nullopt;
    }
    return record->value.asMap();
}

}  // namespace

Future<std::shared_ptr<BoxDatabase>> BoxDatabase::initialize(std::shared_ptr<BoxStore> store) {
    // Must come before the user box is opened: the frame reader refuses a custom record whose type
    // id has no adapter, and a file with a saved user would then fail to open.
    store->registerAdapter(UserAdapter::kTypeId);
    Boxes boxes;
    boxes.user = co_await store->open("userBox");
    boxes.crosswords = co_await store->open("crosswordDataBox");
    boxes.states = co_await store->open("crosswordStateDataBox");
    boxes.modifiedStates = co_await store->open("modifiedStateBox");
    co_return std::make_shared<BoxDatabase>(store, boxes);
}

BoxDatabase::BoxDatabase(std::shared_ptr<BoxStore> store, Boxes boxes)
    : store_(std::move(store)), boxes_(std::move(boxes)) {}

std::optional<User> BoxDatabase::loadUser() const {
    const std::optional<BoxRecord> record = boxes_.user->get(kUserKey);
    if (!record) {
        return std::nullopt;
    }
    // Comparing the texts shows whether the object still stands for what is stored. If a later
    // write was undone or replaced the record, the texts differ and the stored one is parsed.
    const bool isSavedUser = savedUser_ && UserAdapter::write(*savedUser_).value == record->value;
    return isSavedUser ? *savedUser_ : UserAdapter::read(*record);
}

Future<void> BoxDatabase::saveUser(const User& user) {
    // Set before the write is known to succeed, which is why `loadUser` compares before it uses
    // it.
    savedUser_ = user;
    return boxes_.user->put(kUserKey, UserAdapter::write(user));
}

Future<void> BoxDatabase::clearUser() {
    // The saved object stays behind, but `loadUser` looks for the record first and gives none.
    return boxes_.user->remove(kUserKey);
}

std::optional<ValueMap> BoxDatabase::loadCrossword(const QString& id) const {
    return mapAt(*boxes_.crosswords, id);
}

Future<void> BoxDatabase::saveCrossword(const QString& id, const ValueMap& crossword) {
    return boxes_.crosswords->put(id, {crossword});
}

QList<ValueMap> BoxDatabase::loadCrosswords(const QString& type) const {
    QList<ValueMap> crosswords;
    for (const Value& crossword : boxes_.crosswords->values()) {
        if (crossword["type"] == type) {
            crosswords.append(crossword.asMap());
        }
    }
    return crosswords;
}

void BoxDatabase::removeAllCrosswordData() {
    // The puzzles go first, then the plays, then the marks, and this returns without waiting for
    // the files.
    unawaited(boxes_.crosswords->clear());
    removeAllCrosswordStates();
}

std::optional<ValueMap> BoxDatabase::loadCrosswordState(const QString& id) const {
    return mapAt(*boxes_.states, id);
}

QList<ValueMap> BoxDatabase::loadAllCrosswordStates() const {
    QList<ValueMap> states;
    for (const Value& state : boxes_.states->values()) {
        states.append(state.asMap());
    }
    return states;
}

void BoxDatabase::saveCrosswordState(const QString& id, const ValueMap& state) {
    unawaited(boxes_.states->put(id, {state}));
}

void BoxDatabase::removeAllCrosswordStates() {
    unawaited(boxes_.states->clear());
    unawaited(clearModifiedStateIds());
}

QStringList BoxDatabase::getModifiedStateIds() const {
    QStringList ids;
    for (const Value& id : boxes_.modifiedStates->values()) {
        // Anything in the box that is not a text is passed over.
        if (id.isText()) {
            ids.append(id.asText());
        }
    }
    return ids;
}

Future<void> BoxDatabase::addModifiedStateId(const QString& id) {
    // The id is both key and value: the key lets one mark be removed, and the value is what
    // `getModifiedStateIds` lists. Marking a play again puts to the same key.
    return boxes_.modifiedStates->put(id, {id});
}

Future<void> BoxDatabase::removeModifiedStateId(const QString& id) {
    return boxes_.modifiedStates->remove(id);
}

Future<void> BoxDatabase::clearModifiedStateIds() {
    return boxes_.modifiedStates->clear();
}

}  // namespace puzzlehall
