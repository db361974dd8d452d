#include <gtest/gtest.h>

#include <QGuiApplication>

#include "examples/games-host/app/host.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    games_host::prepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
