#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

class PlaySynchronisationTest : public OnlineRepositoryTest {
protected:
    void save(const CrosswordState& play) { await(crosswords->saveCrosswordState(play)); }
    Future<void> sync() { return crosswords->syncCrosswordStates(kPlayer); }

    Future<std::optional<CrosswordState>> fetch(const QString& puzzle) {
        return crosswords->getCrosswordState(puzzle, kCrosswordType, kPlayer);
    }

    /// Saves a play that the server has an older copy of.
    CrosswordState saveKnown(const QString& cell) {
        CrosswordState play = putOnServer(playOf(id, "old"));
        play.state = {cell};
        save(play);
        return play;
    }

    const QString id = puzzleId();
};

TEST_F(PlaySynchronisationTest, TheBetterCopyWinsBothWhenFetchingAndWhenPushing) {
    struct Case {
        const char* name;
        QString serverStatus;
        QString serverDate;
        QString localStatus;
        std::optional<QString> localDate;
        bool localHasId;
        bool serverWins;
    };
    const Case cases[] = {
        {"server only started", kStatusStarted, kLate, "", std::nullopt, false, false},
        {"no local date", kStatusInProgress, kEarly, kStatusCompleted, std::nullopt, true, true},
        {"no local id", kStatusInProgress, kEarly, kStatusCompleted, kLate, false, true},
        {"local completed", kStatusInProgress, kLate, kStatusCompleted, kEarly, true, false},
        {"server later", kStatusInProgress, kLate, kStatusInProgress, kEarly, true, true},
        {"same date", kStatusCompleted, kLate, kStatusInProgress, kLate, true, false},
    };
    int age = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CrosswordState play = playOf(puzzleId(age++), "server", test.serverDate);
        play.status = test.serverStatus;
        const QString serverId = putOnServer(play).ID;
        play.ID = test.localHasId ? serverId : "";
        play.state = {"local"};
        play.status = test.localStatus;
        play.updateDate = test.localDate;
        const QStringList winner{test.serverWins ? "server" : "local"};

        save(play);
        EXPECT_EQ(await(fetch(play.gameDataID)).value().state, winner);
        EXPECT_EQ(marked().contains(play.gameDataID), !test.serverWins);

        await(crosswords->clearCrosswordStates());
        save(play);
        await(sync());
        EXPECT_EQ(serverCells(play.gameDataID), winner);
        EXPECT_EQ(marked().contains(play.gameDataID), test.serverWins);
    }
}

TEST_F(PlaySynchronisationTest, APlayMadeOfflineSurvivesARestartAndReachesTheServerIntact) {
    CrosswordState play = playOf(id, "gameData:null");
    play.state << R"("key": \)" << "É\n";
    server.stop();
    save(play);
    await(sync());
    stopRepositories();

    server.start();
    startRepositories(network);
    crosswords->jwtToken = test_support::ExampleServer::tokenFor(kPlayer);
    await(sync());
    EXPECT_EQ(serverCells(id), play.state);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AScreenThatNeverLearnsThePlaysIdStillGetsEverySavePushed) {
    save(playOf(id, "first"));
    await(sync());
    save(playOf(id, "second", kLate));
    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"second"});
}

TEST_F(PlaySynchronisationTest, ASaveMadeDuringAPushIsKeptAndPushedNext) {
    int age = 0;
    for (const char* operation : {"findGameState", "createGameState", "updateGameState"}) {
        SCOPED_TRACE(operation);
        const QString puzzle = puzzleId(age++);
        save(playOf(puzzle, "first"));
        const Future<void> pushing = sync();
        network->holdReplyTo(operation);
        save(playOf(puzzle, "second", kLate));
        network->release();
        await(pushing);
        EXPECT_EQ(storedCells(puzzle), QStringList{"second"});

        await(sync());
        EXPECT_EQ(serverCells(puzzle), QStringList{"second"});
    }
}

TEST_F(PlaySynchronisationTest, APushThatOverwritesANewerOneIsMadeGood) {
    CrosswordState play = saveKnown("first");
    const Future<void> slow = sync();
    network->holdReplyTo("findGameState");
    play.state = {"second"};
    play.updateDate = kLate;
    save(play);
    await(sync());
    network->release();
    await(slow);

    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"second"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AFetchJudgesByWhatIsStoredWhenItsAnswerArrives) {
    CrosswordState play = putOnServer(playOf(id, "server"));
    const auto fetching = fetch(id);
    network->holdReplyTo("findGameState");
    play.state = {"local"};
    play.updateDate = kLate;
    save(play);
    network->release();

    EXPECT_EQ(await(fetching).value().state, play.state);
    EXPECT_EQ(marked(), QStringList{id});
}

TEST_F(PlaySynchronisationTest, ALateCreationDoesNotReplaceASave) {
    const auto creating = crosswords->createCrosswordState(kPlayer, id, kCrosswordType);
    network->holdReplyTo("createGameState");
    save(playOf(id, "local"));
    network->release();

    EXPECT_EQ(await(creating).state, QStringList{"local"});
    EXPECT_EQ(marked(), QStringList{id});
}

TEST_F(PlaySynchronisationTest, LateAnswersDoNotBringDeletedPlaysBack) {
    const auto deleteDuring = [&](const char* operation, const auto& work) {
        network->holdReplyTo(operation);
        await(crosswords->clearCrosswordStates());
        network->release();
        await(work);
        EXPECT_FALSE(database->loadCrosswordState(id)) << operation;
    };
    saveKnown("local");
    deleteDuring("updateGameState", sync());
    deleteDuring("findGameState", fetch(id));
    deleteDuring("createGameState", crosswords->createCrosswordState(kPlayer, id, kCrosswordType));
}

TEST_F(PlaySynchronisationTest, OneUnreadableServerDateHoldsUpOnlyItsOwnPlay) {
    CrosswordState stuck = putOnServer(playOf(id, "server", "yesterday"));
    stuck.state = {"local"};
    stuck.updateDate = kLate;
    save(stuck);
    save(playOf(puzzleId(1), "other"));

    await(sync());
    EXPECT_EQ(await(fetch(id)).value().state, stuck.state);
    EXPECT_EQ(marked(), QStringList{id});
    EXPECT_EQ(serverCells(puzzleId(1)), QStringList{"other"});
}

TEST_F(PlaySynchronisationTest, MalformedAnswersNeverReplaceAMarkedPlay) {
    save(playOf(id, "local"));
    const QString broken = QString(R"({"gameDataID": "%1", "state": 1})").arg(id);
    const QString started = R"({"ID": "1", "status": "started"})";
    const std::pair<QString, QString> foundAndUpdated[] = {
        {"{}", "null"}, {broken, "null"}, {started, "null"}, {started, "{}"}, {started, broken}};
    for (const auto& [found, updated] : foundAndUpdated) {
        SCOPED_TRACE(qPrintable(found + updated));
        server.answerWith("/games", 200,
                          QString(R"({"data": {"findGameState": [%1], "updateGameState": %2}})")
                              .arg(found, updated));
        await(sync());
        EXPECT_EQ(await(fetch(id)).value().state, QStringList{"local"});
        EXPECT_EQ(marked(), QStringList{id});
    }
}

}  // namespace
}  // namespace puzzlehall
