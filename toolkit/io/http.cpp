#include "toolkit/io/http.h"

#include <algorithm>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStringDecoder>

namespace toolkit {
namespace {

/// Watches one reply and settles its promise. It is the reply's child and goes with it.
class Exchange : public QObject {
public:
    /// `once`: the request may not go out a second time, so it follows no redirect.
    Exchange(QNetworkReply* reply, std::shared_ptr<Clock> clock, bool once)
        : QObject(reply), reply_(reply), clock_(std::move(clock)), once_(once) {
        connect(reply, &QNetworkReply::metaDataChanged, this, &Exchange::heardFromServer);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::heardFromServer);
        connect(reply, &QNetworkReply::uploadProgress, this, &Exchange::heardFromServer);
        connect(reply, &QNetworkReply::redirected, this, &Exchange::checkRedirect);
        connect(reply, &QNetworkReply::finished, this, &Exchange::finish);
        // Each byte restarts the silence limit, so a server that drips its answer needs this one.
        whole_ = clock_->after(NetworkHttpClient::kWholeLimit, [this] {
            fail("The server did not finish its answer within a minute");
        });
        heardFromServer();
    }

    Future<HttpResponse> response() const { return promise_.future(); }

private:
    void heardFromServer() {
        silence_ = clock_->after(NetworkHttpClient::kSilenceLimit,
                                 [this] { fail("The server stopped answering"); });
        if (reply_->bytesAvailable() > NetworkHttpClient::kMaxBodyBytes) {
            fail("The response is too large");
        }
    }

    void checkRedirect(const QUrl& target) {
        if (!isPermittedAddress(target)) {
            fail("Redirected to an address that is not https");
        }
    }

    void fail(const QString& reason) {
        promise_.reject(TransportError(reason));
        reply_->abort();
    }

    void finish() {
        silence_.cancel();
        whole_.cancel();
        reply_->deleteLater();
        // Qt reports error statuses as errors too; their codes start at ContentAccessDenied.
        const QNetworkReply::NetworkError error = reply_->error();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (once_ && isRedirect(status)) {
            promise_.reject(TransportError(QString("The server redirected the request (%1), which "
                                                   "is not followed for a request that may not go "
                                                   "out twice")
                                               .arg(status)));
            return;
        }
        const bool answered = error == QNetworkReply::NoError ||
                              (status >= 400 && error >= QNetworkReply::ContentAccessDenied);
        if (answered) {
            promise_.resolve(
                HttpResponse{status, reply_->rawHeader("content-type"), reply_->readAll()});
        } else if (error == QNetworkReply::ContentReSendError) {
            // The connection closed before the answer, perhaps after the server had acted.
            promise_.reject(TransportError("The request would have had to be sent a second time"));
        } else {
            promise_.reject(TransportError(reply_->errorString()));
        }
    }

    static bool isRedirect(int status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    QNetworkReply* reply_;
    std::shared_ptr<Clock> clock_;
    bool once_;
    Promise<HttpResponse> promise_;
    Subscription silence_;
    Subscription whole_;
};

/// The body of a request that may change something on the server, which can be read only once.
/// When a connection closes before the answer, Qt sends the request again on a new one, after
/// rewinding its body; this body refuses to rewind, so Qt gives up with `ContentReSendError`
/// instead. Qt reads it straight from here only when it is told not to buffer it and is given its
/// length. Over HTTP/2 a redirect that Qt followed would wait for ever for the body that it could
/// not rewind, so such a request follows none.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override {
        return bytes_.size() - read_ + QIODevice::bytesAvailable();
    }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min(maxSize, bytes_.size() - read_);
        std::copy_n(bytes_.constData() + read_, size, data);
        read_ += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray bytes_;
    qint64 read_ = 0;
};

Future<HttpResponse> refuse(const QString& reason) {
    return rejected<HttpResponse>(TransportError(reason));
}

bool breaksHeader(const QByteArray& value) {
    return value.contains('\r') || value.contains('\n');
}

}  // namespace

QString HttpResponse::text() const {
    static const QRegularExpression charset(R"(;\s*charset\s*=\s*"?([^\s";]+))",
                                            QRegularExpression::CaseInsensitiveOption);
    const QByteArray name = charset.match(QString::fromLatin1(contentType)).captured(1).toLatin1();
    const auto encoding = QStringDecoder::encodingForName(name.constData());
    return QStringDecoder(encoding.value_or(QStringDecoder::Latin1)).decode(body);
}

bool isPermittedAddress(const QUrl& url) {
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "https" || (url.scheme() == "http" && loopback));
}

NetworkHttpClient::NetworkHttpClient(std::shared_ptr<Clock> clock)
    : clock_(std::move(clock)), manager_(std::make_unique<QNetworkAccessManager>()) {}

NetworkHttpClient::~NetworkHttpClient() = default;

Future<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
    if (!isPermittedAddress(request.url)) {
        return refuse("Only https addresses are allowed");
    }
    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers) {
        if (breaksHeader(value)) {
            return refuse(QString("The header %1 holds a line break").arg(name));
        }
        outgoing.setRawHeader(name, value);
    }
    const bool once = request.method != "GET";
    const bool isPrivate = !request.headers.isEmpty() || !request.body.isEmpty();
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          once        ? QNetworkRequest::ManualRedirectPolicy
                          : isPrivate ? QNetworkRequest::SameOriginRedirectPolicy
                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    outgoing.setMaximumRedirectsAllowed(5);

    QNetworkReply* reply = nullptr;
    if (!once) {
        reply = manager_->get(outgoing);
    } else {
        outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneShotBody(std::move(request.body));
        reply = manager_->sendCustomRequest(outgoing, request.method, body);
        body->setParent(reply);
    }
    return (new Exchange(reply, clock_, once))->response();
}

void NetworkHttpClient::abortAll() {
    // Each reply finishes at once, which settles its future; it is deleted later, with its
    // exchange.
    for (QNetworkReply* reply :
         manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        reply->abort();
    }
}

}  // namespace toolkit
