#include "toolkit/io/http.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using test_support::await;

/// Gives every request the same reply; with an empty one it accepts and says nothing.
template <typename Server = QTcpServer>
class CannedServer : public Server {
public:
    explicit CannedServer(const QByteArray& reply) {
        this->listen(QHostAddress::LocalHost);
        QObject::connect(this, &QTcpServer::pendingConnectionAvailable, [this, reply] {
            QTcpSocket* socket = this->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, reply] {
                received += socket->readAll();
                if (!reply.isEmpty()) {
                    socket->write(reply);
                    socket->disconnectFromHost();
                }
            });
        });
    }

    QUrl url(const QString& scheme = "http") const {
        return QString("%1://127.0.0.1:%2/").arg(scheme).arg(this->serverPort());
    }

    QByteArray received;
};

/// Reads each request whole. It closes the first connection without answering, as a connection
/// that breaks after the server has done the work, and answers on every later one.
class ForgetfulServer : public QTcpServer {
public:
    ForgetfulServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = nextPendingConnection();
            const bool forgets = ++connections_ == 1;
            connect(socket, &QTcpSocket::readyRead, [this, socket, forgets] {
                if (!takeRequest(socket)) {
                    return;
                }
                if (forgets) {
                    socket->abort();
                } else {
                    socket->write("HTTP/1.1 200 OK\r\ncontent-length: 0\r\n\r\n");
                }
            });
        });
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }

    QList<QByteArray> requests;

private:
    /// Whether the socket's data now hold a whole request, which it then moves to `requests`.
    bool takeRequest(QTcpSocket* socket) {
        pending_ += socket->readAll();
        const qsizetype headEnd = pending_.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return false;
        }
        static const QRegularExpression length(R"(\r\ncontent-length:\s*(\d+))",
                                               QRegularExpression::CaseInsensitiveOption);
        const qsizetype bodySize =
            length.match(QString::fromLatin1(pending_.first(headEnd))).captured(1).toLongLong();
        const qsizetype size = headEnd + 4 + bodySize;
        if (pending_.size() < size) {
            return false;
        }
        requests.append(pending_.first(size));
        pending_.remove(0, size);
        return true;
    }

    int connections_ = 0;
    QByteArray pending_;
};

class Http : public testing::Test {
protected:
    test_support::TestZone zone;
    std::shared_ptr<test_support::ManualClock> clock = make<test_support::ManualClock>();
    NetworkHttpClient client{clock};
};

TEST_F(Http, GivesTheBodyOfAnyStatusInItsCharset) {
    CannedServer latin("HTTP/1.1 502 Bad\r\ncontent-type: text/html\r\n\r\n\xe9");
    CannedServer utf8("HTTP/1.1 200 OK\r\ncontent-type: text/plain; charset=\"UTF-8\"\r\n\r\né");
    const HttpResponse failed = await(client.send({.url = latin.url()}));
    EXPECT_EQ(failed.status, 502);
    EXPECT_EQ(failed.text(), "é");
    EXPECT_EQ(await(client.send({.url = utf8.url()})).text(), "é");
}

TEST_F(Http, FifteenSecondsOfSilenceAreATransportFailure) {
    CannedServer silent(QByteArray{});
    const Future<HttpResponse> response = client.send({.url = silent.url()});
    response.ignoreFailure();
    ASSERT_TRUE(test_support::eventually([&] { return !silent.received.isEmpty(); }));
    clock->advance(14s);
    EXPECT_FALSE(response.isSettled());
    clock->advance(1s);
    EXPECT_THROW(await(response), TransportError);
}

TEST_F(Http, NeverFollowsARedirectToAnotherOriginWithAKey) {
    CannedServer other("HTTP/1.1 200 OK\r\n\r\n");
    CannedServer first("HTTP/1.1 302 Found\r\nlocation: " + other.url().toEncoded() + "\r\n\r\n");
    EXPECT_THROW(await(client.send({.url = first.url(), .headers = {{"x-api-key", "secret"}}})),
                 TransportError);
    EXPECT_EQ(other.received, "");
    EXPECT_EQ(await(client.send({.url = first.url()})).status, 200);
}

TEST_F(Http, RefusesCutOffBodiesAndInjectedHeaders) {
    CannedServer cut("HTTP/1.1 200 OK\r\ncontent-length: 50\r\n\r\nshort");
    CannedServer sound("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_THROW(await(client.send({.url = cut.url()})), TransportError);
    EXPECT_THROW(await(client.send({.url = sound.url(), .headers = {{"jwt-token", "a\r\nx: y"}}})),
                 TransportError);
}

TEST_F(Http, OnlyALookUpIsSentAgainWhenItsConnectionBreaksBeforeTheAnswer) {
    struct Case {
        QByteArray method;
        QByteArray body;
        bool sentAgain;
    };
    const Case cases[] = {
        {"GET", {}, true},
        {"POST", "mutation { create }", false},
        {"POST", {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.method + ' ' + test.body).toStdString());
        ForgetfulServer server;
        const Future<HttpResponse> response =
            client.send({.method = test.method, .url = server.url(), .body = test.body});
        if (test.sentAgain) {
            EXPECT_EQ(await(response).status, 200);
        } else {
            EXPECT_THROW(await(response), TransportError);
        }
        EXPECT_EQ(server.requests.size(), test.sentAgain ? 2 : 1);
        ASSERT_FALSE(server.requests.isEmpty());
        EXPECT_TRUE(server.requests.first().startsWith(test.method + ' '));
        EXPECT_TRUE(server.requests.first().endsWith("\r\n\r\n" + test.body));
    }
}

TEST_F(Http, AnUntrustedCertificateIsATransportFailure) {
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -nodes -keyout - "
                                                    "-subj /CN=127.0.0.1"));
    ASSERT_TRUE(openssl.waitForFinished(-1));
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    ASSERT_FALSE(identity.localCertificate().isNull());

    CannedServer<QSslServer> server("HTTP/1.1 200 OK\r\n\r\n");
    server.setSslConfiguration(identity);
    EXPECT_THROW(await(client.send({.url = server.url("https")})), TransportError);
    EXPECT_EQ(server.received, "");
}

}  // namespace
}  // namespace toolkit
