#include "puzzlehall/data/network/capi_games_api.h"
#include "puzzlehall/data/repository/crossword_repository_impl.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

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
    return IsoDateTime::parse(remote["updateDate"].asText()) >
           IsoDateTime::parse((*local)["updateDate"].asText());
}

/// Only a readable play of the same puzzle may take the place of a stored one.
bool isPlayOf(const QString& id, const std::optional<ValueMap>& answer) {
    try {
        return answer && CrosswordState::fromJson(*answer).gameDataID == id;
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
                gameDataID, type, *token, userID, co_await getUseProdEnvironment());
            if (isPlayOf(gameDataID, remote) && !plays_.wasClearedSince(asked) &&
                preferServer(plays_.load(gameDataID), *remote)) {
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
            const std::optional<ValueMap> remote = co_await api_->createCrosswordState(
                gameDataID, type, *token, userID, co_await getUseProdEnvironment());
            if (isPlayOf(gameDataID, remote)) {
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
    } catch (const std::exception& error) {
        logKeptLocal(error, "syncCrosswordState");
        co_return false;
    }
}

Future<bool> CrosswordRepositoryImpl::push(ValueMap local, QString token, QString userID) {
    const StoredPlays::Version read = plays_.version();
    const QString id = local["gameDataID"].asText();
    const QString type = local["type"].asText();
    local.set("userID", userID);
    plays_.amend(id, "userID", userID);

    std::optional<ValueMap> remote = co_await api_->loadCrosswordState(
        id, type, token, userID, co_await getUseProdEnvironment());
    if (!remote && local["ID"] == "") {
        remote = co_await api_->createCrosswordState(id, type, token, userID,
                                                     co_await getUseProdEnvironment());
    }
    if (!remote || preferServer(local, *remote)) {
        co_return false;
    }

    const QString serverId = (*remote)["ID"].asText();
    local.set("ID", serverId);
    if (!plays_.wasClearedSince(read)) {
        plays_.amend(id, "ID", serverId);
    }
    const std::optional<ValueMap> answer =
        co_await api_->updateCrosswordState(token, local, co_await getUseProdEnvironment());
    if (!isPlayOf(id, answer)) {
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
