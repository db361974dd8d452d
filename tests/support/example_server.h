#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

namespace test_support {

/// The example server in a process of its own, on a free loopback port. Every call blocks until the
/// server has done what was asked, runs no event loop, and throws when the server does not answer.
class ExampleServer {
public:
    struct Request {
        QString method;
        QString path;
        QJsonObject query;
        QJsonObject headers;  ///< With lower-case names.
        QString body;
    };

    static constexpr const char* kApiKey = "example-key";

    /// The content API token of the player whose plays are kept under `userId`.
    static QString tokenFor(const QString& userId) { return "player." + userId; }

    /// Starts a server that offers a puzzle of each type for each of the last `days` days.
    explicit ExampleServer(int days = 120);
    ~ExampleServer();

    /// Takes the server off the network: the connections that it holds end, and every new one is
    /// reset at once. It keeps its port, which another program could take from a server that had
    /// really ended.
    void stop();
    /// Brings it back on the same port, as after a restart: with its plays, but without requests
    /// or canned answers.
    void start();

    /// "http://127.0.0.1:PORT"
    QString address() const { return settings_["contentApi"].toString(); }
    /// What a host gives a library to point it at this server.
    const QJsonObject& settings() const { return settings_; }
    QByteArray settingsJson() const;

    /// The puzzle published `age` days ago, as the content API delivers it.
    QJsonObject puzzle(const QString& type = "crossword", int age = 0);
    /// Every player's plays, as the content API delivers them.
    QJsonArray plays();
    /// Stores a play and gives it as stored, with its "ID". It needs "userID" and "gameDataID"; the
    /// rest defaults to a new play's values. It replaces the player's play of the puzzle, or with
    /// `anotherCopy` is kept beside it and listed after it, as by a server that let a second
    /// creation through.
    QJsonObject putPlay(const QJsonObject& play, bool anotherCopy = false);

    /// The requests received so far for `path`, or for any path when it is empty; oldest first.
    QList<Request> requests(const QString& path = {});
    /// Answers every request for `path` whose body or query holds `mention` with this, without
    /// doing what it asks, until `answerNormally`.
    void answerWith(const QString& path, int status, const QString& body,
                    const QString& mention = {});
    /// Does what every such request asks and then closes its connection without answering, until
    /// `answerNormally`. A path has one of these two at a time.
    void loseAnswersTo(const QString& path, const QString& mention = {});
    void answerNormally(const QString& path);

private:
    QJsonValue ask(const QJsonArray& command);
    QByteArray readLine();

    QTemporaryDir dataDirectory_;
    QProcess process_;
    QJsonObject settings_;
};

}  // namespace test_support
