/*
 * Builds the feedback form at once from the facts at hand, so that the page can show without
 * delay. The app version follows when its asynchronous read ends.
 */
#include "puzzlehall/presentation/feedback/feedback_screen.h"

#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/app/get_feedback_url.h"
#include "puzzlehall/platform.h"

namespace puzzlehall {

using feedwell::FeedbackWidget;

FeedbackScreen::FeedbackScreen()
    : form_(make<FeedbackWidget>(
          FeedbackWidget::Facts{.appName = "Pellridge Crossword", .source = "settings"},
          QUrl(GetFeedbackUrl().execute()), targetPlatform(), locate<toolkit::DeviceClient>())) {}

void FeedbackScreen::onScreenReady() {
    // The form is of use without the version too.
    readAppVersion().ignoreFailure();
}

Future<void> FeedbackScreen::readAppVersion() {
    // The form already exists here, since the constructor makes it.
    form_->setAppVersion(co_await GetAppVersion().execute());
}

}  // namespace puzzlehall
