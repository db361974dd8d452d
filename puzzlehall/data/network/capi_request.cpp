/*
 * Sends one GraphQL document over HTTP, in the URL for a GET or in the body for a POST, and turns
 * the reply into maps. The public methods log the operation, await the client, clean the body and
 * let `resultOf` check it and pick out the value under `dataKey`. A null there becomes none in
 * `get` and `post`, a failure in `getList`, and either of the two in `getListOrNone`, depending on
 * the rest of the reply.
 */
#include "puzzlehall/data/network/capi_request.h"

#include "puzzlehall/settings.h"
#include "puzzlehall/utils/log.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

using toolkit::HttpRequest;
using toolkit::HttpResponse;

constexpr auto kLogTag = "CapiGamesApi";
constexpr auto kSiteCode = "PLRG";

/// The server leaves line breaks inside its JSON strings unescaped.
QString cleanedBody(const HttpResponse& response) {
    // Trimming goes first: a line break after the closing brace would otherwise become a backslash
    // and an "n" outside any string, which is not valid JSON.
    return response.text().trimmed().replace('\n', QStringLiteral("\\n"));
}

void refuseHtml(const QString& body) {
    if (!body.contains(u"DOCTYPE html")) {
        return;
    }
    // Shortens the page to its error text: a page holding `<title>Error 502</title>` gives "Error
    // 502". Without "Error", or without a "<" after it, the whole body becomes the message.
    const qsizetype start = body.indexOf(u"Error");
    const qsizetype end = start > 0 ? body.indexOf('<', start) : -1;
    throw NonCapiResponseException(end < 0 ? body : body.sliced(start, end - start));
}

/// Throws when an error has a message; else tells whether the reply holds errors all the same.
bool refuseErrors(const ValueMap& reply) {
    const ValueList errors = reply.contains("errors") ? reply["errors"].asList() : ValueList();
    if (errors.isEmpty()) {
        return false;
    }
    // Logged before any throw, so errors without a message leave a trace too.
    Log::E(QString::fromUtf8(toolkit::toJson(reply)), "CAPI_ERROR");
    QString messages;
    for (const Value& error : errors) {
        if (error.isMap() && error["message"].isText()) {
            messages += error["message"].asText() + '\n';
        }
    }
    if (!messages.isEmpty()) {
        throw CapiException(messages);
    }
    // Only `getListOrNone` looks at this result; `get` and `post` go on with whatever data came
    // along.
    return true;
}

/// A GraphQL answer comes with a 2xx status, whatever its body says.
void refuseErrorStatus(int status, const QString& body) {
    if (status < 200 || status > 299) {
        throw NonCapiResponseException(QString("status %1: %2").arg(status).arg(body));
    }
}

std::optional<ValueMap> mapOrNone(const Value& result) {
    return result.isNull() ? std::optional<ValueMap>() : result.asMap();
}

}  // namespace

// Does not tell a field that is null from one that is absent: both give none.
Future<std::optional<ValueMap>> CapiRequest::get() {
    Log::I(details_.operation, kLogTag, "get");
    const HttpResponse response = co_await http_->send(httpGet());
    co_return mapOrNone(resultOf(response.status, cleanedBody(response)).value);
}

Future<QList<ValueMap>> CapiRequest::getList() {
    std::optional<QList<ValueMap>> maps = co_await getListOrNone();
    if (!maps) {
        throw FormatError("null list response");
    }
    co_return *std::move(maps);
}

Future<std::optional<QList<ValueMap>>> CapiRequest::getListOrNone() {
    Log::I(details_.operation, kLogTag, "getList");
    const HttpResponse response = co_await http_->send(httpGet());
    const Result result = resultOf(response.status, cleanedBody(response));
    if (result.value.isNull()) {
        // A null counts as "nothing to list" only when the server really answered the field.
        // `findCrosswordState` relies on this to tell a missing play from a failed lookup.
        if (result.hadErrors || !result.hasField) {
            throw FormatError("null list response");
        }
        co_return std::nullopt;
    }
    QList<ValueMap> maps;
    for (const Value& element : result.value.asList()) {
        maps.append(element.asMap());
    }
    co_return maps;
}

Future<std::optional<ValueMap>> CapiRequest::post() {
    Log::I(details_.operation, kLogTag, "post");
    const HttpResponse response = co_await http_->send(httpPost());
    const QString body = cleanedBody(response);
    // Logged before the checks, so a reply that is then refused can still be read in the log.
    Log::I(body, kLogTag, "post#body");
    co_return mapOrNone(resultOf(response.status, body).value);
}

HttpRequest CapiRequest::httpGet() const {
    // The document holds spaces, quotes and braces, and its texts may hold "&" or "#", which would
    // cut the parameter short if not encoded. The leading "&" continues the query string that
    // `httpRequest` begins.
    return httpRequest("&query=" + QUrl::toPercentEncoding(details_.operation),
                       "application/graphql");
}

HttpRequest CapiRequest::httpPost() const {
    HttpRequest request = httpRequest({}, "application/graphql; charset=utf-8");
    request.method = "POST";
    request.body = details_.operation.toUtf8();
    return request;
}

// `query` is appended as it is, so it has to be empty or start with "&" and be encoded already.
HttpRequest CapiRequest::httpRequest(const QByteArray& query, const QByteArray& contentType) const {
    HttpRequest request{
        .url = pageOf(details_.host, QString("/games?siteCode=") + kSiteCode + query),
        .headers = {{"content-type", contentType},
                    {"x-api-key", details_.apiKey.toUtf8()},
                    {"x-sitecode", kSiteCode}},
    };
    if (details_.token) {
        request.headers.emplaceBack("jwt-token", details_.token->toUtf8());
    }
    return request;
}

// The status is tested after the errors, so a failing reply that explains itself raises
// `CapiException` with the server's messages instead of a bare status.
CapiRequest::Result CapiRequest::resultOf(int status, const QString& body) const {
    refuseHtml(body);
    const ValueMap reply = toolkit::parseJson(body.toUtf8()).asMap();
    const bool hadErrors = refuseErrors(reply);
    refuseErrorStatus(status, body);
    // With `dataKey` "gameStats", `{"data":{"gameStats":null}}` gives a null value with `hasField`
    // true, while `{"data":{}}` gives null with `hasField` false.
    const ValueMap data = reply["data"].mapOrEmpty();
    return {.value = data[details_.dataKey],
            .hadErrors = hadErrors,
            .hasField = data.contains(details_.dataKey)};
}

}  // namespace puzzlehall
