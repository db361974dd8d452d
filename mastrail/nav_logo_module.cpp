#include "mastrail/nav_logo_module.h"

#include <QDir>

namespace mastrail {

using toolkit::Value;

NavLogoModule::NavLogoModule(std::shared_ptr<toolkit::Messenger> messenger,
                             toolkit::TargetPlatform platform, QString appAssets)
    : channel_(std::move(messenger), "com.brenlow.kelvo/mastrail"),
      platform_(platform),
      appAssets_(std::move(appAssets)) {}

toolkit::Future<void> NavLogoModule::start() {
    channel_.setHandler([self = share(this)](const toolkit::MethodCall& call) {
        self->receive(call);
        return resolved(Value());
    });
    updateDarkMode(co_await channel_.invoke("isDarkMode"));
    updateTopics(co_await channel_.invoke("setTopics"));
}

void NavLogoModule::receive(const toolkit::MethodCall& call) {
    if (call.method == "updateTopics") {
        updateTopics(call.arguments);
    } else if (call.method == "updateDarkMode") {
        updateDarkMode(call.arguments);
    }
}

void NavLogoModule::updateDarkMode(const Value& darkMode) {
    darkMode_ = darkMode.asBool();
    emit darkModeChanged();
}

void NavLogoModule::updateTopics(const Value& json) {
    topics_ = Topic::listFromJson(json.asText());
    emit topicsChanged();
}

QVariantList NavLogoModule::topics() const {
    QVariantList topics;
    for (const Topic& topic : topics_) {
        topics.append(QVariant::fromValue(topic));
    }
    return topics;
}

QUrl NavLogoModule::image(const QString& path) const {
    const QDir app(appAssets_);
    if (platform_ != toolkit::TargetPlatform::Ios && !appAssets_.isEmpty() && app.exists(path)) {
        const QString file = app.absoluteFilePath(path);
        return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
    }
    return {"qrc:/qt/qml/Mastrail/" + path};
}

void NavLogoModule::selectTopic(const QString& id) const {
    unawaited(channel_.send("topicSelected", toolkit::ValueMap{{"topic", id}}));
}

void NavLogoModule::addTopic() const {
    unawaited(channel_.send("addTopic"));
}

}  // namespace mastrail
