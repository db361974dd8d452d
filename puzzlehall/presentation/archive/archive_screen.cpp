/*
 * Drives the archive's filter menus, its choice of layout and the start of play, on top of an
 * `ArchivesVM` from the locator. A menu's choice comes back through `chooseAnother` as an index,
 * which the calling method turns into a filter value and hands to the view model.
 */
#include "puzzlehall/presentation/archive/archive_screen.h"

#include "puzzlehall/locator.h"
#include "puzzlehall/presentation/framework/breakpoints.h"
#include "puzzlehall/presentation/shared/choice_menu.h"

namespace puzzlehall {

ArchiveScreen::ArchiveScreen(QString gameType)
    : BaseView("ArchivePage", locate<ArchivesVM>()), gameType_(std::move(gameType)) {}

void ArchiveScreen::onScreenReady() {
    unawaited(viewModel()->getArchiveData(gameType_));
    unawaited(ArchivesVM::reportScreenView());
}

ArchivePager::Layout ArchiveScreen::layoutFor(double width) {
    // The wide test must come first, since a width above 1000 is also above 600. Both limits are
    // exclusive: 600 gives PhoneList, 601 TabletList and 1001 Grid.
    if (Breakpoints::isWide(width)) {
        return ArchivePager::Layout::Grid;
    }
    return Breakpoints::isTablet(width) ? ArchivePager::Layout::TabletList
                                        : ArchivePager::Layout::PhoneList;
}

Future<void> ArchiveScreen::chooseProgress(QRectF anchor) {
    const int current = static_cast<int>(viewModel()->filter().progress);
    // The index is cast straight to the enum, so `progressFilterNames()` must keep the order of
    // `ProgressFilter`.
    if (const auto choice = co_await chooseAnother(anchor, progressFilterNames(), current)) {
        co_await viewModel()->onGameStatusFilterChanged(static_cast<ProgressFilter>(*choice));
    }
}

Future<void> ArchiveScreen::chooseGameType(QRectF anchor) {
    const int current = viewModel()->gameTypeIndex();
    if (const auto choice =
            co_await chooseAnother(anchor, ArchivesVM::gameTypeFilterNames(), current)) {
        // This mapping must agree with `ArchivesVM::gameTypeIndex()`, where 0 is the crossword and
        // 1 the quick cross.
        co_await viewModel()->onGameTypeFilterChanged(choice == 0 ? kCrosswordType
                                                                  : kQuickCrossType);
    }
}

Future<std::optional<int>> ArchiveScreen::chooseAnother(QRectF anchor, QStringList options,
                                                        int current) {
    const Value choice = co_await navigator().showMenu(make<ChoiceMenu>(anchor, options, current));
    // A dismissal holds no integer, so null is tested first. Picking the current option counts as
    // no choice, which spares a reload.
    if (choice.isNull() || choice.asInteger() == current) {
        co_return std::nullopt;
    }
    co_return static_cast<int>(choice.asInteger());
}

void ArchiveScreen::play(const ArchivePuzzle& puzzle) {
    guarded([&] {
        GameSummaryInteractor::handleGameSummaryTap(navigator(), viewModel()->filter().gameType,
                                                    puzzle.row);
    });
}

}  // namespace puzzlehall
