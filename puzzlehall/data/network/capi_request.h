#pragma once

#include <optional>

#include <QUrl>

#include "puzzlehall/prelude.h"
#include "toolkit/io/http.h"

namespace puzzlehall {

/// The content API answered with errors. The message holds one a line.
class CapiException : public IoError {
    using IoError::IoError;
};

/// Something other than the content API answered, as a proxy, a load balancer or a failing server
/// does: an HTML page, or a status outside 2xx.
class NonCapiResponseException : public IoError {
    using IoError::IoError;
};

/// Sends one GraphQL operation to the content API and checks the reply. A reply whose status is
/// outside 2xx fails, with the server's error messages when it holds some. Fails with
/// `TransportError`, the two errors above, `FormatError` or `TypeError`.
class CapiRequest : public SharedObject {
public:
    struct Details {
        QUrl host;
        QString apiKey;
        QString operation;
        std::optional<QString> token;
        /// The field under "data" that holds the result.
        QString dataKey;
    };

    CapiRequest(std::shared_ptr<toolkit::HttpClient> http, Details details)
        : http_(std::move(http)), details_(std::move(details)) {}

    Future<std::optional<ValueMap>> get();
    Future<QList<ValueMap>> getList();
    /// As `getList`, but a reply without errors that holds the field asked for as null gives none:
    /// the server has nothing to list. Without the field, or with errors, it still fails.
    Future<std::optional<QList<ValueMap>>> getListOrNone();
    Future<std::optional<ValueMap>> post();

private:
    toolkit::HttpRequest httpGet() const;
    toolkit::HttpRequest httpPost() const;
    toolkit::HttpRequest httpRequest(const QByteArray& query, const QByteArray& contentType) const;
    struct Result {
        Value value;
        /// The reply held errors, none of which had a message.
        bool hadErrors = false;
        /// The reply held the field asked for, perhaps as null.
        bool hasField = false;
    };
    Result resultOf(int status, const QString& body) const;

    std::shared_ptr<toolkit::HttpClient> http_;
    Details details_;
};

}  // namespace puzzlehall
