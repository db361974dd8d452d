/*
 * Checks what the games API puts on the wire and how it passes on a refusal. Each test calls the
 * API against the example server and then reads the last request recorded for "/games". Queries go
 * out as GET with the document in the URL, mutations as POST with it in the body.
 */
#include "puzzlehall/data/network/capi_games_api.h"

#include "tests/puzzlehall/support/repository_test.h"

namespace puzzlehall {
namespace {

using test_support::ExampleServer;
using CapiGamesApiTest = OnlineRepositoryTest;

TEST_F(CapiGamesApiTest, AQueryIsAGetWithoutTheToken) {
    EXPECT_EQ(await(make<CapiGamesApi>()->loadCrosswords("crossword", 8, 1, true)).size(), 8);

    const ExampleServer::Request request = server.requests("/games").last();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.query["siteCode"].toString(), "PLRG");
    // The document is compared to the last space, so a change in the query builder's layout shows
    // here too.
    EXPECT_EQ(
        request.query["query"].toString(),
        R"( { findGameData(type: "crossword", pages: {perPage: 8, pageNum: 1}) { id date type)"
        " ... on CrosswordData { title author editor acrossClue downClue copyright height"
        " width layout solution } } } ");
    EXPECT_EQ(request.headers["content-type"].toString(), "application/graphql");
    EXPECT_EQ(request.headers["x-sitecode"].toString(), "PLRG");
    EXPECT_FALSE(request.headers.contains("jwt-token"));
}

TEST_F(CapiGamesApiTest, AMutationIsAPostWithTheTokenToTheChosenHost) {
    const QString token = ExampleServer::tokenFor(kPlayer);
    EXPECT_TRUE(await(make<CapiGamesApi>()->createCrosswordState(puzzleId(), "crossword", token,
                                                                 kPlayer, false)));

    const ExampleServer::Request request = server.requests("/games").last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(
        request.body.startsWith(R"( mutation { createGameState(userID: "ann", gameDataID:)"));
    // The final argument, false, chooses the staging host; the Host header is what tells the two
    // environments apart.
    EXPECT_EQ(request.headers["host"].toString(), settings().contentApiStaging.authority());
    EXPECT_EQ(request.headers["content-type"].toString(), "application/graphql; charset=utf-8");
    EXPECT_EQ(request.headers["jwt-token"].toString(), token);
}

TEST_F(CapiGamesApiTest, AHostileIdStaysOneArgument) {
    // Unescaped, the quote and bracket would end the argument and add a second field "b". The
    // plus, ampersand, percent and hash signs try the URL encoding, and "%1" would be filled in by
    // a later QString::arg().
    const QString id = "a\") { id } b: gameData(id: \"\n\\ + &x=%41 %1 é#";
    EXPECT_EQ(await(make<CapiGamesApi>()->loadCrossword(id, true)), std::nullopt);
    EXPECT_TRUE(server.requests("/games").last().query["query"].toString().contains(
        QString::fromUtf8(toolkit::toJson(id))));
}

TEST_F(CapiGamesApiTest, IosSendsItsOwnKeyAndHearsTheServersRefusal) {
    // Set before the API is made, so that it is built for this platform.
    locate<Environment>()->platform = TargetPlatform::Ios;
    const auto api = make<CapiGamesApi>();

    EXPECT_THROW(await(api->loadCrossword(puzzleId(), true)), CapiException);
    EXPECT_EQ(server.requests("/games").last().headers["x-api-key"].toString(), "ios-key");
    // loadCrosswordState() turns a failure into "no play", while findCrosswordState() lets it
    // through. A caller that creates a play when none is found needs the second, or a refusal
    // would look like an empty answer.
    EXPECT_EQ(await(api->loadCrosswordState(puzzleId(), "crossword", "t", kPlayer, true)),
              std::nullopt);
    EXPECT_THROW(await(api->findCrosswordState(puzzleId(), "crossword", "t", kPlayer, true)),
                 CapiException);
}

}  // namespace
}  // namespace puzzlehall
