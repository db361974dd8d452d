/*
 * Checks how a play travels between the device and the server. Saving stores a play and marks its
 * puzzle; a push looks up each marked play with findGameState, creates it if the server has none,
 * and sends it with updateGameState. The mark goes once the server has accepted the play, and a
 * fetch settles which of two copies counts. The tests replace or lose the server's answers to one
 * operation, or hold a reply in the network while something else happens, and then compare the
 * server's cells, the stored cells and the marks.
 */
#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

using test_support::ExampleServer;

class PlaySynchronisationTest : public OnlineRepositoryTest {
protected:
    void save(const CrosswordState& play) { await(crosswords->saveCrosswordState(play)); }
    // Hands back the future, as fetch() does, so that a test can hold a reply or start other work
    // before it awaits the result.
    Future<void> sync() { return crosswords->syncCrosswordStates(kPlayer); }

    Future<std::optional<CrosswordState>> fetch(const QString& puzzle) {
        return crosswords->getCrosswordState(puzzle, kCrosswordType, kPlayer);
    }

    /// Saves a play that the server has an older copy of.
    CrosswordState saveKnown(const QString& cell) {
        // The play keeps the ID that the server gave it and the date of the server's copy. Copies
        // with equal dates are decided for the local one, so a push of this play goes through.
        CrosswordState play = putOnServer(playOf(id, "old"));
        play.state = {cell};
        save(play);
        return play;
    }

    /// The requests for this operation, about this puzzle when one is named. The example server
    /// forgives a second creation of a play, which the content API does not.
    QList<ExampleServer::Request> requestsFor(const QString& operation,
                                              const QString& puzzle = {}) {
        // Looks only at request bodies, so it finds mutations; queries carry their document in the
        // URL. An empty puzzle matches any body, and the list covers earlier rounds of a loop as
        // well.
        QList<ExampleServer::Request> found = server.requests("/games");
        found.removeIf([&](const ExampleServer::Request& request) {
            return !request.body.contains(operation) || !request.body.contains(puzzle);
        });
        return found;
    }

    const QString id = puzzleId();
};

TEST_F(PlaySynchronisationTest, TheBetterCopyWinsBothWhenFetchingAndWhenPushing) {
    // A local date of std::nullopt is a play without a date, and localHasId says whether the play
    // carries the ID of the server's copy.
    struct Case {
        const char* name;
        QString serverStatus;
        QString serverDate;
        QString localStatus;
        std::optional<QString> localDate;
        bool localHasId;
        bool serverWins;
    };
    // The rows follow the order of the rules. A server copy that is only started loses, even to a
    // play without date or ID. Next, a local play lacking either one loses, even when completed.
    // After that a completed local play wins over a later server date, and finally the later date
    // wins, with a tie going to the local copy.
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
        // A new puzzle for each row keeps the plays and marks of earlier rows out of the
        // comparison.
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
        // When the server's copy wins a fetch, nothing is left to push and the mark goes; a
        // winning local copy keeps it.
        EXPECT_EQ(marked().contains(play.gameDataID), !test.serverWins);

        // Drops what the fetch has stored, so that the push judges the same local copy again.
        await(crosswords->clearCrosswordStates());
        save(play);
        await(sync());
        EXPECT_EQ(serverCells(play.gameDataID), winner);
        // The reverse of the mark after a fetch: a push that sent the local copy is done, while
        // one that found a better server copy sends nothing and leaves the mark to the next fetch.
        EXPECT_EQ(marked().contains(play.gameDataID), test.serverWins);
    }
}

TEST_F(PlaySynchronisationTest, APlayMadeOfflineSurvivesARestartAndReachesTheServerIntact) {
    // Cells with text that looks like a null field, quotes, a backslash, an accent and a line
    // break would be damaged by careless encoding on the way to the box or the server.
    CrosswordState play = playOf(id, "gameData:null");
    play.state << R"("key": \)" << "É\n";
    server.stop();
    save(play);
    // Fails for want of a server; the play must stay marked for the push after the restart.
    await(sync());
    stopRepositories();

    server.start();
    startRepositories(network);
    // The new repositories have to be given a token again, since plays stay on the device without
    // one.
    crosswords->jwtToken = test_support::ExampleServer::tokenFor(kPlayer);
    await(sync());
    EXPECT_EQ(serverCells(id), play.state);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AScreenThatNeverLearnsThePlaysIdStillGetsEverySavePushed) {
    save(playOf(id, "first"));
    await(sync());
    // This play comes without the ID that the first push obtained. If the save wiped the stored
    // ID, the play would count as one without an ID and could lose to the server's copy.
    save(playOf(id, "second", kLate));
    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"second"});
}

TEST_F(PlaySynchronisationTest, PushesThatOverlapCreateANewPlayOnce) {
    // The first push has heard that the server does not know the play. The second then gets as far
    // as creating it, or finishes.
    int age = 0;
    for (const bool secondFinishes : {false, true}) {
        SCOPED_TRACE(secondFinishes ? "second push finished" : "creation under way");
        const QString puzzle = puzzleId(age++);
        save(playOf(puzzle, "new"));
        const Future<void> first = sync();
        // From here the first push waits with an answer that says the server has no play, an
        // answer that is out of date by the time it is released.
        network->holdReplyTo("findGameState");
        const Future<void> second = sync();
        if (secondFinishes) {
            // The second push creates and sends the play; the first then has to notice the ID that
            // has since been stored instead of trusting its old look-up.
            await(second);
            network->release();
        } else {
            // Now the second push waits for its creation to be answered. settle() gives the first
            // one time to act on its look-up, and it has to join or await the creation under way.
            network->holdReplyTo("createGameState");
            network->release();
            settle();
            network->release();
        }
        await(first);
        await(second);
        // The count is the real test here, because the cells would look right even after two
        // creations.
        EXPECT_EQ(requestsFor("createGameState", puzzle).size(), 1);
        EXPECT_EQ(serverCells(puzzle), QStringList{"new"});
        EXPECT_TRUE(marked().isEmpty());
    }
}

TEST_F(PlaySynchronisationTest, APlayWhoseCreationLostItsAnswerIsCreatedOnce) {
    // The server has made the play, but the push does not know; the next look-up then fails.
    struct Case {
        const char* name;
        int status;  ///< 0: the connection closes without an answer.
        QString body;
    };
    const Case cases[] = {
        {"no answer", 0, ""},
        {"an error page", 502, "<!DOCTYPE html><h1>Error 502</h1>"},
        {"an error answer", 500, R"({"errors": [{"message": "Internal error"}]})"},
        {"an unreadable answer", 200, R"({"data": )"},
        {"a gateway's error", 502, R"({"message": "Internal server error"})"},
        {"an empty error answer", 503, "{}"},
        {"a limit's refusal", 429, R"({"error": "Too many requests"})"},
        {"an answer without the field asked for", 200, R"({"data": {}})"},
    };
    int age = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString puzzle = puzzleId(age++);
        save(playOf(puzzle, "new"));
        // The server carries out the creation and only the reply is lost, so the device has no ID
        // but must remember that it tried.
        server.loseAnswersTo("/games", "createGameState");
        await(sync());
        // Exactly one mark also shows that the plays of earlier rounds were completed.
        EXPECT_EQ(marked(), QStringList{puzzle});

        if (test.status == 0) {
            server.loseAnswersTo("/games", "findGameState");
        } else {
            // None of these replies says that the server has no play, so the push may not create
            // it again and has to wait for a look-up that works.
            server.answerWith("/games", test.status, test.body, "findGameState");
        }
        await(sync());
        EXPECT_EQ(requestsFor("createGameState", puzzle).size(), 1);
        EXPECT_EQ(marked(), QStringList{puzzle});

        server.answerNormally("/games");
        // The look-up now finds the play made in the first push, which only needs its update.
        await(sync());
        EXPECT_EQ(requestsFor("createGameState", puzzle).size(), 1);
        EXPECT_EQ(serverCells(puzzle), QStringList{"new"});
        EXPECT_TRUE(marked().isEmpty());
    }
}

TEST_F(PlaySynchronisationTest, OnlyAnAnswerThatListsNoPlayMeansTheServerHasNone) {
    struct Case {
        const char* name;
        int status;
        QString reply;
        bool created;
    };
    // Only a null or empty list, under a 2xx status and without errors, permits a creation. An
    // absent field does not count as an empty list, and an errors entry counts even without a
    // message, although CapiRequest otherwise gives the data in such a case.
    const Case cases[] = {
        {"a null list", 200, R"({"data": {"findGameState": null}})", true},
        {"an empty list", 200, R"({"data": {"findGameState": []}})", true},
        {"no list", 200, R"({"data": {}})", false},
        {"no data", 200, R"({"data": null})", false},
        {"a null list with an error status", 503, R"({"data": {"findGameState": null}})", false},
        {"an error answer", 200,
         R"({"errors": [{"message": "Internal error"}], "data": {"findGameState": null}})", false},
        {"errors without messages", 200, R"({"errors": [{}], "data": {"findGameState": null}})",
         false},
    };
    int age = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString puzzle = puzzleId(age++);
        CrosswordState play = playOf(puzzle, "A");
        // A second cell and a playing time show that the whole play arrives, not just the record
        // that the creation makes.
        play.state << "B";
        play.timeSpent = 42;
        save(play);
        server.answerWith("/games", test.status, test.reply, "findGameState");
        await(sync());
        server.answerNormally("/games");

        EXPECT_EQ(requestsFor("createGameState", puzzle).size(), test.created ? 1 : 0);
        EXPECT_EQ(marked().contains(puzzle), !test.created);
        if (test.created) {
            EXPECT_EQ(serverCells(puzzle), play.state);
            EXPECT_EQ(await(fetch(puzzle)).value().timeSpent, 42);
        }
        // Plays that were not created are still marked and would be pushed along in the next
        // round.
        await(crosswords->clearCrosswordStates());
    }
}

TEST_F(PlaySynchronisationTest, APushGoesOnlyOverThePlayThatItAskedFor) {
    struct Case {
        const char* name;
        QString found;
        QString created;
    };
    const QString other = QString(R"({"ID": "9", "gameDataID": "%1", "status": "started", )"
                                  R"("type": "crossword", "state": []})")
                              .arg(puzzleId(1));
    const QString nameless =
        R"({"ID": "9", "status": "started", "type": "crossword", "state": []})";
    // With nothing found the push goes on to a creation, so the last two rows test the answer to
    // that; the first two test the look-up itself.
    const Case cases[] = {
        {"found another puzzle's play", other, "null"},
        {"found a play of no puzzle", nameless, "null"},
        {"created another puzzle's play", "", other},
        {"created a play of no puzzle", "", nameless},
    };
    // An update would be accepted if it were sent, so a push that took the wrong play would lose
    // its mark and be noticed.
    const QString accepted =
        QString(R"({"ID": "9", "gameDataID": "%1", "status": "in-progress"})").arg(id);
    save(playOf(id, "local"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.answerWith("/games", 200,
                          QString(R"({"data": {"findGameState": [%1], "createGameState": %2, )"
                                  R"("updateGameState": %3}})")
                              .arg(test.found, test.created, accepted));
        await(sync());
        EXPECT_TRUE(requestsFor("updateGameState").isEmpty());
        EXPECT_EQ(storedCells(id), QStringList{"local"});
        // The ID "9" must not be adopted either, or every later push would go to the other play.
        EXPECT_EQ(database->loadCrosswordState(id).value()["ID"].asText(), "");
        EXPECT_EQ(marked(), QStringList{id});
    }
}

TEST_F(PlaySynchronisationTest, AnAnswerAboutAnotherPlayIsNotStored) {
    const QString own = saveKnown("local").ID;
    const QString answer = R"({"data": {"updateGameState": {"ID": "%1", "gameDataID": "%2", )"
                           R"("userID": "%3", "status": "in-progress", "timeSpent": 0, )"
                           R"("type": "crossword", "state": ["server"]}}})";
    struct Case {
        const char* name;
        QString ID;
        QString gameDataID;
        QString userID;
    };
    // Each row spoils one of the three things that identify a play: its own ID, its puzzle or its
    // player. All have to agree before an answer is stored.
    const Case cases[] = {
        {"another play's id", "someone-elses-play", id, kPlayer},
        {"no id", "", id, kPlayer},
        {"another player's play", own, id, "someone-else"},
        {"a play of no player", own, id, ""},
        {"another puzzle's play", own, puzzleId(1), kPlayer},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.answerWith("/games", 200, answer.arg(test.ID, test.gameDataID, test.userID),
                          "updateGameState");
        await(sync());
        // The number of updates has to grow by one in each round, for instance to 3 after the
        // third row. This proves that the update was sent and that its answer was what the push
        // turned down.
        EXPECT_EQ(requestsFor("updateGameState").size(), &test - cases + 1);
        EXPECT_EQ(storedCells(id), QStringList{"local"});
        const ValueMap stored = database->loadCrosswordState(id).value();
        EXPECT_EQ(stored["ID"].asText(), own);
        EXPECT_EQ(stored["userID"].asText(), kPlayer);
        EXPECT_EQ(marked(), QStringList{id});
    }
    // The refused answers did not harm the stored play, so an ordinary push still completes it.
    server.answerNormally("/games");
    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"local"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AnotherPlayersPlayOfThePuzzleIsNeverTakenForThisOne) {
    const auto theirs = [&](const char* status) {
        return QString(R"({"ID": "9", "gameDataID": "%1", "userID": "someone-else", )"
                       R"("type": "crossword", "status": "%2", "updateDate": "%3", )"
                       R"("state": ["theirs"]})")
            .arg(id, status, kLate);
    };
    save(playOf(id, "local"));
    // By status and date alone this copy would have a claim to win the fetch; the different userID
    // has to rule it out first.
    server.answerWith(
        "/games", 200,
        QString(R"({"data": {"findGameState": [%1]}})").arg(theirs(kStatusInProgress)));
    EXPECT_EQ(await(fetch(id)).value().state, QStringList{"local"});

    save(playOf(id, "local"));
    // A copy that is only started loses to the local one, which would lead straight to an update
    // of the other player's play.
    server.answerWith("/games", 200,
                      QString(R"({"data": {"findGameState": [%1], "updateGameState": %1}})")
                          .arg(theirs(kStatusStarted)));
    await(sync());
    EXPECT_TRUE(requestsFor("updateGameState").isEmpty());
    EXPECT_EQ(storedCells(id), QStringList{"local"});
    EXPECT_EQ(marked(), QStringList{id});

    // Clears the local play so that the creation below cannot simply return it.
    await(crosswords->clearCrosswordStates());
    server.answerWith("/games", 200,
                      QString(R"({"data": {"createGameState": %1}})").arg(theirs(kStatusStarted)));
    const CrosswordState created =
        await(crosswords->createCrosswordState(kPlayer, id, kCrosswordType));
    EXPECT_EQ(created.userID, kPlayer);
    // The answer to the creation is discarded, and the player gets a play of their own that has no
    // server ID yet.
    EXPECT_EQ(created.ID, "");
}

TEST_F(PlaySynchronisationTest, TheIdOfACreationIsKeptWhateverBecomesOfTheFirstPush) {
    // The creation is answered, the update that follows is not: the server has done it and the
    // answer is lost, or it has refused it. At the next launch the player types offline. When the
    // network is back, the play is fetched, and then a look-up lists nothing, as from a server
    // that has lost the play.
    int age = 0;
    for (const bool updated : {true, false}) {
        SCOPED_TRACE(updated ? "update done, answer lost" : "update refused");
        const QString puzzle = puzzleId(age++);
        save(playOf(puzzle, "A"));
        if (updated) {
            server.loseAnswersTo("/games", "updateGameState");
        } else {
            server.answerWith("/games", 503, "{}", "updateGameState");
        }
        await(sync());
        // Taken from the server's side, since the device is what is being tested.
        const QString serverId = serverPlay(puzzle)["ID"].toString();
        ASSERT_FALSE(serverId.isEmpty());

        relaunch();
        // The ID has to be stored as soon as the creation is answered; had it waited for the
        // update, it would be lost here.
        EXPECT_EQ(database->loadCrosswordState(puzzle).value()["ID"].asText(), serverId);
        server.stop();
        CrosswordState play = await(fetch(puzzle)).value();
        // Starts from the fetched play, as a screen would, so the ID travels along with the new
        // cell.
        play.state = {"Q"};
        play.updateDate = kLate;
        save(play);
        await(sync());

        server.start();
        EXPECT_EQ(await(fetch(puzzle)).value().state, QStringList{"Q"});
        server.answerWith("/games", 200, R"({"data": {"findGameState": []}})", "findGameState");
        await(sync());
        server.answerNormally("/games");
        // A play that holds an ID has been created before, so an empty look-up must not lead to
        // another creation.
        EXPECT_TRUE(requestsFor("createGameState").isEmpty());
        await(sync());
        // Looks the play up by its ID, to be sure that the first creation received the cell and
        // not some second copy.
        EXPECT_EQ(serverPlay(puzzle, serverId)["state"].toVariant().toStringList(),
                  QStringList{"Q"});
        EXPECT_TRUE(marked().isEmpty());
    }
}

TEST_F(PlaySynchronisationTest, OfTwoCopiesOnTheServerThePlayUsesTheOneWhoseIdItHolds) {
    putOnServer(playOf(id, "first", kLate));
    // The second argument puts another copy beside the first. Both have the same date, so nothing
    // but the ID can choose between them.
    const CrosswordState second = putOnServer(playOf(id, "second", kLate), true);
    CrosswordState play = second;
    play.state = {"local"};
    play.updateDate = kEarly;
    save(play);
    // The server wins by its later date, and it must be the copy with the play's ID that wins, not
    // the first in the list.
    EXPECT_EQ(await(fetch(id)).value().state, QStringList{"second"});

    play.state = {"later"};
    play.updateDate = "2024-03-05T12:00:00Z";
    save(play);
    await(sync());
    EXPECT_EQ(database->loadCrosswordState(id).value()["ID"].asText(), second.ID);
    EXPECT_EQ(serverPlay(id, second.ID)["state"].toVariant().toStringList(), play.state);
    // Without an ID serverCells() reads the first copy, which the push must have left alone.
    EXPECT_EQ(serverCells(id), QStringList{"first"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AnAnswerThatIsNoCrosswordPlayOfTheAskedTypeIsNoAnswer) {
    const QString own = saveKnown("local").ID;
    // The late date gives this answer the better claim, so only its kind, state or type can be the
    // reason for turning it down.
    const QString play = R"({"ID": "%1", "gameDataID": "%2", "userID": "%3", "mode": "expert", )"
                         R"("status": "in-progress", "timeSpent": 9, "updateDate": "%4", %5})";
    struct Case {
        const char* name;
        QString fields;
    };
    const Case cases[] = {
        {"another kind of play", R"("__typename": "WordSearchState", "type": "crossword")"},
        {"a crossword play without its state", R"("type": "crossword", "revealedTiles": [])"},
        {"a null state", R"("type": "crossword", "state": null)"},
        {"a play of another type", R"("type": "quickcross", "state": ["server"])"},
        {"a play of no type", R"("state": ["server"])"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The same answer is tried twice, as the result of a look-up during a fetch and as the
        // reply to the update during a push, because each path could store it.
        const QString answer = play.arg(own, id, kPlayer, kLate, test.fields);
        server.answerWith("/games", 200,
                          QString(R"({"data": {"findGameState": [%1]}})").arg(answer),
                          "findGameState");
        EXPECT_EQ(await(fetch(id)).value().state, QStringList{"local"});
        server.answerWith("/games", 200,
                          QString(R"({"data": {"updateGameState": %1}})").arg(answer),
                          "updateGameState");
        await(sync());
        const ValueMap stored = database->loadCrosswordState(id).value();
        EXPECT_EQ(stored["state"].textListOrEmpty(), QStringList{"local"});
        EXPECT_EQ(stored["type"].asText(), kCrosswordType);
        EXPECT_EQ(marked(), QStringList{id});
    }
    server.answerNormally("/games");
    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"local"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AQuickCrossBegunOfflineReachesThePlayOfItsPuzzleType) {
    // Such a play calls itself a crossword; the server gives it the type of its puzzle.
    const QString quick = server.puzzle(kQuickCrossType)["id"].toString();
    // Fetching the puzzle also stores it. The play alone gives no hint that it belongs to a quick
    // cross.
    ASSERT_TRUE(await(crosswords->getCrossword(quick)));
    save(playOf(quick, "Q"));
    await(sync());
    EXPECT_EQ(serverCells(quick), QStringList{"Q"});
    // After the push the stored play has taken over the type given by the server.
    EXPECT_EQ(database->loadCrosswordState(quick).value()["type"].asText(), kQuickCrossType);
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, ASaveMadeDuringAPushIsKeptAndPushedNext) {
    int age = 0;
    // Interrupts the push at each of its three requests in turn. Whichever reply arrives late, it
    // describes the first play and must replace neither the second save nor its mark.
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

        // Succeeds only if the interrupted push left the mark in place.
        await(sync());
        EXPECT_EQ(serverCells(puzzle), QStringList{"second"});
    }
}

TEST_F(PlaySynchronisationTest, APushThatOverwritesANewerOneIsMadeGood) {
    CrosswordState play = saveKnown("first");
    const Future<void> slow = sync();
    // The slow push has read the play with "first" and is stopped before it can send it, so the
    // newer push overtakes it.
    network->holdReplyTo("findGameState");
    play.state = {"second"};
    play.updateDate = kLate;
    save(play);
    await(sync());
    network->release();
    await(slow);

    // The slow push may have put "first" back on the server. It has to leave the play marked in
    // that case, or this push would have nothing to send.
    await(sync());
    EXPECT_EQ(serverCells(id), QStringList{"second"});
    EXPECT_TRUE(marked().isEmpty());
}

TEST_F(PlaySynchronisationTest, AFetchJudgesByWhatIsStoredWhenItsAnswerArrives) {
    CrosswordState play = putOnServer(playOf(id, "server"));
    const auto fetching = fetch(id);
    network->holdReplyTo("findGameState");
    // Saved after the fetch began. Judged by what was stored at the start, the server's copy would
    // win and this cell would be lost.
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

    // The caller gets the saved play too, so a screen does not go on with the empty one from the
    // server.
    EXPECT_EQ(await(creating).state, QStringList{"local"});
    EXPECT_EQ(marked(), QStringList{id});
}

TEST_F(PlaySynchronisationTest, LateAnswersDoNotBringDeletedPlaysBack) {
    // The work has already been started when it is passed in, so the hold catches its reply and
    // the deletion falls between request and answer.
    const auto deleteDuring = [&](const char* operation, const auto& work) {
        network->holdReplyTo(operation);
        await(crosswords->clearCrosswordStates());
        network->release();
        await(work);
        EXPECT_FALSE(database->loadCrosswordState(id)) << operation;
    };
    // Only the push needs a stored play; the fetch and the creation begin after it was deleted and
    // could bring it back from their answers.
    saveKnown("local");
    deleteDuring("updateGameState", sync());
    deleteDuring("findGameState", fetch(id));
    deleteDuring("createGameState", crosswords->createCrosswordState(kPlayer, id, kCrosswordType));
}

TEST_F(PlaySynchronisationTest, OneUnreadableServerDateHoldsUpOnlyItsOwnPlay) {
    // The play has an ID and a date and is not completed, so the decision comes down to comparing
    // dates, which "yesterday" does not allow.
    CrosswordState stuck = putOnServer(playOf(id, "server", "yesterday"));
    stuck.state = {"local"};
    stuck.updateDate = kLate;
    save(stuck);
    save(playOf(puzzleId(1), "other"));

    await(sync());
    EXPECT_EQ(await(fetch(id)).value().state, stuck.state);
    // Neither copy can be called better, so the local one is shown and stays marked, while the
    // other play goes through in the same push.
    EXPECT_EQ(marked(), QStringList{id});
    EXPECT_EQ(serverCells(puzzleId(1)), QStringList{"other"});
}

TEST_F(PlaySynchronisationTest, AnUnreadableServerDateIsReportedOnceForEachPlayAndLaunch) {
    const QStringList stuck{id, puzzleId(1)};
    for (const QString& puzzle : stuck) {
        CrosswordState play = putOnServer(playOf(puzzle, "server", "yesterday"));
        play.state = {"local"};
        play.updateDate = kLate;
        save(play);
    }
    const auto launch = [&](bool reporting) {
        stopRepositories();
        // Changed while the repositories are stopped, so that the next start already finds the new
        // setting.
        configuration->model.featureFlags["reporting"] = reporting;
        startRepositories(network);
        crosswords->jwtToken = ExampleServer::tokenFor(kPlayer);
        // Two pushes meet the bad date in each launch, but just the first may report it.
        await(sync());
        await(sync());
        settle();
        return host.arguments("sdk/crashReports", "log").size();
    };
    EXPECT_EQ(launch(false), 0);
    // The log keeps growing: two plays give 2 lines in the first reporting launch and 4 in total
    // after the second. The launch without reporting adds none.
    EXPECT_EQ(launch(true), 2);
    EXPECT_EQ(launch(true), 4);
    const toolkit::ValueList lines = host.arguments("sdk/crashReports", "log");
    // A total of 4 could also come from one play reported too often, so the lines are counted for
    // each puzzle.
    for (const QString& puzzle : stuck) {
        EXPECT_EQ(std::ranges::count_if(
                      lines, [&](const Value& line) { return line.asText().contains(puzzle); }),
                  2)
            << puzzle.toStdString();
    }
    EXPECT_THAT(marked(), testing::UnorderedElementsAreArray(stuck));
}

TEST_F(PlaySynchronisationTest, MalformedAnswersNeverReplaceAMarkedPlay) {
    save(playOf(id, "local"));
    const QString broken = QString(R"({"gameDataID": "%1", "state": 1})").arg(id);
    const QString started = R"({"ID": "1", "status": "started"})";
    // The pairs range from a look-up without any fields, or with a number for the state, to a
    // usable status followed by an empty or broken update.
    const std::pair<QString, QString> foundAndUpdated[] = {
        {"{}", "null"}, {broken, "null"}, {started, "null"}, {started, "{}"}, {started, broken}};
    for (const auto& [found, updated] : foundAndUpdated) {
        SCOPED_TRACE(qPrintable(found + updated));
        server.answerWith("/games", 200,
                          QString(R"({"data": {"findGameState": [%1], "updateGameState": %2}})")
                              .arg(found, updated));
        // The play was saved once before the loop, so its cells and its mark have to outlast both
        // a push and a fetch in all five rounds.
        await(sync());
        EXPECT_EQ(await(fetch(id)).value().state, QStringList{"local"});
        EXPECT_EQ(marked(), QStringList{id});
    }
}

}  // namespace
}  // namespace puzzlehall
