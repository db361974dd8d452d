#pragma once

#include <QRectF>

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"
#include "toolkit/host/native_view.h"

namespace puzzlehall {

/// The screen on which a puzzle is played. It decides what leaving does, and pauses the play while
/// the app is away.
class CrosswordPuzzleScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::PuzzleScreenVM* viewModel READ viewModel CONSTANT)
    Q_PROPERTY(toolkit::NativeView* grid READ grid CONSTANT)

public:
    /// `currentRoute` gives the path of the route that the router generated last.
    CrosswordPuzzleScreen(QString id, std::function<QString()> currentRoute);

    PuzzleScreenVM* viewModel() const { return viewModelAs<PuzzleScreenVM>(); }
    toolkit::NativeView* grid() const { return grid_.get(); }

    bool showsBack() const override { return true; }
    void onBack() override { unawaited(navigator().maybePop()); }

    Q_INVOKABLE toolkit::Future<void> openRevealMenu(QRectF anchor);
    Q_INVOKABLE toolkit::Future<void> openSettingsMenu(QRectF anchor);
    Q_INVOKABLE toolkit::Future<void> openPrintMenu(QRectF anchor);

private:
    void onScreenReady() override;
    void onScreenDisposed() override;
    void onPoppedTo() override;
    void onAppLifecycleStateChange(AppLifecycleState state) override;
    Future<bool> willPop() override;

    /// Follows the stack itself, since a page that closes onto a dialog pops to no screen.
    Future<void> catchUpWhenUncovered();
    void showCompletion();
    Future<void> offerToSave();
    void resumePlayAndAd() const;

    QString id_;
    std::function<QString()> currentRoute_;
    std::unique_ptr<toolkit::NativeView> grid_;
};

}  // namespace puzzlehall
