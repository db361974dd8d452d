#include "toolkit/io/preference_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include "toolkit/value/json.h"

namespace toolkit {
namespace {

constexpr int kLockTimeoutMs = 10'000;

QString storedName(const QString& key) {
    return "kelvo." + key;
}

ValueMap readFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw IoError(QString("Cannot read %1: %2").arg(path, file.errorString()));
    }
    try {
        return parseJson(file.readAll()).asMap();
    } catch (const Error&) {
        return {};
    }
}

void writeKey(const QString& path, const QString& name, const Value& value) {
    QFileInfo(path).dir().mkpath(".");
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(kLockTimeoutMs)) {
        throw IoError("Cannot lock " + path);
    }
    ValueMap values = readFile(path);
    value.isNull() ? values.remove(name) : values.set(name, value);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(values)) < 0 || !file.commit()) {
        throw IoError(QString("Cannot write %1: %2").arg(path, file.errorString()));
    }
}

}  // namespace

Future<void> PreferenceStore::load() {
    if (!firstLoad_) {
        firstLoad_ = reload();
    }
    return *firstLoad_;
}

Future<void> PreferenceStore::reload() {
    const auto laterWrites = std::make_shared<ValueMap>();
    std::erase_if(laterWrites_, [](const auto& writes) { return writes.expired(); });
    laterWrites_.push_back(laterWrites);

    const auto contents = std::make_shared<ValueMap>();
    co_await worker_.run([path = path_, contents] { *contents = readFile(path); });

    values_ = *contents;
    for (const auto& [name, value] : *laterWrites) {
        values_.set(name, value);
    }
}

Value PreferenceStore::get(const QString& key) const {
    return values_[storedName(key)];
}

Future<void> PreferenceStore::set(const QString& key, const Value& value) {
    const QString name = storedName(key);
    values_.set(name, value);
    for (const std::weak_ptr<ValueMap>& reloading : laterWrites_) {
        if (const auto writes = reloading.lock()) {
            writes->set(name, value);
        }
    }
    return worker_.run([path = path_, name, value] { writeKey(path, name, value); });
}

}  // namespace toolkit
