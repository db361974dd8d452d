#pragma once

#include "puzzlehall/data/network/capi_request.h"

namespace puzzlehall {

/// The content API's operations. Each goes to the production host when `production` is true, else
/// to the staging host, and fails as `CapiRequest` does. Pages count from 1.
class CapiGamesApi : public SharedObject {
public:
    /// Takes this platform's API key from the locator.
    CapiGamesApi();

    Future<QList<ValueMap>> loadCrosswords(const QString& type, int perPage, int pageNum,
                                           bool production);
    Future<std::optional<ValueMap>> loadCrossword(const QString& id, bool production);

    /// The player's play of the puzzle, or none when the server has none. A server may hold more
    /// than one copy of a play: this is the one whose "ID" is `serverId` when the server lists it,
    /// else the first listed. Never fails: any failure gives none too.
    Future<std::optional<ValueMap>> loadCrosswordState(QString gameDataID, QString type,
                                                       QString token, QString userID,
                                                       bool production, QString serverId = {});
    /// As `loadCrosswordState`, but fails when the server could not be asked or its answer not
    /// read, so that none means only that the server has no such play: it answered with a 2xx
    /// status, without errors, and with an empty list or null.
    Future<std::optional<ValueMap>> findCrosswordState(QString gameDataID, QString type,
                                                       QString token, QString userID,
                                                       bool production, QString serverId = {});
    Future<QList<ValueMap>> loadCrosswordsWithState(const QString& type, int pageNum, int perPage,
                                                    const std::optional<QString>& status,
                                                    const QString& token, const QString& userID,
                                                    bool production);
    Future<std::optional<ValueMap>> createCrosswordState(const QString& gameDataID,
                                                         const QString& type, const QString& token,
                                                         const QString& userID, bool production);
    Future<std::optional<ValueMap>> updateCrosswordState(const QString& token,
                                                         const ValueMap& state, bool production);

    Future<std::optional<ValueMap>> loadGameStats(const QString& type, const QString& token,
                                                  const QString& userID, bool production);

private:
    struct Operation;

    std::shared_ptr<CapiRequest> request(const Operation& operation,
                                         const std::optional<QString>& token,
                                         bool production) const;

    std::shared_ptr<toolkit::HttpClient> http_;
    QString apiKey_;
};

}  // namespace puzzlehall
