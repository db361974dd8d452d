#pragma once

namespace puzzlehall {

class BaseViewModel;

/// What the navigation bar needs of the play screen's view model.
class PlayControls {
public:
    /// The bar's menu has opened over the puzzle.
    virtual void onNavMenuOpened() = 0;
    virtual void onNavMenuClosed() = 0;
    virtual bool prerollBlocksUi() const = 0;

protected:
    ~PlayControls() = default;
};

struct PrerollAdUtil {
    /// True only for the play screen's view model, while its pre-roll runs.
    static bool shouldBlockUi(const BaseViewModel& viewModel);
};

}  // namespace puzzlehall
