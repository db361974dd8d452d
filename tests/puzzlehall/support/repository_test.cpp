/*
 * Builds the repositories on a database in the test's folder, and takes them down again. The
 * online tests put `GatedHttp` between module and server, so that a test can act after the server
 * has done its work but before the module hears of it. Their helpers place plays on the server and
 * read cells from both sides for comparison. `relaunch` makes new objects over the same files, so
 * only what was stored survives it.
 */
#include "tests/puzzlehall/support/repository_test.h"

#include <QJsonDocument>

#include "puzzlehall/data/local/box/box_store.h"
#include "puzzlehall/data/network/capi_games_api.h"
#include "puzzlehall/data/repository/crossword_repository_impl.h"
#include "puzzlehall/data/repository/user_repository_impl.h"
#include "puzzlehall/domain/services/date_service.h"
#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/domain/services/secrets_service.h"
#include "puzzlehall/domain/usecase/user/account.h"

namespace puzzlehall {

using test_support::ExampleServer;

void RepositoryTest::startRepositories(std::shared_ptr<toolkit::HttpClient> httpClient) {
    // Comes first, as it fills the locator with the environment, clock and HTTP client that the
    // rest runs on.
    startPlatform(std::move(httpClient));
    locator().registerSingleton<SecretsService>(make<LocalSecretsService>(
        SecretConfigs{.iosCapiApiKey = "ios-key", .androidCapiApiKey = ExampleServer::kApiKey}));
    locator().registerSingleton<DateService>(make<DateServiceImpl>());
    locator().registerFactory<AuthenticationService>(makeAuthenticationService);
    locator().registerSingleton<RemoteConfigService>(configuration);
    locator().registerFactory<ReportingService>(
        [] { return make<FirebaseReportingService>("reporting"); });

    // Both repositories share this one database, so it has to be open before they are made.
    database = await(BoxDatabase::initialize(make<BoxStore>(environment.documentsDirectory)));
    crosswords = make<CrosswordRepositoryImpl>(make<CapiGamesApi>(), database);
    users = make<UserRepositoryImpl>(database);
    locator().registerSingleton<CrosswordRepository>(crosswords);
    locator().registerSingleton<UserRepository>(users);
}

void RepositoryTest::stopRepositories() {
    // A pointer kept here would hold its object alive after `stopPlatform` has emptied the
    // locator.
    users.reset();
    crosswords.reset();
    database.reset();
    stopPlatform();
}

ValueMap RepositoryTest::userMap(const QString& anonymousId) {
    // "ann" gives the user id "account-ann" and a token made for "ann".
    return {{"anonymousId", anonymousId},
            {"userId", "account-" + anonymousId},
            {"user", ValueMap{{"crosswordsJWT", ExampleServer::tokenFor(anonymousId)}}}};
}

Future<toolkit::HttpResponse> GatedHttp::send(toolkit::HttpRequest request) {
    const toolkit::HttpResponse response = co_await network_.send(request);
    // Address and body are searched together, so the operation may be named in either.
    if (awaited_ && (request.url.toEncoded() + request.body).contains(*awaited_)) {
        // Tells `holdReplyTo` that the reply is here, and lets later requests pass. It has to
        // happen before the wait, which may last until the end of the test.
        awaited_.reset();
        co_await gates_.emplace_back().future();
    }
    co_return response;
}

void GatedHttp::abortAll() {
    network_.abortAll();
    // The list is emptied first, because code that a rejection wakes may send again and add a
    // gate. Each waiting `send` ends with this error instead of its reply.
    for (const Promise<void>& gate : std::exchange(gates_, {})) {
        gate.reject(toolkit::TransportError("The reply that was kept back was aborted"));
    }
}

void GatedHttp::holdReplyTo(const QByteArray& operation) {
    awaited_ = operation;
    // Only turns the event loop, so the request must come from work that is already under way.
    ASSERT_TRUE(eventually([this] { return !awaited_; }));
}

void GatedHttp::release() {
    ASSERT_FALSE(gates_.empty());
    gates_.front().resolve();
    gates_.pop_front();
}

void OnlineRepositoryTest::SetUp() {
    environment.settings = Settings::fromJson(toolkit::parseJson(server.settingsJson()).asMap());
    // Noon on the newest puzzle's own date, so that the module's "today" agrees with the server.
    clock->setNow(QDateTime(QDate::fromString(server.puzzle()["date"].toString(), Qt::ISODate),
                            {12, 0}, Qt::UTC));
    host.answer("account", "getUser", userMap(kPlayer));
    startRepositories(network);
    // Needs the repositories and the host's answer from above, and leaves the player stored.
    await(make<GetUser>()->execute());
}

QString OnlineRepositoryTest::puzzleId(int age) {
    return server.puzzle(kCrosswordType, age)["id"].toString();
}

CrosswordState OnlineRepositoryTest::playOf(const QString& id, const QString& cell,
                                            const QString& updateDate) {
    CrosswordState play = CrosswordState::create(kPlayer, id);
    play.state = {cell};
    play.status = kStatusInProgress;
    play.updateDate = updateDate;
    return play;
}

CrosswordState OnlineRepositoryTest::putOnServer(CrosswordState play, bool anotherCopy) {
    ValueMap fields = play.toJson();
    // Sent without an id, so that the one in the server's reply can be taken over into the
    // returned play.
    fields.remove("ID");
    fields.remove("gameData");
    play.ID = server.putPlay(QJsonDocument::fromJson(toolkit::toJson(fields)).object(), anotherCopy)
                  .value("ID")
                  .toString();
    return play;
}

void OnlineRepositoryTest::relaunch() {
    stopRepositories();
    startRepositories(network);
    // `GetUser` does not run again here, so the token is set by hand.
    crosswords->jwtToken = ExampleServer::tokenFor(kPlayer);
}

QStringList OnlineRepositoryTest::storedCells(const QString& id) {
    // A play that is not stored gives an empty list, just like one without cells; `serverCells`
    // does the same.
    return database->loadCrosswordState(id).value_or(ValueMap())["state"].textListOrEmpty();
}

QStringList OnlineRepositoryTest::serverCells(const QString& id) {
    return serverPlay(id).value("state").toVariant().toStringList();
}

QJsonObject OnlineRepositoryTest::serverPlay(const QString& id, const QString& serverId) {
    for (const QJsonValue play : server.plays()) {
        // An empty `serverId` accepts any copy, so the first in the server's order is returned.
        if (play["gameDataID"] == id && play["userID"] == kPlayer &&
            (serverId.isEmpty() || play["ID"] == serverId)) {
            return play.toObject();
        }
    }
    return {};
}

}  // namespace puzzlehall
