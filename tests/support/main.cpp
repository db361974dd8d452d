/*
 * Runs the linked GoogleTest cases under one Qt application object and settles pending work before
 * returning their result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/async.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    test_support::settle();
    return result;
}
