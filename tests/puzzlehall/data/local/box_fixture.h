#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "puzzlehall/data/local/box/box_store.h"
#include "tests/support/async.h"
#include "tests/support/printers.h"

namespace puzzlehall {

using test_support::await;

/// Called on the worker thread before each file operation, with its name. It fails one by throwing.
using FileHook = std::function<void(const QString& operation)>;

/// The device's files, seen through a hook. A write that the hook fails leaves half of its bytes.
std::shared_ptr<FileSystem> hookedFileSystem(FileHook hook);

/// A frame around the key and value bytes, made without the code under test.
QByteArray frameOf(const QByteArray& contents);

/// One box, "plays", in a temporary folder.
class BoxFixture : public testing::Test {
protected:
    ~BoxFixture() override;

    /// Closes the box if it is open, and opens it anew with an adapter for the type id 0.
    void open(std::shared_ptr<FileSystem> files = deviceFileSystem());
    void close();

    QString path(const QString& name) const { return directory.filePath(name); }
    QByteArray read(const QString& name = "plays.box") const;
    void write(const QByteArray& bytes, const QString& name = "plays.box") const;

    QTemporaryDir directory;
    test_support::TestZone zone;
    std::shared_ptr<BoxStore> store;
    std::shared_ptr<Box> box;
};

}  // namespace puzzlehall
