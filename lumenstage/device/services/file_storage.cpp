/*
 * Keeps key-value texts in memory, backed by one JSON file, and writes exported files within a
 * budget. The constructor loads the store, text() answers from memory, and setText() rewrites the
 * whole file. Both kinds of file are written by replaceFile().
 */
#include "lumenstage/device/services/file_storage.h"

#include <stdexcept>

#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "lumenstage/scene/platform/log.h"
#include "lumenstage/scene/platform/relative_path.h"

namespace lumenstage {
namespace {

constexpr auto kStoreFile = "store.json";

// Creates missing folders, then writes through QSaveFile, which leaves the target untouched until
// commit() succeeds.
void replaceFile(const QString& path, QByteArrayView contents) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.data(), contents.size()) < 0 ||
        !file.commit()) {
        throw std::runtime_error(
            ("Cannot write " + path + ": " + file.errorString()).toStdString());
    }
}

}  // namespace

FileStorage::FileStorage(const std::string& folder, Log& log)
    : folder_(QString::fromStdString(folder)), log_(log) {
    QFile file(folder_.filePath(kStoreFile));
    if (file.open(QIODevice::ReadOnly)) {
        // Content that does not parse as a JSON object gives an empty store.
        texts_ = QJsonDocument::fromJson(file.readAll()).object();
    }
}

// An unknown key gives an empty text.
std::string FileStorage::text(const std::string& key) const {
    return texts_.value(QString::fromStdString(key)).toString().toStdString();
}

void FileStorage::setText(const std::string& key, const std::string& text) {
    texts_.insert(QString::fromStdString(key), QString::fromStdString(text));
    try {
        replaceFile(folder_.filePath(kStoreFile), QJsonDocument(texts_).toJson());
    } catch (const std::runtime_error& failure) {
        log_.error(failure.what());
    }
}

void FileStorage::exportFile(const std::string& name, std::string_view contents) {
    if (!staysInsideFolder(name)) {
        throw std::runtime_error("The name leaves the export folder: " + name);
    }
    // Saving a file again, by whichever spelling of its name, replaces what it held.
    const QString path =
        QDir::cleanPath(folder_.filePath("exports/" + QString::fromStdString(name)));
    const auto known = exported_.find(path);
    const std::size_t replaced = known == exported_.end() ? 0 : known->second;
    // A known path may be replaced even at the file limit. The file's old size is given back
    // first: with 30 MiB used, 5 of them by this file, the new content may take 32 - (30 - 5) = 7
    // MiB. The total stays within the limit, so the subtraction cannot wrap.
    if ((known == exported_.end() && exported_.size() == kMostExports) ||
        contents.size() > kMostExportedBytes - (exportedBytes_ - replaced)) {
        throw std::runtime_error("Cannot export " + name + ": an experience exports at most " +
                                 std::to_string(kMostExports) + " files or " +
                                 std::to_string(kMostExportedBytes >> 20) + " MiB");
    }
    // Written before it is counted, so a failed write uses up no budget.
    replaceFile(path, contents);
    exportedBytes_ = exportedBytes_ - replaced + contents.size();
    exported_[path] = contents.size();
}

}  // namespace lumenstage
