/*
 * Runs NetworkHttp against a bare TCP server in the same process and thread. A test asks for an
 * address, takes the server's end of the connection as `peer`, writes raw answer bytes to it and
 * then watches the HttpRequest. Neither side moves unless the event loop turns, so the waits go
 * through QTest::qWaitFor.
 */
#include "lumenstage/device/services/network_http.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace lumenstage {
namespace {

using testing::HasSubstr;

constexpr int kPatience = 60'000;

/// Answers by hand, so that a test decides how many bytes have arrived.
class NetworkHttpTest : public testing::Test {
protected:
    // Without a port number Qt picks a free one, which getAnswered() reads back through
    // serverPort().
    NetworkHttpTest() { server.listen(QHostAddress::LocalHost); }

    // Returns once the answer is written, not once it has arrived, so callers still have to wait
    // for its effect. The answer is held back until some of the request has been read by the peer.
    std::unique_ptr<HttpRequest> getAnswered(const QByteArray& answer, std::size_t limit = 100) {
        auto request = http.get("http://127.0.0.1:" + std::to_string(server.serverPort()), limit);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, kPatience));
        peer = server.nextPendingConnection();
        EXPECT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() > 0; }, kPatience));
        peer->write(answer);
        return request;
    }

    static bool ends(const HttpRequest& request) {
        return QTest::qWaitFor([&] { return request.isDone(); }, kPatience);
    }

    // QCoreApplication keeps a reference to argc, so argc comes first. The sockets and `http` come
    // after the application and are therefore destroyed before it.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    NetworkHttp http;
};

TEST_F(NetworkHttpTest, ReportsProgressAndThenTheBody) {
    const auto request = getAnswered("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
    ASSERT_TRUE(QTest::qWaitFor([&] { return request->progress() > 0; }, kPatience));
    // 2 of the 8 announced bytes have arrived: 2 / 8 = 0.25.
    EXPECT_EQ(request->progress(), 0.25F);
    EXPECT_FALSE(request->isDone());

    peer->write("cdefgh");
    ASSERT_TRUE(ends(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->body(), "abcdefgh");
}

TEST_F(NetworkHttpTest, FailsWithoutABody) {
    // The limit is 100 bytes. An announced length of 101 fails though 2 bytes come, and without a
    // length the 101 bytes themselves are counted. "rotocol" matches with either a capital or a
    // small first letter.
    const std::pair<QByteArray, const char*> cases[] = {
        {"404 Not Found\r\nContent-Length: 2\r\n\r\nno", "HTTP 404 Not Found"},
        {"200 OK\r\nContent-Length: 101\r\n\r\nab", "larger than 100 bytes"},
        {"200 OK\r\n\r\n" + QByteArray(101, 'a'), "larger than 100 bytes"},
        {"200 OK\r\nContent-Length: 8\r\n\r\nab", "closed"},
        {"302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", "rotocol"},
    };
    for (const auto& [answer, error] : cases) {
        const auto request = getAnswered("HTTP/1.0 " + answer);
        // Qt sends what is still waiting to be written before it closes, so the client gets the
        // whole answer and then the end of the connection.
        peer->disconnectFromHost();
        ASSERT_TRUE(ends(*request));
        EXPECT_THAT(request->error(), HasSubstr(error));
        EXPECT_EQ(request->body(), "");
    }
}

TEST_F(NetworkHttpTest, RefusesOtherSchemesButNeverInsideTheCall) {
    for (const char* url : {"file:///etc/hostname", "qrc:/a", "data:,a", "/etc/hostname", ""}) {
        const auto request = http.get(url, 100);
        // Even an address that can be refused at once is reported on a later turn of the event
        // loop, so the caller holds its request before it can be done.
        EXPECT_FALSE(request->isDone());
        ASSERT_TRUE(ends(*request));
        EXPECT_EQ(request->error(), "Not an http or https address");
    }
}

TEST_F(NetworkHttpTest, HangsUpWhenTheRequestIsDestroyed) {
    // Six of the eight bytes are still owed here, so it is the destruction that must close the
    // connection.
    getAnswered("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab").reset();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return peer->state() == QTcpSocket::UnconnectedState; }, kPatience));
}

}  // namespace
}  // namespace lumenstage
