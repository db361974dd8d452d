#include "puzzlehall/presentation/web_games/web_view_game_screen.h"

#include "puzzlehall/locator.h"

namespace puzzlehall {

WebViewGameScreen::WebViewGameScreen(QUrl url, QString gameName)
    : BaseView("WebViewGamePage", locate<WebViewGameVM>()),
      url_(std::move(url)),
      gameName_(std::move(gameName)) {
    connect(viewModel(), &BaseViewModel::changed, this, [this] {
        webView_.options = {.url = viewModel()->url, .userAgent = viewModel()->userAgentAppName};
    });
}

void WebViewGameScreen::onScreenReady() {
    viewModel()->url = url_;
    viewModel()->gameName = gameName_;
    unawaited(viewModel()->getData());
    unawaited(viewModel()->reportScreenView());
}

void WebViewGameScreen::onPoppedTo() {
    unawaited(viewModel()->onPoppedTo());
}

}  // namespace puzzlehall
