#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/home/privacy_control_vm.h"
#include "puzzlehall/presentation/home/start_screen_vm.h"
#include "puzzlehall/router/route_request.h"

namespace puzzlehall {

/// The home screen, and where each of its cards leads.
class StartScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::StartScreenVM* viewModel READ viewModel CONSTANT)

public:
    explicit StartScreen(DeeplinkAction action);

    StartScreenVM* viewModel() const { return viewModelAs<StartScreenVM>(); }

    /// The chevron leads out of the module, so only an app that has no tabs for that gets one.
    bool showsBack() const override;
    void onBack() override;

    /// Runs the full load. The first one that succeeds is announced to analytics and the host, and
    /// followed by the deep link's action; a failed screen view stops neither.
    Q_INVOKABLE toolkit::Future<void> load();

    Q_INVOKABLE void playToday();
    /// `index` counts in the view model's `recentPuzzles`.
    Q_INVOKABLE void playRecent(int index);
    Q_INVOKABLE void playQuickCross();
    Q_INVOKABLE void openArchive();
    Q_INVOKABLE void openSudoku();
    Q_INVOKABLE void openFeedback();
    Q_INVOKABLE void showGettingStarted();
    Q_INVOKABLE void showTour();
    /// Does nothing except in a test build on iOS.
    Q_INVOKABLE toolkit::Future<void> openDeveloperSettings();

    /// Makes and starts the view model of the footer. It goes when `footer` does.
    Q_INVOKABLE static puzzlehall::PrivacyControlVM* makePrivacyControl(QObject* footer);

private:
    void onScreenReady() override { unawaited(load()); }
    void onScreenDisposed() override { viewModel()->widgetDidDispose(); }
    void onPoppedTo() override { viewModel()->onForeground(); }
    void onAppLifecycleStateChange(AppLifecycleState state) override;

    void open(const QString& route, const Value& arguments = {}) const;
    void playTodayOver(toolkit::Screen& dialog) const;

    /// Empty once the first load has succeeded.
    std::optional<DeeplinkAction> pendingAction_;
};

}  // namespace puzzlehall
