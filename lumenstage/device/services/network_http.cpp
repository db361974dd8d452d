/*
 * Downloads one address per request object and lets the caller poll for the result. Signals from
 * Qt lead to receive() for each piece and to finish() at the close; every outcome passes through
 * end(), which records it and lets the reply go. The body is filled in only on success, and a
 * failure leaves a message in error().
 */
#include "lumenstage/device/services/network_http.h"

#include <algorithm>
#include <utility>

#include <QNetworkReply>

namespace lumenstage {
namespace {

/// A request fails when nothing has arrived for this long.
constexpr int kSilenceLimitMilliseconds = 60'000;

class NetworkRequest final : public HttpRequest, public QObject {
public:
    NetworkRequest(QNetworkAccessManager& network, const QUrl& url, std::size_t byteLimit)
        : byteLimit_(byteLimit) {
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
            // Queued, so that a bad address fails from the event loop, like other failures, and
            // not inside the constructor. If the request is destroyed first, Qt drops the call.
            QMetaObject::invokeMethod(
                this, [this] { end("Not an http or https address"); }, Qt::QueuedConnection);
            return;
        }
        QNetworkRequest request(url);
        request.setTransferTimeout(kSilenceLimitMilliseconds);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        reply_ = network.get(request);
        connect(reply_, &QNetworkReply::readyRead, this, &NetworkRequest::receive);
        connect(reply_, &QNetworkReply::finished, this, &NetworkRequest::finish);
    }

    ~NetworkRequest() override { release(); }

    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    const std::string& error() const override { return error_; }
    const std::string& body() const override { return body_; }

private:
    void receive() {
        // Zero when the server announces no length; then only the bytes that have arrived are
        // checked, and progress stays at 0 until the end.
        const auto announced = reply_->header(QNetworkRequest::ContentLengthHeader).toULongLong();
        // Checked before reading: with a limit of 1000, 900 bytes held and 200 waiting are
        // refused. Exactly 1000 pass.
        if (announced > byteLimit_ || received_.size() + reply_->bytesAvailable() > byteLimit_) {
            end("The answer is larger than " + std::to_string(byteLimit_) + " bytes");
            // end() has cleared `reply_`, so the code below must not run.
            return;
        }
        const QByteArray piece = reply_->readAll();
        received_.append(piece.constData(), piece.size());
        if (announced > 0) {
            progress_ = std::min(1.0F, static_cast<float>(received_.size()) / announced);
        }
    }

    void finish() {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested before error(), because Qt reports such answers as errors too. This gives texts
        // like "HTTP 404 Not Found", or "HTTP 404" when there is no phrase.
        if (status >= 400) {
            const QVariant phrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
            end(QString("HTTP %1 %2").arg(status).arg(phrase.toString()).trimmed().toStdString());
        } else if (reply_->error() != QNetworkReply::NoError) {
            end(reply_->errorString().toStdString());
        } else {
            body_ = std::move(received_);
            progress_ = 1;
            end("");
        }
    }

    void end(std::string error) {
        error_ = std::move(error);
        received_ = std::string();
        done_ = true;
        release();
    }

    // Disconnects before aborting, since abort() emits finished() and would lead back into
    // finish() with a null reply. Deletion is deferred because this may run inside one of the
    // reply's own signals. A second call, as from the destructor, does nothing.
    void release() {
        if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

    std::size_t byteLimit_;
    QNetworkReply* reply_ = nullptr;
    std::string received_;
    std::string body_;
    std::string error_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<HttpRequest> NetworkHttp::get(const std::string& url, std::size_t byteLimit) {
    return std::make_unique<NetworkRequest>(network_, QUrl(QString::fromStdString(url)), byteLimit);
}

}  // namespace lumenstage
