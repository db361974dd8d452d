/*
 * Runs the HTTP client against small loopback servers that stay silent, cut a body short, lose an
 * answer, redirect or drip. The servers share the test's event loop, so they accept and answer
 * only while `await` or `eventually` turns it. The client's time limits hang on a manual clock and
 * pass only when a test advances it, while the sockets work in real time. Several servers record
 * what reached them, and tests set that beside the outcome of the client's future to tell whether
 * a request went out, and how often.
 */
#include "toolkit/io/http.h"

#include <memory>

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QtEndian>

#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using test_support::await;

/// The root of a server that listens on loopback.
QUrl rootOf(const QTcpServer& server, const QString& scheme = "http") {
    // The servers listen without naming a port and get any free one, so this gives a usable
    // address only once the server listens. The literal address is also the one that the
    // certificate from `makeIdentity` is made out to.
    return QString("%1://127.0.0.1:%2/").arg(scheme).arg(server.serverPort());
}

/// Gives every request the same reply; with an empty one it accepts and says nothing.
template <typename Server = QTcpServer>
class CannedServer : public Server {
public:
    explicit CannedServer(const QByteArray& reply) {
        // The base class is a template parameter, so its members are found only through `this->`.
        this->listen(QHostAddress::LocalHost);
        QObject::connect(this, &QTcpServer::pendingConnectionAvailable, [this, reply] {
            QTcpSocket* socket = this->nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, reply] {
                received += socket->readAll();
                if (!reply.isEmpty()) {
                    // The reply goes out on the first bytes that arrive, without waiting for a
                    // whole request. Closing afterwards is what ends the body of a reply that has
                    // no content-length.
                    socket->write(reply);
                    socket->disconnectFromHost();
                }
            });
        });
    }

    QUrl url(const QString& scheme = "http") const { return rootOf(*this, scheme); }

    // Collects the bytes of all connections together; while it is empty, no request has reached
    // the server.
    QByteArray received;
};

/// Whether `pending` now begins with a whole request, which it then moves to `requests`.
bool takeRequest(QByteArray& pending, QList<QByteArray>& requests) {
    // Without the blank line the head is incomplete. Both early returns leave `pending` untouched,
    // so the caller can append the next piece and ask again.
    const qsizetype headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return false;
    }
    // The leading line break ties the match to the start of a header line, and header names may
    // come in any case. Being static, the pattern is compiled once.
    static const QRegularExpression length(R"(\r\ncontent-length:\s*(\d+))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the head is searched, so text in a body cannot pass for the header. Without the header
    // the capture is empty and converts to 0, which suits a GET.
    const qsizetype bodySize =
        length.match(QString::fromLatin1(pending.first(headEnd))).captured(1).toLongLong();
    // The 4 is the blank line's "\r\n\r\n": a head of 40 bytes with a content-length of 5 makes a
    // request of 49 bytes.
    const qsizetype size = headEnd + 4 + bodySize;
    if (pending.size() < size) {
        return false;
    }
    requests.append(pending.first(size));
    // What follows the request stays, as it may be the start of the next one.
    pending.remove(0, size);
    return true;
}

/// Reads each request whole. It closes the first connection without answering, as a connection
/// that breaks after the server has done the work, and answers on every later one.
class ForgetfulServer : public QTcpServer {
public:
    ForgetfulServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = nextPendingConnection();
            // Decided when the connection is accepted and captured by value, so later connections
            // do not change what an earlier one does.
            const bool forgets = ++connections_ == 1;
            connect(socket, &QTcpSocket::readyRead, [this, socket, forgets] {
                // One buffer serves all connections, so requests must come one after another and
                // not interleaved.
                pending_ += socket->readAll();
                if (!takeRequest(pending_, requests)) {
                    return;
                }
                if (forgets) {
                    // The request has been recorded by now and abort() drops the connection at
                    // once, so the client cannot tell whether its request took effect.
                    socket->abort();
                } else {
                    socket->write("HTTP/1.1 200 OK\r\ncontent-length: 0\r\n\r\n");
                }
            });
        });
    }

    QUrl url() const { return rootOf(*this); }

    QList<QByteArray> requests;

private:
    int connections_ = 0;
    QByteArray pending_;
};

/// Answers the first request with a redirect of the given status to /moved on its own origin,
/// and every later one with 200, over HTTP/1.1 on loopback.
class RedirectingServer : public QTcpServer {
public:
    explicit RedirectingServer(int status) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable, [this, status] {
            QTcpSocket* socket = nextPendingConnection();
            // Each connection has its own buffer. It is shared with the inner lambda because it
            // must live on after this handler returns.
            auto pending = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, [this, socket, pending, status] {
                *pending += socket->readAll();
                // The connection stays open after an answer, so the followed request may come over
                // the same one, and a single read may hold more than one request.
                while (takeRequest(*pending, requests)) {
                    // `takeRequest` has already appended the current request, so a size of 1 means
                    // that this is the first.
                    socket->write(requests.size() == 1
                                      ? QByteArray("HTTP/1.1 %1 Moved\r\nlocation: /moved\r\n"
                                                   "content-length: 0\r\n\r\n")
                                            .replace("%1", QByteArray::number(status))
                                      : "HTTP/1.1 200 OK\r\ncontent-length: 0\r\n\r\n");
                }
            });
        });
    }

    QUrl url() const { return rootOf(*this); }

    QList<QByteArray> requests;
};

/// A certificate for 127.0.0.1 and its key, made for the test and trusted by nobody.
QSslConfiguration makeIdentity() {
    QProcess openssl;
    // The key and the certificate both go to standard output, so one PEM text holds the two. With
    // -nodes the key is not encrypted and needs no passphrase. The address is given as a
    // subjectAltName because the client connects by IP address and not by host name.
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -nodes -keyout - "
                                                    "-subj /CN=127.0.0.1 "
                                                    "-addext subjectAltName=IP:127.0.0.1"));
    // Waits without a limit. If openssl cannot be started, the output is empty and the certificate
    // null, which the tests check before they go on.
    openssl.waitForFinished(-1);
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    return identity;
}

/// Trusts a certificate while it lives, as the device trusts the server's authority.
class TrustedCertificate {
public:
    explicit TrustedCertificate(const QSslCertificate& certificate)
        : saved_(QSslConfiguration::defaultConfiguration()) {
        // The default configuration belongs to the whole process, so requests made elsewhere
        // meanwhile trust the certificate too. Each object puts back what it found, so several
        // must end in the reverse order of their creation.
        QSslConfiguration trusting = saved_;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(saved_); }

private:
    QSslConfiguration saved_;
};

/// Speaks as much HTTP/2 over TLS as a client that has agreed on it needs, and answers as
/// `RedirectingServer` does. It reads the frames of each stream and ignores what it does not need.
class Http2RedirectingServer : public QSslServer {
public:
    Http2RedirectingServer(QSslConfiguration identity, int status) : status_(status) {
        // HTTP/2 is the only protocol named for ALPN, so the handshake cannot settle on HTTP/1.1.
        // This has to be in place before the configuration is handed to the server, which happens
        // on the next line.
        identity.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2});
        setSslConfiguration(identity);
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
            // The pending connections of a QSslServer are QSslSocket objects, which is what makes
            // the static cast valid.
            auto* socket = static_cast<QSslSocket*>(nextPendingConnection());
            // HTTP/2 requires a server to begin with a SETTINGS frame; an empty one keeps all the
            // default settings.
            socket->write(frame(kSettings, 0, 0, {}));
            auto pending = std::make_shared<QByteArray>();
            connect(socket, &QSslSocket::readyRead, [this, socket, pending] {
                *pending += socket->readAll();
                readFrames(socket, *pending);
            });
        });
    }

    QUrl url() const { return rootOf(*this, "https"); }

    // Set once the client's preface has been read. The flag belongs to the server and not to a
    // connection, so each server expects a single connection in its life.
    bool spokeHttp2 = false;
    int requests = 0;
    QByteArray bodies;

private:
    static constexpr char kData = 0, kHeaders = 1, kSettings = 4;
    // kEndStream and kAck are the same bit. Its meaning depends on the frame type: an
    // acknowledgement on SETTINGS, the end of the stream on HEADERS and DATA.
    static constexpr char kEndStream = 1, kAck = 1, kEndHeaders = 4;
    static constexpr QByteArrayView kPreface = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";

    // Builds the 9-byte header, made of a 24-bit length, type, flags and stream number, and puts
    // the payload behind it.
    static QByteArray frame(char type, char flags, quint32 stream, const QByteArray& payload) {
        QByteArray bytes(9, '\0');
        // Shifted by 8, the length fills the first three bytes and leaves the fourth zero: 5
        // becomes 0x00000500, written as 00 00 05 00. The type then overwrites that fourth byte,
        // so it must be set afterwards.
        qToBigEndian<quint32>(payload.size() << 8, bytes.data());
        bytes[3] = type;
        bytes[4] = flags;
        qToBigEndian<quint32>(stream, bytes.data() + 5);
        return bytes + payload;
    }

    // Consumes the preface once and then every whole frame, leaving an incomplete rest in
    // `pending` for the next read.
    void readFrames(QSslSocket* socket, QByteArray& pending) {
        if (!spokeHttp2) {
            if (pending.size() < kPreface.size() || !pending.startsWith(kPreface)) {
                return;
            }
            spokeHttp2 = true;
            pending.remove(0, kPreface.size());
        }
        while (pending.size() >= 9) {
            // The first four bytes hold the length and the type, and the shift drops the type: 00
            // 00 05 01 reads as 0x501, which gives 5 and a frame of 14 bytes.
            const qsizetype size = 9 + (qFromBigEndian<quint32>(pending.constData()) >> 8);
            if (pending.size() < size) {
                return;
            }
            const char type = pending[3];
            const char flags = pending[4];
            // The top bit of the stream field is reserved and not part of the number.
            const quint32 stream = qFromBigEndian<quint32>(pending.constData() + 5) & 0x7fffffff;
            const QByteArray payload = pending.sliced(9, size - 9);
            pending.remove(0, size);
            // Only the client's own settings are acknowledged. Answering an acknowledgement as
            // well would be a protocol error.
            if (type == kSettings && !(flags & kAck)) {
                socket->write(frame(kSettings, kAck, 0, {}));
            }
            if (type == kData) {
                bodies += payload;
            }
            // A request without a body ends with its HEADERS frame, one with a body usually with
            // its last DATA frame. Answering on the end flag gives one answer for each request in
            // either case.
            if ((type == kHeaders || type == kData) && (flags & kEndStream)) {
                // The answer is a single frame: its flags say that no further header block follows
                // and that there is no body.
                socket->write(frame(kHeaders, kEndHeaders | kEndStream, stream, answer()));
            }
        }
    }

    /// The answer's header block, each field a literal with a name from the static table.
    QByteArray answer() {
        // Counts before comparing, so the first call sees 1 and redirects.
        if (++requests > 1) {
            return "\x88";  // :status 200
        }
        const QByteArray location = url().resolved(QUrl("/moved")).toEncoded();
        return "\x08\x03" + QByteArray::number(status_) + "\x0f\x1f" + char(location.size()) +
               location;
    }

    int status_;
};

/// Answers with a head that promises a long body, and then gives that body a byte at a time.
class DrippingServer : public QTcpServer {
public:
    DrippingServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable,
                [this] { socket_ = nextPendingConnection(); });
    }

    QUrl url() const { return rootOf(*this); }
    // Nothing reads the request, so its bytes stay in the socket and the answer remains true once
    // it has become so.
    bool isAsked() const { return socket_ && socket_->bytesAvailable() > 0; }
    // Needs a connection, so call it only after `isAsked` has been true.
    void say(const QByteArray& bytes) { socket_->write(bytes); }

private:
    QTcpSocket* socket_ = nullptr;
};

// Returns a text even when the request succeeds, so a mismatch shows up in the comparison.
// Exceptions other than TransportError pass through.
QString failureOf(const Future<HttpResponse>& response) {
    try {
        await(response);
        return "no failure";
    } catch (const TransportError& error) {
        return error.message();
    }
}

class Http : public testing::Test {
protected:
    test_support::TestZone zone;
    // Declared before the client, whose initialiser takes it.
    std::shared_ptr<test_support::ManualClock> clock = make<test_support::ManualClock>();
    NetworkHttpClient client{clock};
};

TEST_F(Http, GivesTheBodyOfAnyStatusInItsCharset) {
    // The same letter comes as one Latin-1 byte without a charset here, and below as UTF-8 with a
    // quoted one. The 502 also shows that an error status is an answer and not a failure.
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
    // The limit strikes inside advance(), before anything awaits the response.
    response.ignoreFailure();
    // The clock must not move before the request is under way, or the seconds would not count
    // against it.
    ASSERT_TRUE(test_support::eventually([&] { return !silent.received.isEmpty(); }));
    clock->advance(14s);
    EXPECT_FALSE(response.isSettled());
    clock->advance(1s);
    EXPECT_THROW(await(response), TransportError);
}

TEST_F(Http, AbortingEndsEveryRequestUnderWayAndItsTimeLimitsButNotTheClient) {
    CannedServer silent(QByteArray{});
    const Future<HttpResponse> lookUp = client.send({.url = silent.url()});
    const Future<HttpResponse> write =
        client.send({.method = "POST", .url = silent.url(), .body = "mutation { save }"});
    lookUp.ignoreFailure();
    write.ignoreFailure();
    ASSERT_TRUE(test_support::eventually([&] { return silent.received.contains("save"); }));
    // Two requests with two limits each, one for silence and one for the whole answer, make four
    // timers.
    ASSERT_EQ(clock->activeTimers(), 4);

    client.abortAll();
    // Checked before the event loop turns again, so abortAll() itself has to end the timers.
    EXPECT_EQ(clock->activeTimers(), 0);
    EXPECT_THROW(await(lookUp), TransportError);
    EXPECT_THROW(await(write), TransportError);

    CannedServer sound("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_EQ(await(client.send({.url = sound.url()})).status, 200);
}

TEST_F(Http, NeverFollowsARedirectToAnotherOriginWithAKey) {
    CannedServer other("HTTP/1.1 200 OK\r\n\r\n");
    // `other` has to listen first, as its port goes into this reply. The differing port alone
    // makes it another origin.
    CannedServer first("HTTP/1.1 302 Found\r\nlocation: " + other.url().toEncoded() + "\r\n\r\n");
    EXPECT_THROW(await(client.send({.url = first.url(), .headers = {{"x-api-key", "secret"}}})),
                 TransportError);
    EXPECT_EQ(other.received, "");
    // Without the key the same redirect is followed, so it is the header that stops the first
    // request.
    EXPECT_EQ(await(client.send({.url = first.url()})).status, 200);
}

TEST_F(Http, RefusesCutOffBodiesAndInjectedHeaders) {
    // Promises 50 bytes, sends 5 and closes.
    CannedServer cut("HTTP/1.1 200 OK\r\ncontent-length: 50\r\n\r\nshort");
    CannedServer sound("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_THROW(await(client.send({.url = cut.url()})), TransportError);
    // Written out as it is, the value would add a header line "x: y". The server would answer 200,
    // so the failure can only come from the client.
    EXPECT_THROW(await(client.send({.url = sound.url(), .headers = {{"jwt-token", "a\r\nx: y"}}})),
                 TransportError);
}

TEST_F(Http, OnlyALookUpIsSentAgainWhenItsConnectionBreaksBeforeTheAnswer) {
    struct Case {
        QByteArray method;
        QByteArray body;
        bool sentAgain;
    };
    // The POST without a body shows that the method decides, not the presence of a body.
    const Case cases[] = {
        {"GET", {}, true},
        {"POST", "mutation { create }", false},
        {"POST", {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.method + ' ' + test.body).toStdString());
        // Each case needs a new server, since only a server's first connection is dropped.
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
    const QSslConfiguration identity = makeIdentity();
    ASSERT_FALSE(identity.localCertificate().isNull());

    CannedServer<QSslServer> server("HTTP/1.1 200 OK\r\n\r\n");
    // The server listens already, but connections are taken up in the event loop, which has not
    // turned yet, so the configuration is still in time.
    server.setSslConfiguration(identity);
    EXPECT_THROW(await(client.send({.url = server.url("https")})), TransportError);
    // The client gives up during the handshake, before it sends any of the request.
    EXPECT_EQ(server.received, "");
}

TEST_F(Http, AWriteThatIsRedirectedEndsAtOnceWhileALookUpFollows) {
    const QSslConfiguration identity = makeIdentity();
    ASSERT_FALSE(identity.localCertificate().isNull());
    // Has to outlive the loop, since the HTTP/2 cases connect over TLS with this certificate.
    const TrustedCertificate trusted(identity.localCertificate());
    struct Case {
        bool http2;
        QByteArray method;
        int status;
    };
    const Case cases[] = {
        {false, "POST", 307}, {false, "POST", 308}, {false, "POST", 303}, {false, "GET", 308},
        {true, "POST", 307},  {true, "POST", 308},  {true, "POST", 302},  {true, "GET", 307},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString("%1 %2 answered %3")
                         .arg(test.http2 ? "HTTP/2" : "HTTP/1.1", test.method)
                         .arg(test.status)
                         .toStdString());
        RedirectingServer http1(test.status);
        Http2RedirectingServer http2(identity, test.status);
        const bool writes = test.method != "GET";
        const QByteArray body = writes ? "mutation { update }" : "";
        // Keyed as the content API's requests are.
        const Future<HttpResponse> response =
            client.send({.method = test.method,
                         .url = test.http2 ? http2.url() : http1.url(),
                         .headers = {{"x-api-key", "key"}},
                         .body = body});
        if (writes) {
            EXPECT_EQ(failureOf(response),
                      QString("The server redirected the request (%1), which is not followed for "
                              "a request that may not go out twice")
                          .arg(test.status));
        } else {
            // The key does not hinder this redirect, because /moved lies on the same origin.
            EXPECT_EQ(await(response).status, 200);
        }
        const int requests = test.http2 ? http2.requests : http1.requests.size();
        EXPECT_EQ(requests, writes ? 1 : 2);
        if (test.http2) {
            EXPECT_TRUE(http2.spokeHttp2);
            EXPECT_EQ(http2.bodies, body);
        } else {
            ASSERT_FALSE(http1.requests.isEmpty());
            EXPECT_TRUE(http1.requests.first().endsWith("\r\n\r\n" + body));
        }
    }
}

TEST_F(Http, AnAnswerThatDripsEndsAfterAMinute) {
    DrippingServer server;
    const Future<HttpResponse> response = client.send({.url = server.url()});
    response.ignoreFailure();
    ASSERT_TRUE(test_support::eventually([&] { return server.isAsked(); }));
    // Each piece restarts the silence limit once the client has heard it, which it shows by
    // starting a timer.
    const auto say = [&](const QByteArray& bytes) {
        // Read before the bytes are sent, so that a timer started in response to them is sure to
        // be counted as new.
        const int started = clock->timersStarted();
        server.say(bytes);
        return test_support::eventually([&] { return clock->timersStarted() > started; });
    };
    ASSERT_TRUE(say("HTTP/1.1 200 OK\r\ncontent-length: 1000\r\n\r\n"));
    // Five rounds of 10s reach 50s, each gap staying below the 15s of silence that end a request.
    for (int second = 0; second < 50; second += 10) {
        clock->advance(10s);
        ASSERT_TRUE(say("x"));
    }
    EXPECT_FALSE(response.isSettled());
    // This reaches 60s with only 10s since the last piece, so the silence limit cannot be what
    // ends the request.
    clock->advance(10s);
    ASSERT_TRUE(response.isSettled());
    EXPECT_EQ(failureOf(response), "The server did not finish its answer within a minute");
}

}  // namespace
}  // namespace toolkit
