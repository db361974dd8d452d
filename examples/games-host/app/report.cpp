/*
 * Formats a message as "[channel] method arguments", after dropping some by channel or method and
 * cutting down the arguments of others.
 */
#include "examples/games-host/app/report.h"

#include <QRegularExpression>

namespace games_host {

QString reportOf(const Message& message) {
    static const QStringList shownInWindow{"account", "crossword", "view"};
    // Matches a key that ends in "token", in any case, with its string value, escaped quotes
    // included: `"pushToken": "ab"` becomes `"pushToken":"(hidden)"`.
    static const QRegularExpression token(R"re(("\w*token":)\s*"(?:[^"\\]|\\.)*")re",
                                          QRegularExpression::CaseInsensitiveOption);
    // Only the first part of the channel counts, so "account/x" is left out like "account".
    if (shownInWindow.contains(message.channel.section('/', 0, 0)) ||
        message.method.startsWith("get")) {
        return {};
    }
    QString arguments;
    if (message.method == "setCookie") {
        arguments = message.arguments["name"].toString();
    } else if (!message.arguments.isNull() && message.method != "setClipboard") {
        arguments = QString::fromUtf8(message.json).replace(token, R"x(\1"(hidden)")x");
    }
    // One `arg` call fills all three places, so a "%1" within the arguments stays as it is.
    return QString("[%1] %2 %3").arg(message.channel, message.method, arguments).trimmed();
}

}  // namespace games_host
