#pragma once

#include <deque>

#include "puzzlehall/data/local/box_database.h"
#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/data/repository/user_repository.h"
#include "puzzlehall/domain/services/config/remote_config_service.h"
#include "tests/puzzlehall/support/module_test.h"
#include "tests/support/example_server.h"

namespace puzzlehall {

/// A module configuration that the test changes as it goes.
class TestConfiguration final : public RemoteConfigService {
public:
    const ConfigModel& config() const override { return model; }

    ConfigModel model;
};

/// The repositories on real boxes, with no network. Reporting is off unless the test switches it
/// on in `configuration`.
class RepositoryTest : public ModuleTest {
protected:
    void SetUp() override { startRepositories(http); }
    void TearDown() override { stopRepositories(); }

    void startRepositories(std::shared_ptr<toolkit::HttpClient> httpClient);
    void stopRepositories();

    /// The host's user map of a signed-in player whose token the example server accepts.
    static ValueMap userMap(const QString& anonymousId);

    std::shared_ptr<TestConfiguration> configuration = make<TestConfiguration>();
    std::shared_ptr<BoxDatabase> database;
    std::shared_ptr<CrosswordRepository> crosswords;
    std::shared_ptr<UserRepository> users;
};

/// Real HTTP whose next matching reply can be kept back, after the server has done its work.
class GatedHttp final : public toolkit::HttpClient, public SharedObject {
public:
    Future<toolkit::HttpResponse> send(toolkit::HttpRequest request) override;
    /// Ends the replies that are kept back too.
    void abortAll() override;

    /// Keeps back the reply to the next request that names `operation`, and returns once the server
    /// has given it. Several replies may be kept back at once.
    void holdReplyTo(const QByteArray& operation);
    /// Lets the oldest reply that is kept back go on.
    void release();

private:
    toolkit::NetworkHttpClient network_{make<toolkit::SystemClock>()};
    std::optional<QByteArray> awaited_;
    std::deque<Promise<void>> gates_;
};

/// The repositories against the example server, with the player `kPlayer` stored and at the host.
class OnlineRepositoryTest : public RepositoryTest {
protected:
    static constexpr auto kPlayer = "ann";
    static constexpr auto kEarly = "2024-03-05T10:00:00Z";
    static constexpr auto kLate = "2024-03-05T11:00:00Z";

    void SetUp() override;

    /// The id of the crossword published `age` days ago.
    QString puzzleId(int age = 0);

    /// A play in progress whose only cell holds `cell`. The server does not know it.
    CrosswordState playOf(const QString& id, const QString& cell,
                          const QString& updateDate = kEarly);

    /// Puts the play on the server and returns it with the id that it got there: in place of the
    /// player's play of the puzzle, or with `anotherCopy` beside it.
    CrosswordState putOnServer(CrosswordState play, bool anotherCopy = false);

    /// Stops the module's repositories and starts them again, with the player's token.
    void relaunch();

    QStringList storedCells(const QString& id);
    QStringList serverCells(const QString& id);
    QStringList marked() const { return database->getModifiedStateIds(); }

    /// The player's first play of the puzzle on the server, or with `serverId` that copy of it.
    QJsonObject serverPlay(const QString& id, const QString& serverId = {});

    test_support::ExampleServer server{30};
    std::shared_ptr<GatedHttp> network = make<GatedHttp>();
};

}  // namespace puzzlehall
