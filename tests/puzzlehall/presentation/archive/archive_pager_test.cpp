/*
 * Drives the archive pager with listings that the test answers by hand, so it can choose the order
 * and the overlap of pages. Requests are numbered from 0 as they arrive, and each answer goes to
 * one number. The tests cover when a page is fetched, how repeated rows end a list, and how
 * answers stay with the filter and the load that asked for them.
 */
#include "puzzlehall/presentation/archive/archive_screen.h"
#include "tests/puzzlehall/support/presentation_test.h"
#include "toolkit/value/json.h"

namespace puzzlehall {
namespace {

using Layout = ArchivePager::Layout;

/// A content API whose listings come only when the test lets them.
class ArchivePagerTest : public PresentationTest {
protected:
    void SetUp() override {
        ArchiveScreen& screen = open<ArchiveScreen>("/archives");
        waitUntilIdle(screen);
        viewModel = screen.viewModel();
        // Installed only once the screen is idle, so the requests made while opening it are not
        // recorded and number 0 is the first one after that.
        http->responder = [this](const toolkit::HttpRequest&) {
            return requests.emplace_back().future();
        };
    }

    ArchivePager& show(Layout layout) { return *viewModel->setupPagingController(layout, &view); }

    /// Answers a request with so many puzzles, whose ids count up from `first`.
    void answer(size_t request, int first, int count) {
        // The request may not have been sent yet, so this waits for it. A failed ASSERT leaves
        // only this helper, and the test goes on.
        ASSERT_TRUE(eventually([&] { return requests.size() > request; }));
        ValueList puzzles;
        for (int id = first; id < first + count; ++id) {
            // A higher id means an older puzzle: id 0 is dated 1 January 2020 and id 3 is dated 29
            // December 2019.
            puzzles.push_back(
                ValueMap{{"id", QString::number(id)},
                         {"type", kCrosswordType},
                         {"date", QDate(2020, 1, 1).addDays(-id).toString(Qt::ISODate)}});
        }
        const ValueMap body{{"data", ValueMap{{"findGameData", puzzles}}}};
        requests[request].resolve(
            toolkit::HttpResponse{200, "application/json", toolkit::toJson(body)});
        settle();
    }

    static bool reaches(const ArchivePager& pager, int rows) {
        return eventually([&] { return pager.rowCount() == rows; });
    }

    static QString idAt(const ArchivePager& pager, int row) {
        return pager.index(row).data(Qt::UserRole).value<ArchivePuzzle>().row.gameSummary.id;
    }

    ArchivesVM* viewModel = nullptr;
    QObject view;
    std::vector<toolkit::Promise<toolkit::HttpResponse>> requests;
};

TEST_F(ArchivePagerTest, FetchesOnePageAtATimeAndDropsARowThatSlidOntoTheNext) {
    ArchivePager& grid = show(Layout::Grid);
    answer(0, 0, 25);
    ASSERT_TRUE(reaches(grid, 25));
    // Row 3 is too far from the end of the 25 rows to ask for the next page.
    await(grid.onRowShown(3));
    EXPECT_FALSE(grid.isLoadingMore());

    // Three triggers follow one another while the page is pending, and they must lead to one
    // request only.
    await(grid.onRowShown(23));
    await(grid.onRowShown(24));
    unawaited(grid.fetchPage());
    answer(1, 24, 3);
    // The page brings ids 24, 25 and 26, of which 24 is already shown, so two puzzles are new. The
    // other 2 are rows after the puzzles; the first of them, row 27, has an empty id.
    ASSERT_TRUE(reaches(grid, 25 + 2 + 2));
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(idAt(grid, 25), "25");
    EXPECT_EQ(idAt(grid, 27), "");
}

TEST_F(ArchivePagerTest, OnePageOfRepeatsIsPassedOverButTwoEndTheList) {
    ArchivePager& list = show(Layout::TabletList);
    answer(0, 0, 25);
    ASSERT_TRUE(reaches(list, 25));
    await(list.onRowShown(24));
    // Nothing in this page is new, so the pager asks for the next one by itself, without another
    // row being shown.
    answer(1, 0, 25);
    answer(2, 25, 25);
    ASSERT_TRUE(reaches(list, 50));

    await(list.onRowShown(49));
    answer(3, 25, 25);
    answer(4, 25, 25);
    EXPECT_TRUE(eventually([&] { return !list.isLoadingMore(); }));
    // Requests 3 and 4 both brought only known rows, which ends the list: this call sends nothing
    // and the total stays at 5.
    await(list.fetchPage());
    EXPECT_EQ(requests.size(), 5);
}

TEST_F(ArchivePagerTest, ALateAnswerStaysWithTheFilterThatAskedForIt) {
    show(Layout::TabletList);
    ASSERT_TRUE(eventually([&] { return requests.size() == 1; }));
    await(viewModel->onGameTypeFilterChanged(kQuickCrossType));
    const ArchivePager& quickCrosses = show(Layout::TabletList);
    answer(1, 100, 2);
    // The older request is answered last. Its 3 rows must go to the crossword list and leave the 2
    // quick crosses on show untouched.
    answer(0, 0, 3);
    ASSERT_TRUE(reaches(quickCrosses, 2));

    EXPECT_TRUE(reaches(show(Layout::TabletList), 2));
    await(viewModel->onGameTypeFilterChanged(kCrosswordType));
    EXPECT_TRUE(reaches(show(Layout::TabletList), 3));
    // Going back to a filter reuses the rows it has already loaded, so two requests serve all four
    // lists.
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(ArchivePagerTest, AnAnswerFromBeforeAReloadIsNotKept) {
    const ArchivePager& before = show(Layout::TabletList);
    ASSERT_TRUE(eventually([&] { return requests.size() == 1; }));
    await(viewModel->onPoppedTo());
    // The late answer still fills the pager that asked for it, but the one shown after the reload
    // sends its own request and ends with 4 rows, not 3.
    answer(0, 0, 3);
    ASSERT_TRUE(reaches(before, 3));

    const ArchivePager& after = show(Layout::TabletList);
    answer(1, 0, 4);
    EXPECT_TRUE(reaches(after, 4));
}

TEST_F(ArchivePagerTest, ThePhonesHeadingRowsCountTowardsAFullFirstPage) {
    ArchivePager& phone = show(Layout::PhoneList);
    answer(0, 0, 24);
    ASSERT_TRUE(reaches(phone, 24));
    ArchivePager& tablet = show(Layout::TabletList);
    // The tablet list shows the same 24 puzzles without a further answer from the server.
    ASSERT_TRUE(reaches(tablet, 24));

    await(tablet.onRowShown(23));
    // A full first page is 25. The tablet's 24 rows fall short, so its list has ended, while the
    // phone's headings bring the same puzzles up to a full page and it asks for more. rowCount()
    // is 24 for both, so headings are not part of it.
    EXPECT_FALSE(tablet.isLoadingMore());
    await(phone.onRowShown(23));
    EXPECT_TRUE(phone.isLoadingMore());
}

}  // namespace
}  // namespace puzzlehall
