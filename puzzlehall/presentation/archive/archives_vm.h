#pragma once

#include "puzzlehall/presentation/archive/archive_pager.h"
#include "puzzlehall/presentation/framework/user_management_mixin.h"

namespace puzzlehall {

/// The archive's filters and the pages fetched so far. Whatever changes either makes the view model
/// busy, so that the screen builds its list anew, with a new pager.
class ArchivesVM : public UserManagementMixin, public GameSummaryCollection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the locator")
    Q_PROPERTY(QString progressFilter READ progressFilterName NOTIFY changed)
    Q_PROPERTY(QString gameTypeFilter READ gameTypeFilterName NOTIFY changed)

public:
    static QStringList gameTypeFilterNames() { return {"Daily Crossword", "Quick Cross"}; }

    /// Loads no rows: those come from the pager. An unknown type counts as the daily crossword.
    Future<void> getArchiveData(std::optional<QString> forceGameType = std::nullopt);
    static Future<void> reportScreenView();
    Future<void> onPoppedTo();
    Future<void> onGameStatusFilterChanged(ProgressFilter progress);
    Future<void> onGameTypeFilterChanged(QString gameType);

    Future<void> onCreateAccount() override;
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;

    /// Makes and starts the pager of a list or grid. It goes when `view` does.
    Q_INVOKABLE puzzlehall::ArchivePager* setupPagingController(
        puzzlehall::ArchivePager::Layout layout, QObject* view);

    const ArchiveFilter& filter() const { return filter_; }
    QString progressFilterName() const { return nameOf(filter_.progress); }
    QString gameTypeFilterName() const { return gameTypeFilterNames().at(gameTypeIndex()); }
    int gameTypeIndex() const { return filter_.gameType == kQuickCrossType ? 1 : 0; }

private:
    void clearData() { listing_ = make<ArchiveListing>(); }

    ArchiveFilter filter_;
    std::shared_ptr<ArchiveListing> listing_ = make<ArchiveListing>();
};

}  // namespace puzzlehall
