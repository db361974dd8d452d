/*
 * Checks the width limits that choose between phone, tablet and wide layouts, for the shared
 * helpers, the archive and the home screen. The table brackets each limit with its neighbouring
 * values, and a second test shows a remote experiment overriding the width on the home screen.
 */
#include "puzzlehall/presentation/framework/breakpoints.h"

#include "puzzlehall/presentation/archive/archive_screen.h"
#include "puzzlehall/presentation/home/start_screen_vm.h"
#include "tests/puzzlehall/support/presentation_test.h"

namespace puzzlehall {
namespace {

using Layout = ArchivePager::Layout;

class LayoutByWidth : public PresentationTest {};

TEST_F(LayoutByWidth, EachWidthGetsItsLayout) {
    start();
    // The limits differ in which side they include. At exactly 600 the shared check and the
    // archive still say phone while home already says tablet; at 601 all three agree. The wide
    // limit excludes 1000, so the grid begins above it.
    const struct {
        double width;
        bool tablet;
        bool wide;
        Layout archive;
        bool homeTablet;
    } widths[] = {
        {390, false, false, Layout::PhoneList, false},
        {599, false, false, Layout::PhoneList, false},
        {600, false, false, Layout::PhoneList, true},
        {601, true, false, Layout::TabletList, true},
        {1000, true, false, Layout::TabletList, true},
        {1001, true, true, Layout::Grid, true},
        {1200, true, true, Layout::Grid, true},
    };
    for (const auto& expected : widths) {
        SCOPED_TRACE(expected.width);
        EXPECT_EQ(Breakpoints::isTablet(expected.width), expected.tablet);
        EXPECT_EQ(Breakpoints::isWide(expected.width), expected.wide);
        EXPECT_EQ(ArchiveScreen::layoutFor(expected.width), expected.archive);
        EXPECT_EQ(StartScreenVM::usesTabletLayout(expected.width), expected.homeTablet);
    }
}

TEST_F(LayoutByWidth, ASplitTestFixesTheHomeLayoutWhateverTheWidth) {
    // The variant is set before start() so that the new module fetches it. By width alone 390
    // would give the phone layout and 1024 the tablet one, so each variant has to overrule the
    // width once.
    for (const QString variant : {"phone", "tablet"}) {
        host.answer("sdk/remoteConfig", "fetchAndActivate",
                    ValueMap{{"abtest_layout_test", variant}});
        start();
        settle();
        for (const double width : {390.0, 1024.0}) {
            EXPECT_EQ(StartScreenVM::usesTabletLayout(width), variant == "tablet")
                << variant.toStdString() << " at " << width;
        }
    }
}

}  // namespace
}  // namespace puzzlehall
