/*
 * Shows and changes the settings of a play, which it pauses on opening. The view model holds the
 * settings, and its `changed` is passed on so that the bindings here are read again.
 */
#include "puzzlehall/presentation/play/menus/gameplay_settings_menu.h"

namespace puzzlehall {

using toolkit::AppLifecycleState;

GameplaySettingsMenu::GameplaySettingsMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel,
                                           const QRectF& anchor, SettingsSource source)
    : PlayMenu("GameplaySettingsMenuView", viewModel, anchor,
               source == SettingsSource::Home ? Style::Unpadded : Style::Ordinary),
      source_(source) {
    connect(viewModel.get(), &BaseViewModel::changed, this, &GameplaySettingsMenu::changed);
}

QString GameplaySettingsMenu::summary() const {
    // With the timer shown and mistakes hidden this gives "Show timer, don’t show mistakes". The
    // second part brings its own trailing space, so no double space is left when it is empty.
    return QString("%1 timer, %2show mistakes")
        .arg(viewModel()->showTimer ? "Show" : "Hide", viewModel()->showMistakes ? "" : "don’t ");
}

Future<void> GameplaySettingsMenu::chooseMode(int index) {
    return viewModel()->setGameplayMode(index == 0 ? GameplayMode::casual : GameplayMode::expert);
}

void GameplaySettingsMenu::start() {
    viewModel()->pauseExternally();
    viewModel()->hideKeyboard();
}

void GameplaySettingsMenu::appLifecycleChanged(AppLifecycleState state) {
    if (source_ == SettingsSource::Home &&
        (state == AppLifecycleState::Paused || state == AppLifecycleState::Inactive)) {
        close();
    }
}

}  // namespace puzzlehall
