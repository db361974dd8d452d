#pragma once

#include <QJsonObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "examples/games-host/app/module_link.h"

namespace games_host {

/// The host's side of one web view's channel.
class WebPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a native view")
    Q_PROPERTY(QObject* profile MEMBER profile_ CONSTANT)
    Q_PROPERTY(QVariantMap creation MEMBER creation_ CONSTANT)

public:
    WebPage(ModuleLink& link, qint64 viewId, QObject* profile, const QJsonObject& creation);
    ~WebPage() override { link_.forget(channel_); }

    bool isLoading() const { return isLoading_; }

    /// The engine wants its decision at once and the module answers later. So a navigation that
    /// needs the module's consent is refused, and started again when the consent has come.
    Q_INVOKABLE bool mayNavigate(const QUrl& url);
    Q_INVOKABLE void finishLoading(const QUrl& url, bool succeeded);

signals:
    void loadWanted(const QUrl& url);
    void scriptWanted(const QString& script);

private:
    ModuleLink& link_;
    QString channel_;
    QObject* profile_;
    QVariantMap creation_;
    QUrl allowedUrl_;
    bool isLoading_ = true;
};

}  // namespace games_host
