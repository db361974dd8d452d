#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/web_games/web_view_game_vm.h"
#include "toolkit/host/web_view.h"

namespace puzzlehall {

/// Sudoku, the news quiz or a partner's game: a web page over a banner.
class WebViewGameScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(toolkit::NativeView* webView READ webView CONSTANT)

public:
    WebViewGameScreen(QUrl url, QString gameName);

    WebViewGameVM* viewModel() const { return viewModelAs<WebViewGameVM>(); }
    toolkit::NativeView* webView() { return &webView_; }

private:
    void onScreenReady() override;
    void onPoppedTo() override;

    QUrl url_;
    QString gameName_;
    toolkit::WebView webView_;
};

}  // namespace puzzlehall
