#pragma once

#include <QJsonObject>

namespace games_host {

/// The preference file that the host shares with the module. Keys are named without their prefix.
class SharedPreferences {
public:
    explicit SharedPreferences(const QString& dataDirectory);

    QJsonValue value(const QString& key) const;
    /// Leaves the file alone when it already holds the value.
    void set(const QString& key, const QJsonValue& value) const;

private:
    QJsonObject read() const;

    QString path_;
};

}  // namespace games_host
