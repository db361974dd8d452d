#include "puzzlehall/data/local/box_database.h"
#include "puzzlehall/data/network/capi_games_api.h"
#include "puzzlehall/data/repository/crossword_repository_impl.h"
#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

/// The server's copy of a play has an "updateDate" that cannot be read, so neither copy can be
/// judged the later one.
class UnreadableServerDate : public FormatError {
public:
    UnreadableServerDate(const QString& puzzle, const Value& date)
        : FormatError(QString(R"(the server's copy of %1 has an unreadable "updateDate": %2)")
                          .arg(puzzle, date.isText() ? date.asText() : QString("no text"))),
          puzzle(puzzle) {}

    QString puzzle;
};

IsoDateTime serverUpdateDate(const ValueMap& remote) {
    const Value& date = remote["updateDate"];
    if (const std::optional<IsoDateTime> parsed =
            date.isText() ? IsoDateTime::tryParse(date.asText()) : std::nullopt) {
        return *parsed;
    }
    throw UnreadableServerDate(remote["gameDataID"].textOr({}), date);
}

/// Whether the server's copy of a play wins over the local one. Throws when it comes to the dates
/// and one is missing or unreadable.
bool preferServer(const std::optional<ValueMap>& local, const ValueMap& remote) {
    if (!local) {
        return true;
    }
    if (remote["status"] == kStatusStarted) {
        return false;
    }
    if ((*local)["updateDate"].isNull() || (*local)["ID"] == "") {
        return true;
    }
    if ((*local)["status"] == kStatusCompleted) {
        return false;
    }
    const IsoDateTime server = serverUpdateDate(remote);
    return server > IsoDateTime::parse((*local)["updateDate"].asText());
}

/// What a request asked about: the player's play of a puzzle, and which play once it has an id.
struct Asked {
    QString gameDataID;
    QString userID;
    /// The type asked for and the puzzle's own: a play that began offline calls itself a
    /// crossword, whatever its puzzle is, while the server gives it its puzzle's type.
    QStringList types;
    QString ID = {};
};

/// The play's id on the server, or empty.
QString serverIdIn(const std::optional<ValueMap>& play) {
    return play && (*play)["ID"].isText() ? (*play)["ID"].asText() : QString();
}

/// The types that a play of the puzzle may have, asked about as `type`.
QStringList typesOf(const BoxDatabase& database, const QString& gameDataID, const QString& type) {
    QStringList types{type};
    if (const std::optional<ValueMap> puzzle = database.loadCrossword(gameDataID);
        puzzle && (*puzzle)["type"].isText() && (*puzzle)["type"] != type) {
        types.append((*puzzle)["type"].asText());
    }
    return types;
}

/// Only a readable crossword play of the kind that was asked about, with its cells, may take the
/// place of a stored one.
bool isPlayOf(const Asked& asked, const std::optional<ValueMap>& answer) {
    try {
        if (!answer || !(*answer)["state"].isList() || !(*answer)["type"].isText() ||
            (answer->contains("__typename") && (*answer)["__typename"] != "CrosswordState")) {
            return false;
        }
        const CrosswordState play = CrosswordState::fromJson(*answer);
        return play.gameDataID == asked.gameDataID && play.userID == asked.userID &&
               asked.types.contains(play.type) && (asked.ID.isEmpty() || play.ID == asked.ID);
    } catch (const Error&) {
        return false;
    }
}

void logKeptLocal(const std::exception& error, const QString& method) {
    Log::E(QString("keeping the local play: ") + error.what(), "CrosswordRepositoryImpl", method);
}

}  // namespace

Future<std::optional<CrosswordState>> CrosswordRepositoryImpl::getCrosswordState(QString gameDataID,
                                                                                 QString type,
                                                                                 QString userID) {
    try {
        if (const std::optional<QString> token = jwtToken) {
            const StoredPlays::Version asked = plays_.version();
            const std::optional<ValueMap> remote = co_await api_->loadCrosswordState(
                gameDataID, type, *token, userID, co_await getUseProdEnvironment(),
                serverIdIn(plays_.load(gameDataID)));
            if (isPlayOf({gameDataID, userID, typesOf(*database_, gameDataID, type)}, remote) &&
                !plays_.wasClearedSince(asked) && preferServer(plays_.load(gameDataID), *remote)) {
                plays_.settle(gameDataID, *remote);
            }
        }
    } catch (const std::exception& error) {
        logKeptLocal(error, "getCrosswordState");
    }
    const std::optional<ValueMap> play = plays_.load(gameDataID);
    co_return play ? CrosswordState::fromJson(*play) : std::optional<CrosswordState>();
}

Future<QList<CrosswordState>> CrosswordRepositoryImpl::getCrosswordStates(QString userID,
                                                                          QStringList ids,
                                                                          QString type) {
    QList<CrosswordState> plays;
    for (const QString& id : std::as_const(ids)) {
        if (const std::optional<CrosswordState> play =
                co_await getCrosswordState(id, type, userID)) {
            plays.append(*play);
        }
    }
    co_return plays;
}

Future<CrosswordState> CrosswordRepositoryImpl::createCrosswordState(QString userID,
                                                                     QString gameDataID,
                                                                     QString type) {
    const StoredPlays::Version asked = plays_.version();
    ValueMap play = CrosswordState::create(userID, gameDataID).toJson();
    try {
        if (const std::optional<QString> token = jwtToken) {
            const std::optional<ValueMap> remote =
                co_await createOnServer(gameDataID, type, *token, userID);
            if (isPlayOf({gameDataID, userID, typesOf(*database_, gameDataID, type)}, remote)) {
                play = *remote;
                play.set("startDate", nullptr);
            }
        }
    } catch (const std::exception& error) {
        logKeptLocal(error, "createCrosswordState");
    }
    if (plays_.wasSavedSince(gameDataID, asked)) {
        play = plays_.load(gameDataID).value_or(play);
    } else if (!plays_.wasClearedSince(asked)) {
        plays_.settle(gameDataID, play);
    }
    co_return CrosswordState::fromJson(play);
}

Future<void> CrosswordRepositoryImpl::saveCrosswordState(CrosswordState state) {
    // A screen that opened the play offline never learns the id that a push has since got for it,
    // and a play without an id loses to any copy on the server.
    const std::optional<ValueMap> stored = plays_.load(state.gameDataID);
    if (state.ID.isEmpty() && stored && (*stored)["ID"].isText()) {
        state.ID = (*stored)["ID"].asText();
    }
    plays_.save(state.gameDataID, state.toJson());
    co_return;
}

Future<void> CrosswordRepositoryImpl::syncCrosswordStates(QString userID) {
    std::vector<Future<bool>> pushes;
    for (const QString& id : plays_.markedIds()) {
        pushes.push_back(syncCrosswordState(plays_.load(id), userID));
    }
    for (const Future<bool>& pushed : pushes) {
        co_await pushed;
    }
}

Future<bool> CrosswordRepositoryImpl::syncCrosswordState(std::optional<ValueMap> local,
                                                         QString userID) {
    try {
        co_return local&& jwtToken&& co_await push(*local, *jwtToken, userID);
    } catch (const UnreadableServerDate& error) {
        // Such a play stays marked and is tried at every synchronisation, and a released build
        // writes no development log: so it is reported, once a launch.
        if (!reportedDates_.contains(error.puzzle)) {
            reportedDates_.insert(error.puzzle);
            locate<ReportingService>()->log("keeping the local play: " + error.message());
        }
        logKeptLocal(error, "syncCrosswordState");
        co_return false;
    } catch (const std::exception& error) {
        logKeptLocal(error, "syncCrosswordState");
        co_return false;
    }
}

Future<bool> CrosswordRepositoryImpl::push(ValueMap local, QString token, QString userID) {
    const StoredPlays::Version read = plays_.version();
    const QString id = local["gameDataID"].asText();
    const QString type = local["type"].asText();
    const QStringList types = typesOf(*database_, id, type);
    local.set("userID", userID);
    plays_.amend(id, "userID", userID);

    // A look-up that failed says nothing: the play may have been created by a push whose answer
    // was lost. Another push may have created the play since this one read it.
    std::optional<ValueMap> remote =
        co_await api_->findCrosswordState(id, type, token, userID, co_await getUseProdEnvironment(),
                                          serverIdIn(plays_.load(id).value_or(local)));
    if (!remote && serverIdIn(plays_.load(id).value_or(local)).isEmpty()) {
        remote = co_await createOnServer(id, type, token, userID);
    }
    if (!isPlayOf({id, userID, types}, remote) || preferServer(local, *remote)) {
        co_return false;
    }

    const QString serverId = (*remote)["ID"].asText();
    local.set("ID", serverId);
    if (!plays_.wasClearedSince(read)) {
        plays_.amend(id, "ID", serverId);
    }
    const std::optional<ValueMap> answer =
        co_await api_->updateCrosswordState(token, local, co_await getUseProdEnvironment());
    if (!isPlayOf({id, userID, types, serverId}, answer)) {
        co_return false;
    }
    if (plays_.wasSavedSince(id, read)) {
        // The server may have taken this push after a newer one, which has removed the mark.
        plays_.markAgain(id);
    } else if (!plays_.wasClearedSince(read)) {
        plays_.settle(id, *answer);
    }
    co_return true;
}

Future<std::optional<ValueMap>> CrosswordRepositoryImpl::createOnServer(QString id, QString type,
                                                                        QString token,
                                                                        QString userID) {
    const std::pair key(id, userID);
    auto running = creations_.find(key);
    if (running == creations_.end()) {
        running = creations_.emplace(key, requestCreation(id, type, token, userID)).first;
    }
    return running->second;
}

Future<std::optional<ValueMap>> CrosswordRepositoryImpl::requestCreation(QString id, QString type,
                                                                         QString token,
                                                                         QString userID) {
    const StoredPlays::Version asked = plays_.version();
    const std::pair key(id, userID);
    std::optional<ValueMap> created;
    try {
        created = co_await api_->createCrosswordState(id, type, token, userID,
                                                      co_await getUseProdEnvironment());
    } catch (...) {
        creations_.erase(key);
        throw;
    }
    // The stored play, and its box file, carry the id from the turn in which the creation ends:
    // a push that asked the server before it does not create the play again, and whatever later
    // answers are lost, the play goes on with its copy on the server.
    creations_.erase(key);
    if (isPlayOf({id, userID, typesOf(*database_, id, type)}, created) &&
        !plays_.wasClearedSince(asked)) {
        plays_.amend(id, "ID", (*created)["ID"]);
    }
    co_return created;
}

Future<void> CrosswordRepositoryImpl::updateStateUserIds(QString userID) {
    for (ValueMap play : plays_.loadAll()) {
        if (play["userID"] != userID) {
            play.set("userID", userID);
            plays_.save(play["gameDataID"].asText(), play);
        }
    }
    co_return;
}

}  // namespace puzzlehall
