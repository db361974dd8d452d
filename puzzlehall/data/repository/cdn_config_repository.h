#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

class CdnConfigApi;

struct RawConfigResponse {
    /// Empty when the network did not deliver the file.
    QString remote;
    QString packaged;
};

/// Gets the two texts of the module configuration: the published one and the packaged fallback.
class CdnConfigRepository : public SharedObject {
public:
    /// The asset paths of the packaged copies.
    struct PackagedPaths {
        QString embedded;
        QString standalone;
    };

    CdnConfigRepository(std::shared_ptr<CdnConfigApi> api, PackagedPaths paths)
        : api_(std::move(api)), paths_(std::move(paths)) {}

    /// Fails when the packaged copy is missing, never because of the network.
    Future<RawConfigResponse> getConfig() const;

private:
    Future<QString> remoteText() const;

    std::shared_ptr<CdnConfigApi> api_;
    PackagedPaths paths_;
};

}  // namespace puzzlehall
