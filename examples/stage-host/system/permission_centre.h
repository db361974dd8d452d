#pragma once

#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace stage_host {

/// Stands in for the system's permission prompt and settings page. It forgets everything when the
/// host ends, so that every run is a new user's.
class PermissionCentre : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host owns it")
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(bool showsSettings MEMBER showsSettings_ NOTIFY changed)

public:
    bool isGranted(const QString& permission) const;
    void request(const QString& permission);
    void openSettings();

    /// Empty while nothing is being asked.
    QString question() const;
    Q_INVOKABLE void answer(bool allowed);
    Q_INVOKABLE void closeSettings(bool cameraAllowed);

signals:
    void changed();
    void answered(const QString& permission, int answer);

private:
    /// What the permissions give access to, so that both platforms' names count as one.
    QSet<QString> granted_;
    QString asked_;
    bool showsSettings_ = false;
};

}  // namespace stage_host
