#pragma once

#include <QRectF>

#include "puzzlehall/presentation/archive/archives_vm.h"
#include "puzzlehall/presentation/framework/base_view.h"

namespace puzzlehall {

/// Past puzzles, beginning with those of the given game type.
class ArchiveScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::ArchivesVM* viewModel READ viewModel CONSTANT)

public:
    explicit ArchiveScreen(QString gameType);

    ArchivesVM* viewModel() const { return viewModelAs<ArchivesVM>(); }

    /// Each opens a filter's drop-down at `anchor`, and applies a choice that differs.
    Q_INVOKABLE toolkit::Future<void> chooseProgress(QRectF anchor);
    Q_INVOKABLE toolkit::Future<void> chooseGameType(QRectF anchor);

    /// A phone's list with the heading and filters among its rows, above 600 a card with a list of
    /// its own, and above 1000 the card with a grid. A change of layout makes a new pager.
    Q_INVOKABLE static puzzlehall::ArchivePager::Layout layoutFor(double width);

    /// The play screen takes the archive's place.
    Q_INVOKABLE void play(const puzzlehall::ArchivePuzzle& puzzle);

private:
    void onScreenReady() override;
    void onPoppedTo() override { unawaited(viewModel()->onPoppedTo()); }

    /// The index of the chosen option; none for the current one or a dismissal.
    Future<std::optional<int>> chooseAnother(QRectF anchor, QStringList options, int current);

    QString gameType_;
};

}  // namespace puzzlehall
