/*
 * Serves the logo bar with a fixed list of teams and a count of how many are followed. The count
 * lives as long as the handler that advances it, and each step sends the module a whole new list.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "examples/games-host/services/services.h"

namespace games_host {
namespace {

constexpr auto kChannel = "com.brenlow.kelvo/mastrail";
constexpr const char* kTeams[] = {"comets", "foxes", "mariners", "peaks", "sparks", "royals"};
constexpr size_t kFollowedAtFirst = 3;

// Takes the first `count` teams, so `count` must not exceed the length of kTeams. The list travels
// as JSON text, with "comets" shortened to "COM".
QString topicList(const QString& cdn, size_t count) {
    QJsonArray topics;
    for (size_t index = 0; index < count; ++index) {
        const QString team = kTeams[index];
        topics.append(QJsonObject{{"id", team},
                                  {"logoUrl", QString("%1/logos/%2.svg").arg(cdn, team)},
                                  {"abbreviatedName", team.left(3).toUpper()}});
    }
    return QJsonDocument(topics).toJson(QJsonDocument::Compact);
}

}  // namespace

void serveTopics(ModuleLink& link, const QByteArray& settings) {
    const QString cdn = QJsonDocument::fromJson(settings)["cdn"].toString();
    link.answer(kChannel, "isDarkMode", {false});
    link.answer(kChannel, "setTopics", {topicList(cdn, kFollowedAtFirst)});
    link.accept(kChannel, {"topicSelected"});

    // The add button follows one more team each time, and after the last starts again with none.
    const auto followed = std::make_shared<size_t>(kFollowedAtFirst);
    // The counter is shared because the handler outlives this function. With six teams it runs 3,
    // 4, 5, 6, 0, 1.
    link.on(kChannel, "addTopic", [&link, cdn, followed](const QJsonValue&) {
        *followed = (*followed + 1) % (std::size(kTeams) + 1);
        link.call(kChannel, "updateTopics", topicList(cdn, *followed));
        return QJsonValue();
    });
}

}  // namespace games_host
