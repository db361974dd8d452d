/*
 * Loads, shows and changes the developer settings. onScreenReady starts its loads without waiting,
 * so the screen first shows the members' defaults until loadPreferences replaces them. QML reads
 * the members through properties, so code that changes one has to emit changed for the screen to
 * follow. The switches pass their values on to use cases, while the copy actions write to the
 * clipboard.
 */
#include "puzzlehall/presentation/settings/test_settings_screen.h"

#include "puzzlehall/domain/services/notification_service.h"
#include "puzzlehall/domain/usecase/analytics/split_tests.h"
#include "puzzlehall/domain/usecase/app/toggle_use_prod_environment.h"
#include "puzzlehall/domain/usecase/crosswords/preferences.h"
#include "puzzlehall/platform.h"
#include "puzzlehall/presentation/notifications/manage_notifications_vm.h"
#include "puzzlehall/presentation/shared/choice_menu.h"
#include "puzzlehall/router/routes.h"
#include "toolkit/async/clock.h"
#include "toolkit/services/device.h"
#include "toolkit/services/marketing.h"

namespace puzzlehall {
namespace {

constexpr std::chrono::seconds kSnackBarTime{4};

}  // namespace

TestSettingsScreen::TestSettingsScreen()
    : BaseView("TestSettingsPage", locate<ManageNotificationsVM>()),
      crosswords_(locate<CrosswordRepository>()) {}

void TestSettingsScreen::onScreenReady() {
    // No signal is emitted here; the one at the end of loadPreferences also covers the variants.
    variants_ = GetVariantsAssigned().execute();
    unawaited(loadPreferences());
    unawaited(ToggleEnabledAdjustEvents(isIos(), crosswords_).execute());
    unawaited(viewModelAs<ManageNotificationsVM>()->getManageNotificationsData());
}

Future<void> TestSettingsScreen::loadPreferences() {
    const bool useProd = co_await GetUseProdEnvironment(crosswords_).execute();
    const QString instance = co_await GetAdServerInstance(crosswords_).execute();
    authToken_ = co_await GetAuthToken().execute();
    // The first two results wait in locals until the token has arrived. No wait lies between these
    // assignments and the signal, so QML sees the loaded values change together.
    useProd_ = useProd;
    adServerInstance_ =
        instance == kProdAdServerInstance ? AdServerInstance::prod : AdServerInstance::test;
    emit changed();
}

bool TestSettingsScreen::hasAuthToken() const {
    // The service has a placeholder for a missing token, which counts as no token just as an empty
    // text does.
    return !authToken_.isEmpty() && authToken_ != FirebaseRemoteConfigurationService::kNoAuthToken;
}

QString TestSettingsScreen::shownAuthToken() const {
    // Without a token the text is shown unmasked, so the placeholder stays readable.
    return hasAuthToken() ? QString(16, u'•') : authToken_;
}

QString TestSettingsScreen::adServerInstance() const {
    return adServerInstance_ == AdServerInstance::test ? kTestAdServerInstance
                                                       : kProdAdServerInstance;
}

Future<void> TestSettingsScreen::switchEnvironment(bool useProd) {
    // The stored value changes first; if that throws, useProd_ keeps its old value.
    co_await make<ToggleUseProdEnvironment>(useProd)->execute();
    useProd_ = useProd;
    emit changed();
}

Future<void> TestSettingsScreen::switchAdjustEvents(bool enabled) {
    // Here the switch moves at once, before the use case has run.
    adjustEventsEnabled_ = enabled;
    emit changed();
    return ToggleEnabledAdjustEvents(enabled, crosswords_).execute();
}

Future<void> TestSettingsScreen::copyAuthToken() const {
    // This copies the real token, not the mask on the screen.
    return locate<toolkit::DeviceClient>()->setClipboard(authToken_);
}

Future<void> TestSettingsScreen::chooseAdServerInstance(QRectF anchor) {
    // The menu's entries must stand in the order of AdServerInstance, because the enum is cast to
    // the selected index and the answer is cast back: 0 is prod and 1 is test.
    const Value choice = co_await navigator().showMenu(
        make<ChoiceMenu>(anchor, QStringList{kProdAdServerInstance, kTestAdServerInstance},
                         static_cast<int>(adServerInstance_)));
    // A null answer leaves the instance as it was.
    if (!choice.isNull()) {
        // The member is set before the use case runs because adServerInstance() derives the stored
        // name from it.
        adServerInstance_ = static_cast<AdServerInstance>(choice.asInteger());
        emit changed();
        co_await SetAdServerInstance(adServerInstance(), crosswords_).execute();
    }
}

void TestSettingsScreen::openCongratsPreview() {
    unawaited(navigator().pushNamed(routes::kTestViews));
}

Future<void> TestSettingsScreen::copyChannelId() {
    const std::optional<QString> id = co_await locate<toolkit::PushClient>()->getChannelId();
    co_await locate<toolkit::DeviceClient>()->setClipboard(id.value_or(QString()));
    showSnackBar("Channel Id copied to your clipboard");
}

void TestSettingsScreen::showSnackBar(const QString& text) {
    snackBarText_ = text;
    snackBarTimer_ = locate<toolkit::Clock>()->after(kSnackBarTime, [this] {
        snackBarText_.clear();
        emit changed();
    });
    emit changed();
}

Future<void> TestSettingsScreen::openTags() {
    const QStringList tags = co_await locate<NotificationService>()->getTags();
    // The player may have moved on while the tags were being fetched; the tags page opens only if
    // this screen is still on top.
    if (navigator().isTopPage(*this)) {
        unawaited(navigator().pushNamed(routes::kTestTags, tags));
    }
}

}  // namespace puzzlehall
