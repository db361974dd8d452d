/*
 * Runs the linked tests inside a QGuiApplication, after Google Test has taken its own flags out of
 * argv.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(PuzzleHall_PresentationPlugin)
Q_IMPORT_QML_PLUGIN(PuzzleHall_UiPlugin)

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
