#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/stats/stats_screen_vm.h"

namespace puzzlehall {

/// The player's statistics, beginning with those of the given game type.
class StatsScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::StatsScreenVM* viewModel READ viewModel CONSTANT)

public:
    explicit StatsScreen(QString gameType);

    StatsScreenVM* viewModel() const { return viewModelAs<StatsScreenVM>(); }

private:
    void onScreenReady() override;

    QString gameType_;
};

}  // namespace puzzlehall
