#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"
#include "tests/support/async.h"
#include "tests/support/fake_host.h"
#include "tests/support/printers.h"

namespace puzzlehall {

using test_support::await;
using test_support::eventually;
using test_support::settle;

/// A platform for the module to run on: real files in a temporary folder, a fake host, a clock that
/// the test steps, and no network unless the test gives one. An uncaught error fails the test.
class ModuleTest : public testing::Test {
protected:
    ModuleTest();
    ~ModuleTest() override;

    /// Registers `environment`, `host`, `clock` and `httpClient` (default: `http`) in the locator.
    void startPlatform(std::shared_ptr<toolkit::HttpClient> httpClient = nullptr);

    /// Empties the locator, as stopping the module does. The files stay.
    void stopPlatform();

    QTemporaryDir directory;
    test_support::TestZone zone;
    test_support::FakeHost host;
    std::shared_ptr<test_support::ManualClock> clock = make<test_support::ManualClock>();
    std::shared_ptr<test_support::FakeHttp> http = make<test_support::FakeHttp>();
    Environment environment;
};

}  // namespace puzzlehall
