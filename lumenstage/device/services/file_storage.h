#pragma once

#include <QDir>
#include <QJsonObject>

#include "lumenstage/scene/platform/storage.h"

namespace lumenstage {

class Log;

/// Keeps the store in `store.json` and exports in `exports/`, both in one folder. A file is
/// replaced in one step, so that a crash leaves either the old one or the new one.
class FileStorage final : public Storage {
public:
    FileStorage(const std::string& folder, Log& log);

    std::string text(const std::string& key) const override;
    /// A text that cannot be saved is logged, and kept until the runtime stops.
    void setText(const std::string& key, const std::string& text) override;
    void exportFile(const std::string& name, std::string_view contents) override;

private:
    QDir folder_;
    Log& log_;
    QJsonObject texts_;
};

}  // namespace lumenstage
