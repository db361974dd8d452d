#pragma once

#include <QUrl>

#include "puzzlehall/presentation/framework/user_management_mixin.h"
#include "puzzlehall/presentation/shared/game_summary_collection.h"

namespace puzzlehall {

/// Prepares a web game: the user agent, and the cookie that signs the player in on the puzzles
/// site.
class WebViewGameVM : public UserManagementMixin, public GameSummaryCollection {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Future<void> getData();
    Future<void> onPoppedTo();
    Future<void> reportScreenView() const;

    Future<void> onCreateAccount() override;
    Future<void> onAuthenticationChanged(RegistrationStatus status) override;

    QUrl url;
    QString gameName;
    QString userAgentAppName = "BrenlowNativeWebView";

private:
    static Future<void> setAuthCookies();
};

}  // namespace puzzlehall
