/*
 * Backs the home screen's mode button with a play view model of its own, made once QML has set the
 * initial properties. Until then `mode_` supplies the label; afterwards the view model does.
 */
#include "puzzlehall/presentation/play/menus/gameplay_mode_control.h"

#include "puzzlehall/presentation/play/menus/gameplay_settings_menu.h"

namespace puzzlehall {

void GameplayModeControl::componentComplete() {
    guarded([this] {
        viewModel_ = make<PuzzleScreenVM>(mode_);
        provide(viewModel_, this);
        connect(viewModel_.get(), &BaseViewModel::changed, this, &GameplayModeControl::changed);
        unawaited(viewModel_->refreshSettings());
    });
}

void GameplayModeControl::setMode(int mode) {
    mode_ = static_cast<GameplayMode>(mode);
    // A write before `componentComplete` finds no view model and only sets the mode that it will
    // start with.
    if (viewModel_) {
        unawaited(viewModel_->refreshSettings());
    }
    emit changed();
}

void GameplayModeControl::openMenu(BaseView* view, QRectF anchor) {
    // A play screen may have changed the switches since they were read.
    unawaited(viewModel_->refreshSettings());
    unawaited(make<GameplaySettingsMenu>(viewModel_, anchor, SettingsSource::Home)
                  ->showOn(share(&view->navigator())));
}

}  // namespace puzzlehall
