#include "puzzlehall/router/route_request.h"

#include <QUrl>

namespace puzzlehall {
namespace {

QString decode(QString text) {
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

}  // namespace

RouteRequest RouteRequest::parse(const toolkit::RouteSettings& settings) {
    const QStringList parts = settings.name.split('?');
    RouteRequest request{settings.name, parts.first(), {}, settings.arguments};
    if (parts.size() == 2) {
        for (const QString& pair : parts.last().split('&', Qt::SkipEmptyParts)) {
            request.query.insert(decode(pair.section('=', 0, 0)), decode(pair.section('=', 1)));
        }
    }
    return request;
}

std::optional<QString> RouteRequest::input(const QString& key) const {
    if (arguments.isNull() && query.contains(key)) {
        return query[key];
    }
    return arguments.textOrNone();
}

DeeplinkAction RouteRequest::action() const {
    const QByteArray text = query["action"].toUtf8().toLower();
    if (text == "signin") {
        return DeeplinkAction::SignIn;
    }
    return text == "createaccount" ? DeeplinkAction::CreateAccount : DeeplinkAction::None;
}

}  // namespace puzzlehall
