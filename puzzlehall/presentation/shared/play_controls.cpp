#include "puzzlehall/presentation/shared/play_controls.h"

#include "puzzlehall/presentation/framework/base_view_model.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {

bool PrerollAdUtil::shouldBlockUi(const BaseViewModel& viewModel) {
    const auto* play = dynamic_cast<const PlayControls*>(&viewModel);
    if (play == nullptr) {
        Log::I("shouldBlockUi: always false on non puzzlescreens", "PrerollAdUtil");
        return false;
    }
    const bool blocks = play->prerollBlocksUi();
    Log::I(blocks ? "shouldBlockUi: true" : "shouldBlockUi: false", "PrerollAdUtil");
    return blocks;
}

}  // namespace puzzlehall
