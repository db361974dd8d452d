#pragma once

#include <QVariant>

#include "mastrail/topic.h"
#include "toolkit/host/messenger.h"
#include "toolkit/host/target_platform.h"

namespace mastrail {

/// The state of the topic logo bar. The host supplies all of it and acts on the taps.
class NavLogoModule : public QObject, public toolkit::SharedObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the entry point")
    Q_PROPERTY(bool darkMode MEMBER darkMode_ NOTIFY darkModeChanged)
    Q_PROPERTY(QVariantList topics READ topics NOTIFY topicsChanged)

public:
    /// `appAssets` is the folder that holds the app's own assets; empty when it has none.
    NavLogoModule(std::shared_ptr<toolkit::Messenger> messenger, toolkit::TargetPlatform platform,
                  QString appAssets);

    /// Listens to the host, then asks it for the colours and the topics. A failure stops it there.
    toolkit::Future<void> start();

    QVariantList topics() const;

    /// Where an image is: in this package on iOS, and elsewhere with the app if that has one.
    Q_INVOKABLE QUrl image(const QString& path) const;

    Q_INVOKABLE void selectTopic(const QString& id) const;
    Q_INVOKABLE void addTopic() const;

signals:
    void darkModeChanged();
    void topicsChanged();

private:
    void receive(const toolkit::MethodCall& call);
    void updateDarkMode(const toolkit::Value& darkMode);
    void updateTopics(const toolkit::Value& json);

    toolkit::MethodChannel channel_;
    toolkit::TargetPlatform platform_;
    QString appAssets_;
    bool darkMode_ = true;
    QList<Topic> topics_;
};

}  // namespace mastrail
