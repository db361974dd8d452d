/*
 * Checks how the preference store shares one JSON file with a host that writes to it directly.
 * What the store holds in memory and what lies on disk are checked separately, as the two may
 * differ until a reload. Keys carry the prefix "kelvo." in the file, and callers of the store
 * leave it out.
 */
#include "toolkit/io/preference_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace toolkit {
namespace {

using test_support::await;

class Preferences : public testing::Test {
protected:
    void hostWrites(const QByteArray& json) const {
        // Opening with WriteOnly truncates the file, so each call replaces all of it without the
        // store's knowledge.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QByteArray fileContents() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test_support::TestZone zone;
    QTemporaryDir directory;
    QString path = directory.filePath("preferences.json");
    std::shared_ptr<PreferenceStore> store = make<PreferenceStore>(path);
};

TEST_F(Preferences, WritesKeepTheHostsKeysWhichAReloadThenShows) {
    // This is not JSON; loading must still complete, and later writes must work.
    hostWrites("damaged");
    await(store->load());
    hostWrites(R"({"kelvo.host":true,"kelvo.old":1})");
    // Not awaited: the write after it finishes later, so awaiting that one covers both.
    unawaited(store->remove("old"));
    await(store->set("count", 2));

    EXPECT_EQ(fileContents(), R"({"kelvo.host":true,"kelvo.count":2})");
    // The host added this key after the load, and get() answers from memory, so it shows only
    // after the reload.
    EXPECT_TRUE(store->get("host").isNull());
    await(store->reload());
    EXPECT_EQ(store->get("host"), Value(true));
}

TEST_F(Preferences, AReloadDoesNotUndoAWriteMadeMeanwhile) {
    hostWrites(R"({"kelvo.count":1})");
    const Future<void> reload = store->reload();
    // Set while the reload is under way: the 1 that the file held must not replace the newer 2.
    unawaited(store->set("count", 2));
    await(reload);
    EXPECT_EQ(store->get("count"), Value(2));
}

TEST_F(Preferences, AFailedWriteIsReportedAndStaysInMemory) {
    hostWrites("{}");
    // The path runs through a regular file as if it were a directory, so opening it fails whatever
    // rights the user has. The file must exist first, hence the write above.
    const auto unwritable = make<PreferenceStore>(path + "/below-a-file.json");
    EXPECT_THROW(await(unwritable->set("count", 1)), IoError);
    EXPECT_EQ(unwritable->get("count"), Value(1));
}

}  // namespace
}  // namespace toolkit
