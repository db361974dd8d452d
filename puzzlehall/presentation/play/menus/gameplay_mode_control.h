#pragma once

#include <QQmlParserStatus>

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/play/puzzle_screen_vm.h"

namespace puzzlehall {

/// What stands behind the home screen's `GameplayModeButton`. It owns a play view model that serves
/// only the settings, and so never hears from the host's grid.
class GameplayModeControl : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    /// A `GameplayMode`: the one that the home screen knows, shown until the settings are read.
    int mode() const { return static_cast<int>(mode_); }
    void setMode(int mode);
    QString label() const { return labelOf(viewModel_ ? viewModel_->gameplayMode : mode_); }

    Q_INVOKABLE void openMenu(puzzlehall::BaseView* view, QRectF anchor);

signals:
    void changed();

private:
    void classBegin() override {}
    void componentComplete() override;

    GameplayMode mode_ = GameplayMode::casual;
    std::shared_ptr<PuzzleScreenVM> viewModel_;
};

}  // namespace puzzlehall
