#include "toolkit/host/web_view.h"

namespace toolkit {

WebView::WebView() : NativeView("WebView", [this] { return creationMap(); }) {}

Future<void> WebView::runJavaScript(const QString& script) const {
    return channel() ? channel()->send("runJavaScript", script) : nextTurn();
}

Value WebView::creationMap() const {
    return ValueMap{{"url", options.url.toString(QUrl::FullyEncoded)},
                    {"userAgent", options.userAgent},
                    {"javaScript", true},
                    {"mediaRequiresUserAction", true},
                    {"asksBeforeNavigating", options.allowsNavigation != nullptr}};
}

Value WebView::receive(const MethodCall& call) {
    if (call.method == "shouldNavigate") {
        return !options.allowsNavigation || options.allowsNavigation(call.arguments.asText());
    }
    if (call.method == "pageFinished" && options.onPageFinished) {
        options.onPageFinished();
    }
    return nullptr;
}

}  // namespace toolkit
