#pragma once

#include <map>

#include <QDir>
#include <QJsonObject>

#include "lumenstage/scene/platform/storage.h"

namespace lumenstage {

class Log;

/// Keeps the store in `store.json` and exports in `exports/`, both in one folder. A file is
/// replaced in one step, so that a crash leaves either the old one or the new one. What one run,
/// which shows one experience, may export is bounded, so that a story cannot fill the disk: so many
/// files, which hold so much together. A file exported again counts once, at its new size.
class FileStorage final : public Storage {
public:
    static constexpr std::size_t kMostExports = 100;
    static constexpr std::size_t kMostExportedBytes = 32 << 20;

    FileStorage(const std::string& folder, Log& log);

    std::string text(const std::string& key) const override;
    /// A text that cannot be saved is logged, and kept until the runtime stops.
    void setText(const std::string& key, const std::string& text) override;
    void exportFile(const std::string& name, std::string_view contents) override;

private:
    QDir folder_;
    Log& log_;
    QJsonObject texts_;
    /// The size of each file that this run has exported, by its path.
    std::map<QString, std::size_t> exported_;
    std::size_t exportedBytes_ = 0;
};

}  // namespace lumenstage
