/*
 * Turns puzzle, play and statistics calls into GraphQL documents and hands each to a fresh
 * `CapiRequest`. A public method fills an `Operation` with a field name, ready-made argument texts
 * and a selection; `request` pastes these into the document template, picks the host and adds the
 * key read at construction. The same field name later picks the result out of the reply. Queries
 * leave as GET and mutations as POST. Apart from the client and the key, both set in the
 * constructor, the object holds no state, so no call depends on an earlier one.
 */
#include "puzzlehall/data/network/capi_games_api.h"

#include "puzzlehall/data/network/graphql_text.h"
#include "puzzlehall/domain/services/secrets_service.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/utils/formatting.h"

namespace puzzlehall {
namespace {

// The inline fragment applies only to an object of type CrosswordData; for another type the reply
// holds just id, date and type.
constexpr auto kPuzzleFields = R"(id date type
    ... on CrosswordData {
        title author editor acrossClue downClue copyright height width layout solution
    })";

// `findCrosswordState` compares "ID" with its `serverId`, so that field has to stay in this
// selection, spelled in capitals.
constexpr auto kStateFields = R"(completeDate gameDataID ID mode startDate status timeSpent type
    updateDate userID
    ... on CrosswordState {
        state revealedTiles
        stats { completionPct letterRevealsUsed wordRevealsUsed puzzleRevealsUsed showMistakes moves }
    })";

constexpr auto kStatisticsFields =
    "totalSolved solveRate fastestTime averageTime currentStreak longestStreak createDate";

// `request` fills the places in order: keyword, field, arguments, selection. An empty keyword
// leaves a document that starts with a brace, which GraphQL reads as a query.
constexpr auto kDocument = R"(%1{
    %2(%3) {
        %4
    }
}
)";

// Any platform other than iOS gets the Android key.
QString platformApiKey() {
    const SecretConfigs keys = locate<SecretsService>()->configs();
    return isIos() ? keys.iosCapiApiKey : keys.androidCapiApiKey;
}

// Only the value is quoted and escaped. The name goes in as it is, so pass a fixed argument name,
// never user input.
QString text(const QString& name, const QString& value) {
    return name + ": " + graphqlLiteral(value);
}

// For example, `pages(20, 1)` gives `pages: {perPage: 20, pageNum: 1}`. Neither number is checked.
QString pages(int perPage, int pageNum) {
    return QString("pages: {perPage: %1, pageNum: %2}").arg(perPage).arg(pageNum);
}

}  // namespace

struct CapiGamesApi::Operation {
    bool isMutation = false;
    // Serves both as the field to ask for and as the key of the result under "data", so it has to
    // be the bare name, without an alias.
    QString field;
    // Finished "name: value" texts. `request` joins them with commas and escapes nothing, so
    // escaping has to happen before they get here.
    QStringList arguments;
    QString selection;
};

// The key is read once, so a later change of the secrets reaches only objects built afterwards.
CapiGamesApi::CapiGamesApi() : http_(locate<toolkit::HttpClient>()), apiKey_(platformApiKey()) {}

Future<QList<ValueMap>> CapiGamesApi::loadCrosswords(const QString& type, int perPage, int pageNum,
                                                     bool production) {
    // Puzzles are asked for without a token, so the request carries no "jwt-token" header.
    const Operation query{.field = "findGameData",
                          .arguments = {text("type", type), pages(perPage, pageNum)},
                          .selection = kPuzzleFields};
    return request(query, std::nullopt, production)->getList();
}

Future<std::optional<ValueMap>> CapiGamesApi::loadCrossword(const QString& id, bool production) {
    const Operation query{
        .field = "gameData", .arguments = {text("id", id)}, .selection = kPuzzleFields};
    return request(query, std::nullopt, production)->get();
}

// The texts come by value: a coroutine may suspend, and references could then outlive the caller's
// arguments.
Future<std::optional<ValueMap>> CapiGamesApi::loadCrosswordState(QString gameDataID, QString type,
                                                                 QString token, QString userID,
                                                                 bool production,
                                                                 QString serverId) {
    try {
        // The await has to stay inside the try. Returning the inner future unawaited would let its
        // failure pass by the catch.
        co_return co_await findCrosswordState(gameDataID, type, token, userID, production,
                                              serverId);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

Future<std::optional<ValueMap>> CapiGamesApi::findCrosswordState(QString gameDataID, QString type,
                                                                 QString token, QString userID,
                                                                 bool production,
                                                                 QString serverId) {
    const Operation query{
        .field = "findGameState",
        .arguments = {text("userID", userID), text("type", type), text("gameDataID", gameDataID)},
        .selection = kStateFields};
    const std::optional<QList<ValueMap>> states =
        co_await request(query, token, production)->getListOrNone();
    // A null answer and an empty list both mean that there is no play. The check also ensures that
    // `first` below has an element to give.
    if (!states || states->isEmpty()) {
        co_return std::nullopt;
    }
    // With plays "a" and "b", a `serverId` of "b" picks the second, while "c" or an empty one
    // matches nothing and leaves the first. The emptiness test keeps an absent `serverId` from
    // matching a play.
    const auto held = std::ranges::find_if(*states, [&](const ValueMap& state) {
        return !serverId.isEmpty() && state["ID"] == serverId;
    });
    co_return held != states->end() ? *held : states->first();
}

// Takes `pageNum` before `perPage`, the reverse of `loadCrosswords`. Both are ints, so the
// compiler does not notice a swap.
Future<QList<ValueMap>> CapiGamesApi::loadCrosswordsWithState(
    const QString& type, int pageNum, int perPage, const std::optional<QString>& status,
    const QString& token, const QString& userID, bool production) {
    // Nests the puzzle's fields under "gameData" in each play, so one request brings both.
    Operation query{.field = "findGameState",
                    .arguments = {text("type", type), text("userID", userID)},
                    .selection = QString("%1 gameData { %2 }").arg(kStateFields, kPuzzleFields)};
    // Without a status the argument is left out altogether, not sent as null.
    if (status) {
        query.arguments.append(text("status", *status));
    }
    query.arguments.append(pages(perPage, pageNum));
    return request(query, token, production)->getList();
}

Future<std::optional<ValueMap>> CapiGamesApi::createCrosswordState(const QString& gameDataID,
                                                                   const QString& type,
                                                                   const QString& token,
                                                                   const QString& userID,
                                                                   bool production) {
    const Operation mutation{
        .isMutation = true,
        .field = "createGameState",
        .arguments = {text("userID", userID), text("gameDataID", gameDataID), text("type", type)},
        .selection = kStateFields};
    return request(mutation, token, production)->post();
}

Future<std::optional<ValueMap>> CapiGamesApi::updateCrosswordState(const QString& token,
                                                                   const ValueMap& state,
                                                                   bool production) {
    // The state is already a literal with its own braces, so it must not go through `text`, which
    // would quote it. A state of just timeSpent 5 gives `input: {crossword: {timeSpent:5}}`.
    const Operation mutation{.isMutation = true,
                             .field = "updateGameState",
                             .arguments = {"input: {crossword: " + graphqlInputEncode(state) + '}'},
                             .selection = kStateFields};
    return request(mutation, token, production)->post();
}

Future<std::optional<ValueMap>> CapiGamesApi::loadGameStats(const QString& type,
                                                            const QString& token,
                                                            const QString& userID,
                                                            bool production) {
    const Operation query{.field = "gameStats",
                          .arguments = {text("userID", userID), text("type", type)},
                          .selection = kStatisticsFields};
    return request(query, token, production)->get();
}

std::shared_ptr<CapiRequest> CapiGamesApi::request(const Operation& operation,
                                                   const std::optional<QString>& token,
                                                   bool production) const {
    // The four texts go in with a single `arg` call, which replaces all places in one pass. With
    // chained calls, a "%4" inside a player's text would be taken for a place and filled.
    const QString document =
        QString(kDocument).arg(operation.isMutation ? "mutation " : "", operation.field,
                               operation.arguments.join(", "), operation.selection);
    return make<CapiRequest>(
        http_, CapiRequest::Details{
                   .host = production ? settings().contentApi : settings().contentApiStaging,
                   .apiKey = apiKey_,
                   .operation = singleLine(document),
                   .token = token,
                   .dataKey = operation.field,
               });
}

}  // namespace puzzlehall
