#include "lumenstage/device/services/file_storage.h"

#include <gmock/gmock.h>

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
