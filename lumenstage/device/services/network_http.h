#pragma once

#include <QNetworkAccessManager>

#include "lumenstage/scene/platform/http.h"

namespace lumenstage {

/// HTTP through Qt Network. Certificates are verified, and a redirect never leads from https to
/// http or to another scheme.
class NetworkHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> get(const std::string& url, std::size_t byteLimit) override;

private:
    QNetworkAccessManager network_;
};

}  // namespace lumenstage
