#include "lumenstage/device/services/file_storage.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/lumenstage/support/fake_platform.h"

namespace lumenstage {
namespace {

class FileStorageTest : public testing::Test {
protected:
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
    storage.exportFile("story/titles.json", "{}");
    QFile file(root.filePath("data/exports/story/titles.json"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), "{}");

    const std::string absolute = root.filePath("data/store.json").toStdString();
    for (const std::string& name : std::vector<std::string>{"../store.json", "a/../../store.json",
                                                            "..\\store.json", absolute, ""}) {
        EXPECT_THROW(storage.exportFile(name, "{}"), std::runtime_error) << name;
    }
    EXPECT_FALSE(QFile::exists(root.filePath("data/store.json")));
}

TEST_F(FileStorageTest, AnExperienceExportsNoMoreThanItsShareAndTheRestFailsWithALine) {
    const auto exportsFolderBytes = [&] {
        qint64 bytes = 0;
        for (const QFileInfo& file :
             QDir(root.filePath("data/exports")).entryInfoList(QDir::Files)) {
            bytes += file.size();
        }
        return bytes;
    };
    struct Case {
        std::size_t size;
        int attempts;
        std::string line;
    };
    const Case cases[] = {
        {8 << 20, 12, "32 MiB"},
        {10, 150, "100 files"},
    };
    for (const auto& [size, attempts, line] : cases) {
        FileStorage storage = open();
        const std::string contents(size, 'x');
        int refused = 0;
        std::string why;
        for (int count = 0; count < attempts; ++count) {
            try {
                storage.exportFile("titles-" + std::to_string(count) + ".json", contents);
            } catch (const std::runtime_error& failure) {
                ++refused;
                why = failure.what();
            }
        }
        EXPECT_LE(exportsFolderBytes(), 32 << 20) << size;
        EXPECT_EQ(refused, size > 100 ? attempts - 4 : attempts - 100) << size;
        EXPECT_THAT(why, testing::HasSubstr(line));
        storage.setText("key", "still kept");
        EXPECT_EQ(open().text("key"), "still kept");
        ASSERT_TRUE(QDir(root.filePath("data/exports")).removeRecursively());
    }
}

TEST_F(FileStorageTest, SaysSoWhenItCannotWrite) {
    ASSERT_TRUE(QFile(root.filePath("data")).open(QFile::WriteOnly));
    FileStorage storage = open();

    storage.setText("key", "text");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Cannot write")));
    EXPECT_EQ(storage.text("key"), "text");
    EXPECT_THROW(storage.exportFile("titles.json", "{}"), std::runtime_error);
}

}  // namespace
}  // namespace lumenstage
