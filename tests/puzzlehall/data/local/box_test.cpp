/*
 * Drives a box through its file on disk: a test writes through the shared box or store, then
 * reopens it and looks at the values, the raw bytes or the names of the files. Writes go unawaited
 * where the order of queued work matters and are awaited where the resulting bytes are measured.
 * Compaction is provoked by overwriting enough entries, and a hooked file system shows or disturbs
 * its steps.
 */
#include "puzzlehall/data/local/box_database.h"
#include "tests/puzzlehall/data/local/box_fixture.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;

/// Puts `value` under the integer keys from 0 up to `count`.
std::vector<BoxChange> puts(quint32 count, const Value& value) {
    std::vector<BoxChange> changes;
    for (quint32 key = 0; key < count; ++key) {
        changes.push_back({key, BoxRecord{value}});
    }
    return changes;
}

using BoxTest = BoxFixture;

TEST_F(BoxTest, ChangesShowAtOnceInKeyOrderAndClosingWaitsForThem) {
    open();
    // This entry must not return after the reopening: the clear that follows was queued later and
    // has to be carried out later.
    unawaited(box->put("gone", {0}));
    unawaited(box->clear());
    // In UTF-16 the emoji comes before the ligature; by code point it would come after.
    unawaited(box->write({{"ﬁ", BoxRecord{6}}, {"😀", BoxRecord{5}}, {"a", BoxRecord{4}}}));
    unawaited(box->put("Z", {3}));
    // The values number the expected places: integer keys come before text and compare as numbers,
    // so 9 precedes 10, and "Z" precedes "a" by code unit.
    unawaited(box->put(10U, {2}));
    unawaited(box->put(9U, {1}));

    const ValueList expected{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(box->values(), expected);
    // Nothing was awaited, so the six values are found again only if the queued writes reach the
    // file before the box is read anew.
    open();
    EXPECT_EQ(box->values(), expected);
}

TEST_F(BoxTest, CompactsAboveSixtyDeletedEntriesAndFifteenPercent) {
    // Large enough for the live frames to cross the copy buffers several times.
    const QString older(999, 'o');
    const QString newer(999, 'n');
    // With 100 live entries the count decides: 60 deleted ones are tolerated and the 61st
    // compacts. With 500 the share decides: 75 is exactly 15 percent of the live entries and is
    // tolerated, 76 is 15.2 percent.
    for (const auto& [live, trigger] : {std::pair(100U, 61U), std::pair(500U, 76U)}) {
        write({});
        open();
        await(box->write(puts(live, older)));
        // Integer keys and texts of equal length make all frames the same size, so file sizes can
        // be counted in frames.
        const qsizetype frameBytes = read().size() / live;
        await(box->write(puts(trigger - 1, newer)));
        EXPECT_EQ(read().size(), (live + trigger - 1) * frameBytes);

        open();  // The count is taken from the file again.
        // The last key was not overwritten before, so this makes one more deleted entry and tips
        // the balance; only live frames remain.
        await(box->put(live - 1, {newer}));
        EXPECT_EQ(read().size(), live * frameBytes);
        // Compaction starts the count afresh, so this overwrite merely appends a frame.
        await(box->put(0U, {older}));
        EXPECT_EQ(read().size(), (live + 1) * frameBytes);

        const ValueList values = box->values();
        open();
        EXPECT_TRUE(box->values() == values);
    }
}

TEST_F(BoxTest, CompactionReachesTheDiskBeforeItReplacesTheFile) {
    const auto operations = std::make_shared<QStringList>();
    open(hookedFileSystem([operations](const QString& operation) { *operations << operation; }));
    await(box->write(puts(61, 1)));
    await(box->write(puts(61, 2)));

    // The flush has to come before the rename; otherwise a crash could leave the box's name on a
    // file whose contents never reached the disk.
    EXPECT_THAT(operations->last(3), ElementsAre("write", "flush", "rename"));
    constexpr auto kForOthers =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(path("plays.box")) & kForOthers);
}

TEST_F(BoxTest, CompactionOfAFileThatHasShrunkFails) {
    open();
    await(box->write(puts(61, 1)));
    open(hookedFileSystem([file = path("plays.box")](const QString& operation) {
        // The file ending in "c" exists only during compaction, so the reads made by open() are
        // spared and the cut hits the copying of live frames.
        if (operation == "read" && QFile::exists(file + "c")) {
            QFile::resize(file, 0);
        }
    }));
    EXPECT_THAT([&] { await(box->write(puts(61, 2))); },
                testing::ThrowsMessage<CompactionError>("Could not compact box: Unexpected EOF."));
}

TEST_F(BoxTest, ACompactionFileCountsOnlyWhenTheBoxFileIsMissing) {
    open();
    await(box->put("k", {1}));
    close();

    // Leaves the state of a compaction that was interrupted before its file took the box's name;
    // that file is then the only copy.
    ASSERT_TRUE(QFile::rename(path("plays.box"), path("plays.boxc")));
    open();
    EXPECT_EQ(box->values(), ValueList{1});

    write("half a compaction", "plays.boxc");
    open();
    EXPECT_EQ(box->values(), ValueList{1});
    EXPECT_FALSE(QFile::exists(path("plays.boxc")));
}

TEST_F(BoxTest, ALockedBoxIsLeftAloneUntilItsHolderCloses) {
    open();
    write("the holder's compaction", "plays.boxc");
    // The refused rival must not tidy up "plays.boxc" either, since it belongs to whoever holds
    // the lock.
    const auto rival = make<BoxStore>(directory.path());
    EXPECT_THROW(await(rival->open("plays")), IoError);
    EXPECT_EQ(read("plays.boxc"), "the holder's compaction");

    store->close();
    EXPECT_THROW(await(box->put("k", {1})), IoError);
    // Names differing only in case mean one box, and openings that overlap share it.
    const auto first = rival->open("Plays");
    const auto second = rival->open("PLAYS");
    EXPECT_EQ(await(first), await(second));
}

TEST_F(BoxTest, TheDatabaseKeepsItsFourBoxesAcrossStarts) {
    const auto reopen = [&] {
        close();
        store = make<BoxStore>(path("new/documents/"));
        return await(BoxDatabase::initialize(store));
    };
    const User user = User::fromJson(ValueMap{{"user", ValueMap{{"crosswordsJWT", "token"}}}});
    const ValueMap daily{{"type", "crossword"}};

    auto database = reopen();
    unawaited(database->saveUser(user));
    unawaited(database->saveCrossword("a", daily));
    unawaited(database->saveCrossword("b", {{"type", "quickcross"}}));
    unawaited(database->addModifiedStateId("a"));
    database->saveCrosswordState("a", {{"ID", ""}});

    database = reopen();
    // Comparing raw bytes catches a change of format that reading and writing would both follow.
    EXPECT_THAT(read("new/documents/userbox.box").sliced(4).toStdString(),
                testing::StartsWith("\x01\x04user\x20\x04"));
    EXPECT_EQ(database->loadUser(), user);
    EXPECT_THAT(database->loadCrosswords("crossword"), ElementsAre(daily));
    EXPECT_THAT(database->loadAllCrosswordStates(), ElementsAre(ValueMap{{"ID", ""}}));
    EXPECT_THAT(database->getModifiedStateIds(), ElementsAre("a"));

    // Not awaited: reopen() closes the store first, and the user's box must be spared.
    database->removeAllCrosswordData();
    EXPECT_EQ(reopen()->loadUser(), user);
    for (const QString name : {"crossworddatabox", "crosswordstatedatabox", "modifiedstatebox"}) {
        EXPECT_EQ(read("new/documents/" + name + ".box"), "");
    }
}

}  // namespace
}  // namespace puzzlehall
