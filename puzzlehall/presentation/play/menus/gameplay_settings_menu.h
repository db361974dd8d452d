#pragma once

#include "puzzlehall/presentation/play/menus/play_menu.h"

namespace puzzlehall {

/// Where the settings button stands. The home screen's menu is unpadded, and closes when the app
/// leaves the foreground.
enum class SettingsSource { PlayScreen, Home };

/// The mode and the four switches. It stays open while they are changed.
class GameplaySettingsMenu : public puzzlehall::PlayMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menus are opened in C++")
    Q_PROPERTY(bool casual READ isCasual NOTIFY changed)
    Q_PROPERTY(bool expert READ isExpert NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    GameplaySettingsMenu(const std::shared_ptr<PuzzleScreenVM>& viewModel, const QRectF& anchor,
                         SettingsSource source);

    bool isCasual() const { return viewModel()->gameplayMode == GameplayMode::casual; }
    bool isExpert() const { return viewModel()->gameplayMode == GameplayMode::expert; }
    QString summary() const;

    /// `index` is the half of the toggle: casual, then expert.
    Q_INVOKABLE toolkit::Future<void> chooseMode(int index);

signals:
    void changed();

private:
    void start() override;
    void appLifecycleChanged(toolkit::AppLifecycleState state) override;

    SettingsSource source_;
};

}  // namespace puzzlehall
