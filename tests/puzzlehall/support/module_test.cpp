#include "tests/puzzlehall/support/module_test.h"

namespace puzzlehall {

ModuleTest::ModuleTest() {
    environment.documentsDirectory = directory.filePath("documents");
    environment.assetsDirectory = directory.path();
    host.answer("device", "getPackageInfo",
                ValueMap{{"packageName", "com.pellridge.news"},
                         {"version", "7.1.0 (88)"},
                         {"buildNumber", "88"}});
}

ModuleTest::~ModuleTest() {
    stopPlatform();
}

void ModuleTest::startPlatform(std::shared_ptr<toolkit::HttpClient> httpClient) {
    registerPlatform(environment, host.messenger(), clock,
                     httpClient ? std::move(httpClient) : http);
}

void ModuleTest::stopPlatform() {
    settle();
    // Work that still waits for a file must not wake up to an empty locator.
    zone.restart();
    host.messenger()->abandonAll();
    releasePlatform();
    settle();
}

}  // namespace puzzlehall
