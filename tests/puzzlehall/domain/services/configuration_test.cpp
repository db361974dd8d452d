/*
 * Checks where the configuration comes from and where it goes: a published document picked by
 * package and version, a packaged fallback when that one cannot be used, and the sections then
 * passed to the host and the SDKs. Tests set the package, platform, document or asset first and
 * then call start(), which does the loading. Results are read from the located services and from
 * the calls the host has recorded. The environment switch is covered too, as it loads the
 * configuration again without another start().
 */
#include "puzzlehall/domain/services/reporting_service.h"
#include "puzzlehall/domain/services/secrets_service.h"
#include "puzzlehall/domain/usecase/app/app_facts.h"
#include "puzzlehall/domain/usecase/app/get_feedback_url.h"
#include "puzzlehall/domain/usecase/app/toggle_use_prod_environment.h"
#include "tests/puzzlehall/support/started_module_test.h"

namespace puzzlehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ConfigurationTest : public StartedModuleTest {
protected:
    // Shows which document is in force: the packaged ones give values such as
    // embedded-android-phone, while published ones in these tests set their own or none. The
    // service is located on each call because tests start the module repeatedly.
    static QString adUnitPrefix() {
        return locate<RemoteConfigService>()->adConfig()[platformKey()]["adUnitPrefix"].textOr({});
    }

    // Makes one report of each kind. With the reporting flag on they reach sdk/crashReports as log
    // and then recordError; without the flag neither does.
    void reportBoth() {
        locate<ReportingService>()->log("line");
        await(locate<ReportingService>()->fatalError("error", "stack"));
    }
};

TEST_F(ConfigurationTest, ThePackageChoosesTheFileAndThePackagedFallback) {
    struct Case {
        QString package, version, edition, file;
    };
    const Case cases[]{
        {"com.pellridge.crossword", "5.12.3-beta", "standalone", "5.12.3.json"},
        {"com.brenlow.pellridge.crosswords", "2.3", "standalone", "2.3.json"},
        {"com.Pellridge.crossword", "v7.1.0.4 (88)", "embedded", "7.1.0.json"},
        {"", "../x?y", "embedded", "..%2Fx%3Fy.json"},
    };
    for (const auto& [package, version, edition, file] : cases) {
        setPackage(package, version);
        start();
        EXPECT_EQ(http->requests.back().url.toString(QUrl::FullyEncoded),
                  "https://cdn.pellridge.example/mobile/crosswords/app_configuration/" + edition +
                      "/" + file);
        // Nothing is published in this test, so the prefix comes from the packaged file of the
        // edition.
        EXPECT_EQ(adUnitPrefix(), edition + "-android-phone");
        EXPECT_EQ(await(make<IsEmbedded>()->execute()), edition == "embedded");
        // The packaged attribution section has no token: the host hears of it, the SDK does not.
        EXPECT_THAT(
            host.arguments("config", "setAdjustConfig"),
            ElementsAre(ValueMap{{"isEmbedded", edition == "embedded" ? "true" : "false"}}));
        EXPECT_THAT(host.methods("sdk/attribution"), IsEmpty());
    }
}

TEST_F(ConfigurationTest, OneBadKeyDiscardsThePublishedDocument) {
    // The faults sit in different sections, some of them under ios although the test runs as
    // Android. One wrong type is enough to drop the whole document, not just its section.
    for (const QByteArray document :
         {"", "<html>", "[]", R"({"feature_flags": {"reporting": "true"}})",
          R"({"adConfiguration": {"ios": {"adUnitPrefix": null}}})", R"({"adjust": {"ios": null}})",
          R"({"adjust": {"android": {"app_token": 7}}})", R"({"onboarding_required_version": 2})",
          R"({"onetrust": {"ios": {"language": []}}})", R"({"feedback_url": false})"}) {
        publishConfiguration(document);
        start();
        EXPECT_EQ(adUnitPrefix(), "embedded-android-phone") << document.constData();
    }
    // An object without known keys is accepted when it is served normally, so here the 404 status
    // alone causes the fallback.
    publishConfiguration("{}", 404);
    start();
    EXPECT_EQ(adUnitPrefix(), "embedded-android-phone");
}

TEST_F(ConfigurationTest, TheConsentScriptAndTheFeedbackFormAreHttpsOrOnLoopback) {
    struct Case {
        QString address;
        bool accepted;
    };
    // Plain http is accepted only for the loopback hosts. An address without a scheme, such as
    // //forms.example/form, is refused like an empty one.
    const Case cases[]{
        {"https://forms.example/a?b=c", true}, {"http://127.0.0.1:8000/form", true},
        {"http://localhost/form", true},       {"http://forms.example/form", false},
        {"javascript:alert(1)", false},        {"file:///sdcard/form.html", false},
        {"//forms.example/form", false},       {"", false},
    };
    const auto consentScript = [] {
        return locate<RemoteConfigService>()->onetrustConfig()->jsUrl;
    };
    for (const auto& [address, accepted] : cases) {
        SCOPED_TRACE(address.toStdString());
        for (const QString key : {"feedback_url", "js_url"}) {
            const QString entry = QString(R"("%1": "%2")").arg(key, address);
            // The same address is tried in both places: feedback_url at the top level, js_url
            // inside the Android part of onetrust. The published prefix beside it tells whether
            // the document was taken.
            publishConfiguration(
                QString(R"({"adConfiguration": {"android": {"adUnitPrefix": "published"}}, %1})")
                    .arg(key == "js_url" ? QString(R"("onetrust": {"android": {%1}})").arg(entry)
                                         : entry)
                    .toUtf8());
            start();
            // A refused address discards the whole document, so the prefix falls back along with
            // it.
            EXPECT_EQ(adUnitPrefix(), accepted ? "published" : "embedded-android-phone")
                << key.toStdString();
            const QString taken =
                key == "js_url" ? consentScript() : make<GetFeedbackUrl>()->execute();
            // For a refused address the value in use must differ from it. In the empty case this
            // also proves that the fallback is not empty.
            EXPECT_EQ(taken == address, accepted) << key.toStdString();
        }
    }
}

TEST_F(ConfigurationTest, AnEmptyDocumentGivesTheDefaultsAndStartsNothing) {
    // An unknown key is ignored even when it is null, so this counts as a valid document with no
    // sections rather than a reason to fall back.
    publishConfiguration(R"({"unknown": null})");
    start();
    reportBoth();

    EXPECT_EQ(locate<RemoteConfigService>()->config().onboardingRequiredVersion, "2.0.0");
    EXPECT_EQ(make<GetFeedbackUrl>()->execute(), environment.settings.feedbackForm.toString());
    // Without sections there is nothing to hand over or start, and without the reporting flag both
    // reports made above are dropped.
    for (const char* channel : {"config", "sdk/attribution", "sdk/consent", "sdk/crashReports"}) {
        EXPECT_THAT(host.methods(channel), IsEmpty()) << channel;
    }
}

TEST_F(ConfigurationTest, TheHostAndTheSdksGetThisPlatformsSections) {
    // The platform has to be set before start(), which picks the sections by it.
    environment.platform = TargetPlatform::Ios;
    publishConfiguration(R"({
        "adConfiguration": {"android": {"z": 0}, "ios": {"z": [1], "a": "é"}},
        "adjust": {"android": {"app_token": "other"}, "ios": {"app_token": "mine"}},
        "onetrust": {"android": {"app_id": "other"}, "ios": {"app_id": "mine"}}})");
    start();

    // The isEmbedded entry is added to the section as text, not as a boolean, and the service's
    // own copy carries it too.
    const ValueMap adjust{{"app_token", "mine"}, {"isEmbedded", "true"}};
    // The ad section is passed on as it stands, with keys and value types the app has no use for.
    EXPECT_THAT(host.arguments("config", "setAdConfig"),
                ElementsAre(ValueMap{{"z", ValueList{1}}, {"a", "é"}}));
    EXPECT_THAT(host.arguments("config", "setAdjustConfig"), ElementsAre(adjust));
    EXPECT_EQ(locate<RemoteConfigService>()->adjustConfig()["ios"], adjust);
    EXPECT_THAT(
        host.arguments("sdk/attribution", "start"),
        ElementsAre(ValueMap{
            {"appToken", "mine"}, {"environment", "production"}, {"skAdNetworkHandling", true}}));
    // The section names neither a script nor a language, so the script address comes from the
    // settings and the language is en.
    EXPECT_THAT(
        host.arguments("sdk/consent", "start"),
        ElementsAre(ValueMap{{"storageLocation", environment.settings.consentScript.toString()},
                             {"domainIdentifier", "mine"},
                             {"languageCode", "en"}}));
}

TEST_F(ConfigurationTest, TheLastAttributedCampaignIsReportedAtTheNextStart) {
    publishConfiguration(R"({"adjust": {"android": {"app_token": "t"}}})");
    start();
    await(host.call("sdk/attribution", "attributionChanged", ValueMap{{"campaign", "spring"}}));
    // A change that names no campaign must not erase the one remembered before it.
    await(host.call("sdk/attribution", "attributionChanged", ValueMap()));

    // The campaign has to outlast the first run of the module, since it is this second start that
    // reports it.
    start();
    EXPECT_EQ(host.arguments("sdk/push", "addCustomEvent")[0]["properties"]["adjust_campaign"],
              "spring");
}

TEST_F(ConfigurationTest, TheEnvironmentSwitchSignsOutForgetsAndReloads) {
    publishConfiguration(R"({"adjust": {"android": {"app_token": "t"}}})");
    start();
    const auto crosswords = locate<CrosswordRepository>();
    await(crosswords->saveCrosswordState(CrosswordState::create("ada", "p1")));
    // Publishing alone changes nothing: the running configuration stays until the switch loads it
    // again.
    publishConfiguration(
        R"({"adjust": {"android": {"app_token": "t"}}, "feature_flags": {"reporting": true}})");

    // When the host refuses the sign-out, the switch fails before anything changes. The production
    // flag stays true and the old configuration stays in force, so the reports made next leave no
    // trace.
    host.fail("account", "signOut");
    EXPECT_THROW(await(make<ToggleUseProdEnvironment>(false)->execute()), toolkit::PlatformError);
    EXPECT_TRUE(await(crosswords->getUseProdEnvironment()));
    reportBoth();

    host.answer("account", "signOut", nullptr);
    await(make<ToggleUseProdEnvironment>(false)->execute());
    reportBoth();
    EXPECT_FALSE(await(crosswords->getUseProdEnvironment()));
    EXPECT_FALSE(await(crosswords->getCrosswordState("p1", kCrosswordType, "ada")));
    // The only section handed to the host is adjust, so two calls mean two loads: the start and
    // the switch. Attribution was already started by the first load and is not started again.
    EXPECT_THAT(host.methods("config"), SizeIs(2));
    EXPECT_THAT(host.methods("sdk/attribution"), SizeIs(1));
    // Only the reports made after the successful switch appear, as the flag arrived with the
    // second document.
    EXPECT_THAT(host.methods("sdk/crashReports"), ElementsAre("log", "recordError"));
}

TEST_F(ConfigurationTest, SecretsThatCannotBeReadAreEmpty) {
    start();
    EXPECT_EQ(locate<SecretsService>()->configs().iosCapiApiKey, "");

    // One value of the wrong type empties all the secrets: in the second case the valid iOS key is
    // lost as well. An unknown key is ignored whatever its type.
    const std::pair<QByteArray, QString> assets[]{
        {R"({"ios_capi_api_key": "key", "other": 1})", "key"},
        {R"({"ios_capi_api_key": "key", "android_capi_api_key": 1})", ""},
        {"[]", ""},
        {"{", ""},
    };
    for (const auto& [asset, iosKey] : assets) {
        // The asset is read during start(), so it must be written before.
        writeConfigurationAsset("secrets.json", asset);
        start();
        EXPECT_EQ(locate<SecretsService>()->configs().iosCapiApiKey, iosKey);
        EXPECT_EQ(locate<SecretsService>()->configs().androidCapiApiKey, "");
    }
}

}  // namespace
}  // namespace puzzlehall
