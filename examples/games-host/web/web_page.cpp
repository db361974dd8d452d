/*
 * Decides which navigations a web view may make, and relays scripts and load results over the
 * channel named after its view id. When consent is needed, mayNavigate() refuses and asks the
 * module; a yes stores the address in allowedUrl_ and emits loadWanted, so that the second attempt
 * passes.
 */
#include "examples/games-host/web/web_page.h"

#include <QPointer>

namespace games_host {

WebPage::WebPage(ModuleLink& link, qint64 viewId, QObject* profile, const QJsonObject& creation)
    : link_(link),
      channel_(QString("view/%1").arg(viewId)),
      profile_(profile),
      creation_(creation.toVariantMap()),
      allowedUrl_(creation["url"].toString()) {
    // The engine spells a site's root with a slash, whether or not it was given one.
    if (allowedUrl_.path().isEmpty()) {
        allowedUrl_.setPath("/");
    }
    link_.on(channel_, "runJavaScript", [this](const QJsonValue& script) {
        emit scriptWanted(script.toString());
        return QJsonValue();
    });
}

bool WebPage::mayNavigate(const QUrl& url) {
    if (!creation_.value("asksBeforeNavigating").toBool() || url == allowedUrl_) {
        return true;
    }
    link_.call(channel_, "shouldNavigate", url.toString(QUrl::FullyEncoded),
               [page = QPointer(this), url](const Answer& answer) {
                   // The page may be gone when the answer comes, which the QPointer detects.
                   // allowedUrl_ must be set before the signal, or the restarted navigation would
                   // be asked about again.
                   if (page && answer.value.toBool()) {
                       page->allowedUrl_ = url;
                       emit page->loadWanted(url);
                   }
               });
    return false;
}

void WebPage::finishLoading(const QUrl& url, bool succeeded) {
    // A failed load also ends the waiting, but the module is told of success alone.
    isLoading_ = false;
    if (succeeded) {
        link_.call(channel_, "pageFinished", url.toString(QUrl::FullyEncoded));
    }
}

}  // namespace games_host
