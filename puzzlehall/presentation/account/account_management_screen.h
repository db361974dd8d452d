#pragma once

#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/shared/web_page_screen.h"
#include "toolkit/host/web_view.h"

namespace puzzlehall {

/// The account site. Signing out is the app's business, so the site's own way out is barred.
class AccountManagementScreen : public WebPageScreen {
public:
    AccountManagementScreen() {
        webView_.options = {
            .url = settings().accountSite,
            .allowsNavigation = [](const QString& address) { return !address.contains("logout"); }};
    }

    toolkit::NativeView* webView() override { return &webView_; }

private:
    toolkit::WebView webView_;
};

}  // namespace puzzlehall
