/*
 * Checks how settings are read from JSON: which addresses are accepted, which values are refused
 * with the name of their key, and which keys are only warned about. Keys that are absent keep
 * their defaults.
 */
#include "puzzlehall/settings.h"

#include <gmock/gmock.h>

#include <QtGlobal>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(Settings, TakeSecureAndLoopbackAddressesAndKeepTheOtherDefaults) {
    const Settings settings = Settings::fromJson(
        {{"cdn", "https://cdn.test/news/"}, {"contentApi", "http://127.0.0.1:8080"}});

    // The slash that ends the base and the one that starts the path become one, and the encoded
    // %2F is kept, not turned into a separator.
    EXPECT_EQ(pageOf(settings.cdn, "/a%2Fb?c=d").toEncoded(), "https://cdn.test/news/a%2Fb?c=d");
    EXPECT_EQ(pageOf(settings.contentApi, "/games").toEncoded(), "http://127.0.0.1:8080/games");
    EXPECT_TRUE(settings.gamesSite.host().endsWith(".example"));
}

TEST(Settings, NameTheKeyThatCannotBeUsed) {
    // Plain http is refused here because the host is not loopback. The others lack a scheme, use
    // one that is not for the web, are no text, or are a list entry without its route.
    const ValueMap faults{{"cdn", "http://cdn.test"},
                          {"gamesSite", "games.test"},
                          {"legalSite", "file:///etc"},
                          {"accountSite", 7},
                          {"partnerGames", ValueList{ValueMap{{"title", "No route"}}}}};
    for (const ValueMap::Entry& fault : faults) {
        // Each fault is read on its own, so the key in the message can only come from that fault.
        EXPECT_THAT(
            [&] { Settings::fromJson({fault}); },
            testing::ThrowsMessage<FormatError>(testing::HasSubstr(fault.first.toStdString())));
    }
}

// Kept outside the test because a Qt message handler is a plain function and cannot capture a
// local list.
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        warnings << message;
    }
}

TEST(Settings, NameInOneWarningTheKeysThatNeitherLibraryReads) {
    const struct {
        ValueMap json;
        QStringList expected;
    } cases[] = {
        {{{"contentApi", "http://127.0.0.1:8080"}, {"partnerGames", ValueList{}}}, {}},
        // What the runtime of experiences reads, from a settings file that serves both.
        {{{"cdn", "http://127.0.0.1:8080"}, {"platform", "ios"}, {"dataDir", "/data"}}, {}},
        {{{"contentAPI", "http://127.0.0.1:8080"}, {"colour", 1}, {"cdn", "http://127.0.0.1"}},
         {"puzzlehall ignores unknown settings: contentAPI, colour"}},
    };
    for (const auto& [json, expected] : cases) {
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
        const Settings settings = Settings::fromJson(json);
        // Restored before the checks, so only messages from reading the settings are collected.
        qInstallMessageHandler(previous);
        EXPECT_EQ(warnings, expected);
        // Keys are case-sensitive: contentAPI is reported as unknown and the content API keeps its
        // default host.
        EXPECT_EQ(settings.contentApi.host(),
                  json.contains("contentApi") ? "127.0.0.1" : "content-api.pellridge.example");
    }
}

}  // namespace
}  // namespace puzzlehall
