/*
 * Logs the completion dialog's analytics events, which carry the same modal name so that they can
 * be matched.
 */
#include "puzzlehall/presentation/play/dialogs/congrats_dialog_mixin.h"

#include "puzzlehall/domain/usecase/analytics/log_analytics.h"

namespace puzzlehall {
namespace {

Future<void> report(const QString& event, const ValueMap& parameters) {
    return make<LogAnalyticsEvent>(event, parameters)->execute();
}

}  // namespace

Future<void> CongratsDialogMixin::reportImpression() {
    return report("modal_impression", {{"modal_name", kModalName}});
}

Future<void> CongratsDialogMixin::reportRegistration() {
    return report("registration_cta", {{"cta_location", kModalName}});
}

// With "play_another" this logs `modal_cta` with "completed puzzle" as `modal_name` and
// "play_another" as `click_text`.
Future<void> CongratsDialogMixin::reportTapEvent(const QString& text) {
    return report("modal_cta", {{"modal_name", kModalName}, {"click_text", text}});
}

}  // namespace puzzlehall
