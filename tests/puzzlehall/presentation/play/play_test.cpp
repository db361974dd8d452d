/*
 * Prepares what the play tests run on: an HTTP responder acting as the content API, a host that
 * answers with a one-cell grid, and a navigator with the real routes. SetUp() installs the
 * responder and the grid before start(), so they are in place for whatever starting asks for.
 * load() opens a screen, and play() adds the host messages that set it going. Helpers that trigger
 * asynchronous work settle it before they return, so a test can check results at once.
 */
#include "tests/puzzlehall/presentation/play/play_test.h"

#include "puzzlehall/data/repository/crossword_repository.h"
#include "puzzlehall/presentation/shared/message_screen.h"
#include "puzzlehall/router/app_router.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

// The parameters are taken by value because the coroutine may stay suspended on a pending answer,
// when references to the caller's objects could have ended.
Future<toolkit::HttpResponse> dataAnswer(QString field, Future<Value> value) {
    const ValueMap data{{field, co_await value}};
    co_return {200, "application/json", toolkit::toJson(ValueMap{{"data", data}})};
}

Value puzzleNamedIn(const QString& query) {
    for (const QString id : {"p1", "p2", "quick"}) {
        // The quotes belong to the match, so an ID counts only as a complete quoted text in the
        // query.
        if (query.contains('"' + id + '"')) {
            return ValueMap{{"id", id},
                            {"type", id == "quick" ? kQuickCrossType : kCrosswordType},
                            {"title", "Whodunit"},
                            {"author", "Ann"},
                            {"date", "2024-03-05"}};
        }
    }
    return nullptr;
}

/// The real routes, with an empty page for the home screen.
toolkit::Route routeFor(const toolkit::RouteSettings& request) {
    if (request.name == "/") {
        return toolkit::Route::page(make<MessageScreen>(""), request.name);
    }
    return AppRouter::generate(request);
}

}  // namespace

void PlayTest::SetUp() {
    http->responder = [this](const toolkit::HttpRequest& request) {
        // Address and body are joined so that a query is found in either. Decoding turns %22 back
        // into the quotes that puzzleNamedIn() looks for.
        const QString query = QUrl::fromPercentEncoding(request.url.toEncoded()) + request.body;
        if (query.contains("gameStats")) {
            // Read from the fixture at each request, so statistics set after SetUp() still take
            // effect.
            return dataAnswer("gameStats", statistics);
        }
        // Requests about plays are told apart before the ID search and get null, so an ID quoted
        // in one cannot bring back a puzzle instead.
        return dataAnswer("gameData",
                          resolved(query.contains("GameState") ? Value() : puzzleNamedIn(query)));
    };
    setGrid("A");
    start();
    navigator = make<toolkit::Navigator>(
        routeFor,
        std::vector<std::shared_ptr<toolkit::NavigatorObserver>>{locate<toolkit::RouteObserver>()},
        [] { ADD_FAILURE() << "The module was closed"; });
    open<MessageScreen>("/");
}

PuzzleScreenVM& PlayTest::load(const QString& id) {
    PuzzleScreenVM& viewModel = *open<CrosswordPuzzleScreen>("/crossword/puzzle", id).viewModel();
    waitForLoad(viewModel);
    takeSent();
    return viewModel;
}

PuzzleScreenVM& PlayTest::play(const QString& id) {
    PuzzleScreenVM& viewModel = load(id);
    fromHost("dismissPrerollAdBanner");
    fromHost("start");
    return viewModel;
}

void PlayTest::waitForLoad(const PuzzleScreenVM& viewModel) {
    settle();
    // ASSERT_TRUE leaves only this helper, and needs it to return void. After a timeout the
    // calling test goes on, with the failure recorded.
    ASSERT_TRUE(eventually([&] { return !viewModel.isBusy(); }));
    settle();
}

toolkit::Answer PlayTest::fromHost(const QString& method, const Value& argument) {
    const toolkit::Answer answer = await(host.call("crossword", method, argument));
    settle();
    return answer;
}

QStringList PlayTest::takeSent() {
    // Settling first brings calls that are still on their way into this list and not the next one.
    // Other channels keep their records, so device calls can be counted over a whole test.
    settle();
    const QStringList sent = host.methods("crossword");
    std::erase_if(host.calls, [](const auto& call) { return call.channel == "crossword"; });
    return sent;
}

void PlayTest::setGrid(const QString& cell, const QString& id) {
    host.answer("crossword", "gameState",
                ValueMap{{"gameDataID", id},
                         {"state", QStringList{cell}},
                         {"startDate", "2024-03-05T12:00:00Z"},
                         {"stats", ValueMap{{"completionPct", 50}, {"moves", 7}}}});
}

void PlayTest::becomeRegistered() {
    signInOnHost();
    await(host.call("account", "authenticationDidChange"));
    settle();
}

void PlayTest::setStatistics(int totalSolved, int fastestTime, int currentStreak) {
    statistics = resolved<Value>(ValueMap{{"totalSolved", totalSolved},
                                          {"solveRate", 50},
                                          {"fastestTime", fastestTime},
                                          {"averageTime", 100},
                                          {"currentStreak", currentStreak},
                                          {"longestStreak", 9}});
}

void PlayTest::goBack() {
    await(navigator->maybePop());
    settle();
}

CrosswordState PlayTest::stored(const QString& id) {
    // Goes through the repository and not the view model, so it shows what was saved. The type is
    // fixed, so this is for crossword plays.
    return await(locate<CrosswordRepository>()->getCrosswordState(id, kCrosswordType, "")).value();
}

}  // namespace puzzlehall
