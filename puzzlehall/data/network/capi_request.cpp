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
    return response.text().trimmed().replace('\n', QStringLiteral("\\n"));
}

void refuseHtml(const QString& body) {
    if (!body.contains(u"DOCTYPE html")) {
        return;
    }
    const qsizetype start = body.indexOf(u"Error");
    const qsizetype end = start > 0 ? body.indexOf('<', start) : -1;
    throw NonCapiResponseException(end < 0 ? body : body.sliced(start, end - start));
}

void refuseErrors(const ValueMap& reply) {
    const ValueList errors = reply.contains("errors") ? reply["errors"].asList() : ValueList();
    if (errors.isEmpty()) {
        return;
    }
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
}

std::optional<ValueMap> mapOrNone(const Value& result) {
    return result.isNull() ? std::optional<ValueMap>() : result.asMap();
}

}  // namespace

Future<std::optional<ValueMap>> CapiRequest::get() {
    Log::I(details_.operation, kLogTag, "get");
    co_return mapOrNone(resultOf(cleanedBody(co_await http_->send(httpGet()))));
}

Future<QList<ValueMap>> CapiRequest::getList() {
    Log::I(details_.operation, kLogTag, "getList");
    const Value result = resultOf(cleanedBody(co_await http_->send(httpGet())));
    if (result.isNull()) {
        throw FormatError("null list response");
    }
    QList<ValueMap> maps;
    for (const Value& element : result.asList()) {
        maps.append(element.asMap());
    }
    co_return maps;
}

Future<std::optional<ValueMap>> CapiRequest::post() {
    Log::I(details_.operation, kLogTag, "post");
    const QString body = cleanedBody(co_await http_->send(httpPost()));
    Log::I(body, kLogTag, "post#body");
    co_return mapOrNone(resultOf(body));
}

HttpRequest CapiRequest::httpGet() const {
    return httpRequest("&query=" + QUrl::toPercentEncoding(details_.operation),
                       "application/graphql");
}

HttpRequest CapiRequest::httpPost() const {
    HttpRequest request = httpRequest({}, "application/graphql; charset=utf-8");
    request.method = "POST";
    request.body = details_.operation.toUtf8();
    return request;
}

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

Value CapiRequest::resultOf(const QString& body) const {
    refuseHtml(body);
    const ValueMap reply = toolkit::parseJson(body.toUtf8()).asMap();
    refuseErrors(reply);
    return reply["data"].mapOrEmpty()[details_.dataKey];
}

}  // namespace puzzlehall
