#pragma once

#include <QStringList>

#include "puzzlehall/presentation/framework/base_view_model.h"

namespace puzzlehall {

/// The legal links and the version line of the home screen's footer.
class PrivacyControlVM : public BaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by StartScreen.makePrivacyControl")
    Q_PROPERTY(QStringList legalLinks READ legalLinks CONSTANT)
    Q_PROPERTY(QString versionLine MEMBER versionLine_ NOTIFY changed)

public:
    /// The version line is blank until this has ended.
    Future<void> readVersion();

    static QStringList legalLinks();
    Q_INVOKABLE static void openLegalLink(int index);
    Q_INVOKABLE static void showPrivacyPreferences();

private:
    QString versionLine_;
};

}  // namespace puzzlehall
