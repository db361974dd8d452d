#pragma once

#include <memory>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "toolkit/async/clock.h"
#include "toolkit/async/future.h"
#include "toolkit/error.h"

class QNetworkAccessManager;

namespace toolkit {

/// No answer arrived: no network, a refused connection, an untrusted certificate, silence, an
/// answer that took too long as a whole, or a redirect that the request may not follow.
class TransportError : public IoError {
    using IoError::IoError;
};

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpResponse {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    /// The body, decoded with the content type's charset, or as ISO-8859-1 when it names none.
    QString text() const;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Gives the response whatever its status, or fails with `TransportError`.
    virtual Future<HttpResponse> send(HttpRequest request) = 0;

    /// Ends every request that is under way, each with a `TransportError`.
    virtual void abortAll() = 0;
};

/// Whether the module may talk to `url`: https anywhere, plain http on loopback only.
bool isPermittedAddress(const QUrl& url);

/// HTTP on Qt Network. It verifies certificates, keeps no cookies, and follows a redirect to
/// another origin only for a request without headers or body, so keys and tokens never travel on.
/// A GET may go out again when its connection closes before the answer, and follows redirects; any
/// other request goes out once, since the server may have acted on it, so such a loss, and any
/// redirect answer to it, is a `TransportError`. A request fails so too when the server says
/// nothing for `kSilenceLimit`, or has not finished its answer after `kWholeLimit`.
class NetworkHttpClient final : public HttpClient {
public:
    static constexpr Duration kSilenceLimit = std::chrono::seconds(15);
    static constexpr Duration kWholeLimit = std::chrono::minutes(1);
    static constexpr qint64 kMaxBodyBytes = qint64{32} << 20;

    explicit NetworkHttpClient(std::shared_ptr<Clock> clock);
    ~NetworkHttpClient() override;

    Future<HttpResponse> send(HttpRequest request) override;
    void abortAll() override;

private:
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace toolkit
