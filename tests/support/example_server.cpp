/*
 * Controls an example server that runs as a child process. Each command is one line of JSON
 * written to its standard input, and each reply is one line read from its standard output. ask()
 * handles one such exchange at a time, so replies need no identifiers, and the public methods only
 * build commands and unpack replies.
 */
#include "tests/support/example_server.h"

#include <stdexcept>

#include <QJsonDocument>

namespace test_support {
namespace {

// Applies to each single wait, not to a whole exchange.
constexpr int kPatienceMs = 120'000;

}  // namespace

ExampleServer::ExampleServer(int days) {
    // Sends the server's error output straight to the test's own, so that it cannot mix with the
    // replies.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(NODE_PROGRAM, {EXAMPLE_SERVER_MAIN, "--control", "--api-key", kApiKey,
                                  "--data-dir", dataDirectory_.path(), "--days",
                                  QString::number(days), "--bundles", EXAMPLE_BUNDLES});
    // The first line holds the settings, so the constructor returns only once the server has
    // reported its address.
    settings_ = QJsonDocument::fromJson(readLine()).object();
}

ExampleServer::~ExampleServer() {
    process_.kill();
    // Waits for the process to end before the members go, as the temporary directory it uses is
    // deleted with them.
    process_.waitForFinished(kPatienceMs);
}

void ExampleServer::start() {
    ask({"goOnline"});
}

void ExampleServer::stop() {
    ask({"goOffline"});
}

QByteArray ExampleServer::settingsJson() const {
    return QJsonDocument(settings_).toJson(QJsonDocument::Compact);
}

QJsonObject ExampleServer::puzzle(const QString& type, int age) {
    // An age beyond the puzzles offered gives an empty object, not an error.
    return ask({"puzzles", type})[age].toObject();
}

QJsonArray ExampleServer::plays() {
    return ask({"plays"}).toArray();
}

QJsonObject ExampleServer::putPlay(const QJsonObject& play, bool anotherCopy) {
    return ask({"putPlay", play, anotherCopy}).toObject();
}

QList<ExampleServer::Request> ExampleServer::requests(const QString& path) {
    QList<Request> found;
    for (const QJsonValue request : ask({"requests"}).toArray()) {
        if (path.isEmpty() || request["path"] == path) {
            found.append({request["method"].toString(), request["path"].toString(),
                          request["query"].toObject(), request["headers"].toObject(),
                          request["body"].toString()});
        }
    }
    return found;
}

void ExampleServer::answerWith(const QString& path, int status, const QString& body,
                               const QString& mention) {
    ask({"answerWith", path, status, body, mention});
}

void ExampleServer::loseAnswersTo(const QString& path, const QString& mention) {
    ask({"loseAnswersTo", path, mention});
}

void ExampleServer::answerNormally(const QString& path) {
    ask({"answerNormally", path});
}

QJsonValue ExampleServer::ask(const QJsonArray& command) {
    process_.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    // Replies come wrapped in an array, because a JSON document in Qt cannot hold a bare string or
    // null. Even commands without a result read their line, or the next command would take it for
    // its own reply.
    return QJsonDocument::fromJson(readLine())[0];
}

QByteArray ExampleServer::readLine() {
    // Output can arrive in pieces, so one wait need not bring a full line.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kPatienceMs)) {
            throw std::runtime_error("The example server did not answer; has scripts/setup run?");
        }
    }
    return process_.readLine();
}

}  // namespace test_support
