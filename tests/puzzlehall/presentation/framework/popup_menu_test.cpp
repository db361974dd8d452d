/*
 * Checks where a 280 by 300 menu opens on a 400 by 800 screen for buttons at different places.
 */
#include "puzzlehall/presentation/framework/popup_menu.h"

#include <gtest/gtest.h>

namespace puzzlehall {
namespace {

TEST(PopupMenu, HangsFromTheNearerEdgeOfItsButtonAndStaysOnTheScreen) {
    using enum PopupMenu::Style;
    // The button is 48 wide. At x 300 the right edges align: 300 + 48 - 280 = 68. At 352 that
    // would give 120, but the ordinary style keeps 8 from the screen's edge, hence 112. At 190 it
    // would give -42, which is raised to 0.
    const struct {
        QPointF button;
        PopupMenu::Style style;
        QPointF corner;
    } cases[] = {
        {{20, 100}, Ordinary, {20, 100}},   {{300, 100}, Ordinary, {68, 100}},
        {{352, 700}, Ordinary, {112, 492}}, {{352, 700}, Unpadded, {120, 500}},
        {{190, 100}, Unpadded, {0, 100}},
    };
    for (const auto& [button, style, corner] : cases) {
        const PopupMenu menu("Menu", {button, QSizeF(48, 48)}, style);
        EXPECT_EQ(menu.positionFor({280, 300}, {400, 800}), corner) << button.x();
    }
}

}  // namespace
}  // namespace puzzlehall
