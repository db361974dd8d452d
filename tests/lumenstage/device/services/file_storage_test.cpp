/*
 * Checks the storage of texts and exported files against a real temporary folder. Each open()
 * creates a new FileStorage over the same data folder, which stands for another run of the app, so
 * what it finds must have come from disk. Texts and exports live side by side there, but only
 * exports are confined to their own folder and limited in size and number. A refused export
 * throws, while a text that cannot be written is logged.
 */
#include "lumenstage/device/services/file_storage.h"

#include <functional>

#include <gmock/gmock.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/lumenstage/support/fake_platform.h"

namespace lumenstage {
namespace {

class FileStorageTest : public testing::Test {
protected:
    // Only the path is built here, and the data folder itself does not exist yet.
    FileStorage open() { return {root.filePath("data").toStdString(), log}; }

    QTemporaryDir root;
    FakeLog log;
};

TEST_F(FileStorageTest, KeepsTextsFromOneRunToTheNext) {
    EXPECT_EQ(open().text("HasRunExperience"), "");
    open().setText("HasRunExperience", "true");
    EXPECT_EQ(open().text("HasRunExperience"), "true");
}

TEST_F(FileStorageTest, ExportsOnlyIntoTheExportFolder) {
    FileStorage storage = open();
    storage.exportFile("story/titles.json", "a longer text");
    // The second text is shorter, so any remainder of the first would show if the file were not
    // cut to its new length.
    storage.exportFile("story/titles.json", "{}");
    QFile file(root.filePath("data/exports/story/titles.json"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), "{}");

    const std::string absolute = root.filePath("data/store.json").toStdString();
    // These climb out directly, through a subfolder or with a backslash, name a full path, or name
    // nothing. No text is saved in this test, so a store.json found afterwards could only have
    // come from an export.
    for (const std::string& name : std::vector<std::string>{"../store.json", "a/../../store.json",
                                                            "..\\store.json", absolute, ""}) {
        EXPECT_THROW(storage.exportFile(name, "{}"), std::runtime_error) << name;
    }
    EXPECT_FALSE(QFile::exists(root.filePath("data/store.json")));
}

TEST_F(FileStorageTest, AnExperienceExportsNoMoreThanItsShareAndTheRestFailsWithALine) {
    // Measures the files on disk, independently of what the storage itself has counted.
    const auto exportsFolderBytes = [&] {
        qint64 bytes = 0;
        QDirIterator files(root.filePath("data/exports"), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            bytes += files.nextFileInfo().size();
        }
        return bytes;
    };
    // A story that saves its progress writes one file again and again, by whichever name.
    const auto progress = [](int count) {
        const char* names[] = {"story/progress.json", "story//progress.json",
                               "./story/progress.json"};
        // The three spellings lead to the same file and must count as one.
        return std::string(names[count % 3]);
    };
    const auto numbered = [](int count) { return "titles-" + std::to_string(count) + ".json"; };
    struct Case {
        const char* what;
        std::function<std::string(int)> name;
        std::size_t size;
        int attempts;
        int refused;
        std::string line;
    };
    // Four files of 8 MiB fill the 32 MiB, so 8 of 12 attempts fail. Of 150 small files 100 fit
    // and 50 fail. Saving one file again never fails, even when 12 * 8 = 96 MiB are written in
    // total.
    const Case cases[] = {
        {"files of 8 MiB", numbered, 8 << 20, 12, 8, "32 MiB"},
        {"small files", numbered, 10, 150, 50, "100 files"},
        {"one small file saved again and again", progress, 10, 150, 0, ""},
        {"one file of 8 MiB saved again and again", progress, 8 << 20, 12, 0, ""},
    };
    for (const auto& [what, name, size, attempts, refused, line] : cases) {
        FileStorage storage = open();
        const std::string contents(size, 'x');
        int failures = 0;
        std::string why;
        for (int count = 0; count < attempts; ++count) {
            try {
                storage.exportFile(name(count), contents);
            } catch (const std::runtime_error& failure) {
                ++failures;
                why = failure.what();
            }
        }
        EXPECT_LE(exportsFolderBytes(), 32 << 20) << what;
        EXPECT_EQ(failures, refused) << what;
        EXPECT_THAT(why, testing::HasSubstr(line)) << what;
        // A full export share must not stop the app from keeping its texts.
        storage.setText("key", "still kept");
        EXPECT_EQ(open().text("key"), "still kept");
        // The next case opens its storage over an emptied folder and so starts with a full share.
        ASSERT_TRUE(QDir(root.filePath("data/exports")).removeRecursively());
    }
}

TEST_F(FileStorageTest, AFileSavedAgainTakesItsNewSizeInTheShare) {
    FileStorage storage = open();
    storage.exportFile("progress.json", std::string(30 << 20, 'x'));
    storage.exportFile("progress.json", std::string(1 << 20, 'x'));
    // 1 + 31 MiB fills the share exactly, which is allowed. If the 30 MiB of the first save still
    // counted, this would fail.
    storage.exportFile("titles.json", std::string(31 << 20, 'x'));
    EXPECT_THROW(storage.exportFile("progress.json", std::string(2 << 20, 'x')),
                 std::runtime_error);
    QFile kept(root.filePath("data/exports/progress.json"));
    // The refused save would have made 33 MiB, and it must leave the earlier file of 1 MiB as it
    // was.
    EXPECT_EQ(kept.size(), 1 << 20);
}

TEST_F(FileStorageTest, SaysSoWhenItCannotWrite) {
    // A plain file now takes the place of the data folder, so nothing can be created inside it.
    ASSERT_TRUE(QFile(root.filePath("data")).open(QFile::WriteOnly));
    FileStorage storage = open();

    storage.setText("key", "text");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Cannot write")));
    // The text stays readable from memory for the rest of this run even though it was not saved.
    EXPECT_EQ(storage.text("key"), "text");
    EXPECT_THROW(storage.exportFile("titles.json", "{}"), std::runtime_error);
}

}  // namespace
}  // namespace lumenstage
