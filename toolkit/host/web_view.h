#pragma once

#include <QUrl>

#include "toolkit/host/native_view.h"

namespace toolkit {

/// The host's web view. Scripts always run in it, and media plays only after a user's action.
class WebView : public NativeView {
    Q_OBJECT

public:
    struct Options {
        QUrl url;
        /// Replaces the platform's user agent.
        std::optional<QString> userAgent;
        /// Decides each navigation by its address. Without it, all are allowed.
        std::function<bool(const QString& address)> allowsNavigation;
        std::function<void()> onPageFinished;
    };

    WebView();

    /// Runs a script in the page. Does nothing while no view is embedded.
    Future<void> runJavaScript(const QString& script) const;

    /// Read each time a view is made.
    Options options;

private:
    Value creationMap() const;
    Value receive(const MethodCall& call) override;
};

}  // namespace toolkit
