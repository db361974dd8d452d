#pragma once

#include <QStringList>

#include "toolkit/async/future.h"

namespace toolkit {

/// The files that come with the app and with the module, by paths such as "assets/a/b.json".
class AssetBundle : public SharedObject {
public:
    /// The folders are searched in order. ":/" is what is packaged inside the library.
    explicit AssetBundle(QStringList folders) : folders_(std::move(folders)) {}

    /// The asset's bytes. Fails with `IoError` when no folder has it.
    Future<QByteArray> load(QString path) const;

private:
    QStringList folders_;
};

}  // namespace toolkit
