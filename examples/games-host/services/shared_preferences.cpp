/*
 * Reads and writes one JSON file, going back to the disk on each call so that changes by another
 * process are seen.
 */
#include "examples/games-host/services/shared_preferences.h"

#include <QDir>
#include <QJsonDocument>
#include <QLockFile>
#include <QSaveFile>

namespace games_host {
namespace {

constexpr auto kPrefix = "kelvo.";

}  // namespace

SharedPreferences::SharedPreferences(const QString& dataDirectory)
    : path_(QDir(dataDirectory).filePath("preferences.json")) {}

QJsonValue SharedPreferences::value(const QString& key) const {
    return read().value(kPrefix + key);
}

void SharedPreferences::set(const QString& key, const QJsonValue& value) const {
    // Held from the comparison to the commit, so that two writers using this lock cannot drop each
    // other's keys. QSaveFile replaces the file only on commit, so read() needs no lock.
    QLockFile lock(path_ + ".lock");
    if (!lock.lock() || this->value(key) == value) {
        return;
    }
    QJsonObject values = read();
    values[kPrefix + key] = value;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values).toJson()) < 0 ||
        !file.commit()) {
        qWarning().noquote() << "Cannot write" << path_;
    }
}

QJsonObject SharedPreferences::read() const {
    QFile file(path_);
    // A missing or malformed file counts as empty.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

}  // namespace games_host
