#include <gtest/gtest.h>

#include <QGuiApplication>

#include "examples/games-host/app/host.h"

/// WebEngine deletes some of its own objects with the wrong size.
extern "C" Q_DECL_EXPORT const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    games_host::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
