#pragma once

#include <map>
#include <vector>

#include <QSet>

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/data/repository/stored_plays.h"

namespace puzzlehall {

class CapiGamesApi;
class DateService;

/// The operations on plays are in crossword_repository_plays.cpp.
class CrosswordRepositoryImpl final : public CrosswordRepository {
public:
    CrosswordRepositoryImpl(std::shared_ptr<CapiGamesApi> api,
                            std::shared_ptr<BoxDatabase> database);

    Future<QList<Crossword>> getCrosswords(QString type, int perPage, int pageNum) override;
    Future<std::optional<Crossword>> getCrossword(QString id) override;
    Future<std::optional<CrosswordState>> getCrosswordState(QString gameDataID, QString type,
                                                            QString userID) override;
    Future<QList<CrosswordState>> getCrosswordStates(QString userID, QStringList ids,
                                                     QString type) override;
    Future<CrosswordState> createCrosswordState(QString userID, QString gameDataID,
                                                QString type) override;
    Future<void> saveCrosswordState(CrosswordState state) override;
    Future<void> syncCrosswordStates(QString userID) override;
    Future<bool> syncCrosswordState(std::optional<ValueMap> local, QString userID) override;
    Future<void> updateStateUserIds(QString userID) override;
    Future<QList<CrosswordState>> getCrosswordsWithState(QString userID, QString type, int perPage,
                                                         int pageNum,
                                                         std::optional<QString> status) override;
    Future<std::optional<GameStats>> loadGameStats(QString type, QString userID) override;
    Future<void> clearCrosswordStates() override;
    Future<void> clearData() override;
    Future<void> sendAdjustEventsOnlyDebug(bool enabled) override;

private:
    QList<ValueMap> storedRun(const QString& type) const;
    Crossword readAndStore(const ValueMap& puzzle, const QString& id);
    Future<bool> push(ValueMap local, QString token, QString userID);
    /// Creates the player's play of a puzzle on the server, or joins the creation of it that is
    /// under way: pushes overlap, and each creation makes one more play there.
    Future<std::optional<ValueMap>> createOnServer(QString id, QString type, QString token,
                                                   QString userID);
    Future<std::optional<ValueMap>> requestCreation(QString id, QString type, QString token,
                                                    QString userID);

    std::shared_ptr<CapiGamesApi> api_;
    std::shared_ptr<BoxDatabase> database_;
    std::shared_ptr<DateService> dates_;
    StoredPlays plays_;
    std::vector<Subscription> debugTimers_;
    /// By puzzle id and owner.
    std::map<std::pair<QString, QString>, Future<std::optional<ValueMap>>> creations_;
    /// The plays whose server copy has an unreadable date, reported once a launch.
    QSet<QString> reportedDates_;
};

}  // namespace puzzlehall
