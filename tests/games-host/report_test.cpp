/*
 * Checks that the report of a call to a service keeps its channel, method and plain values but
 * none of the secrets.
 */
#include "examples/games-host/app/report.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/printers.h"

namespace games_host {
namespace {

QString report(const char* channel, const char* method, const QByteArray& json) {
    return reportOf({channel, method, QJsonDocument::fromJson(json).object(), json});
}

TEST(ReportTest, TellsWhatServicesGetWithoutTokensOrSessionKeys) {
    EXPECT_EQ(
        report("sdk/attribution", "start", R"({"appToken":"s\"x","environment":"production"})"),
        R"x([sdk/attribution] start {"appToken":"(hidden)","environment":"production"})x");
    EXPECT_EQ(report("config", "setAdjustConfig", R"({"app_token":"secret"})"),
              R"x([config] setAdjustConfig {"app_token":"(hidden)"})x");
    // A cookie is told by its name alone.
    EXPECT_EQ(report("device", "setCookie", R"({"name":"kwy_lsid","value":"secret"})"),
              "[device] setCookie kwy_lsid");
}

}  // namespace
}  // namespace games_host
