#include "puzzlehall/settings.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(Settings, TakeSecureAndLoopbackAddressesAndKeepTheOtherDefaults) {
    const Settings settings = Settings::fromJson(
        {{"cdn", "https://cdn.test/news/"}, {"contentApi", "http://127.0.0.1:8080"}});

    EXPECT_EQ(pageOf(settings.cdn, "/a%2Fb?c=d").toEncoded(), "https://cdn.test/news/a%2Fb?c=d");
    EXPECT_EQ(pageOf(settings.contentApi, "/games").toEncoded(), "http://127.0.0.1:8080/games");
    EXPECT_TRUE(settings.gamesSite.host().endsWith(".example"));
}

TEST(Settings, NameTheKeyThatCannotBeUsed) {
    const ValueMap faults{{"cdn", "http://cdn.test"},
                          {"gamesSite", "games.test"},
                          {"legalSite", "file:///etc"},
                          {"accountSite", 7},
                          {"partnerGames", ValueList{ValueMap{{"title", "No route"}}}}};
    for (const ValueMap::Entry& fault : faults) {
        EXPECT_THAT(
            [&] { Settings::fromJson({fault}); },
            testing::ThrowsMessage<FormatError>(testing::HasSubstr(fault.first.toStdString())));
    }
}

}  // namespace
}  // namespace puzzlehall
