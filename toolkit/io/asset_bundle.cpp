#include "toolkit/io/asset_bundle.h"

#include <QDir>
#include <QFile>

#include "toolkit/error.h"

namespace toolkit {

Future<QByteArray> AssetBundle::load(QString path) const {
    for (const QString& folder : folders_) {
        QFile file(QDir(folder).filePath(path));
        if (file.open(QIODevice::ReadOnly)) {
            co_return file.readAll();
        }
    }
    throw IoError("Unable to load asset: " + path);
}

}  // namespace toolkit
