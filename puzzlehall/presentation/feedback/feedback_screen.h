/*
 * Presents the feedback form's web view as a web page screen.
 */
#pragma once

#include "feedwell/feedback_widget.h"
#include "puzzlehall/presentation/shared/web_page_screen.h"

namespace puzzlehall {

class FeedbackScreen : public WebPageScreen {
public:
    FeedbackScreen();

    toolkit::NativeView* webView() override { return &form_->webView(); }

private:
    void onScreenReady() override;
    Future<void> readAppVersion();

    // Owns the view that `webView()` hands out, so it must outlive its use.
    std::shared_ptr<feedwell::FeedbackWidget> form_;
};

}  // namespace puzzlehall
