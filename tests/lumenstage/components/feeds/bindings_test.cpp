/*
 * Checks the components that show feed values as texts, pictures, links and positions. The parser
 * on Subject requests the feed, the test answers or fails that request by hand, and lookups made
 * before the answer wait for the document. The fixture loads the Toast object first, since the
 * parser and the placer report trouble to the user through its text. Time passes only through run
 * and step, which is how the retry delays are pinned down.
 */
#include "lumenstage/components/feeds/json_fillers.h"
#include "lumenstage/components/feeds/json_link.h"
#include "lumenstage/components/feeds/json_object_placer.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "tests/lumenstage/components/feeds/feed_test.h"

namespace lumenstage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BindingsTest : public FeedTest {
protected:
    BindingsTest() {
        load(R"({"name": "Toast", "components": [{"type": "Text"}, {"type": "ScenicToast"},
            {"type": "Animator", "controller": {"parameters": {"Displaying": "bool"},
                "states": [{"name": "Idle"}]}}]})");
    }

    // The fields are pasted in as the last members of the filler's JSON object, so they need no
    // comma at either end. Passing other fields drops the default text "n/a".
    JSONTextFiller& loadFiller(const std::string& fields = R"("DefaultText": "n/a")") {
        return loadWithFeed(R"({"type": "JSONTextFiller", "parser": ".", "DisplaysToFill": [
                {"Path": "count", "Display": "Count"}], )" +
                                fields + "}",
                            R"({"name": "Count", "components": [{"type": "Text"}]})")
            .get<JSONTextFiller>();
    }

    const std::string& shown(const std::string& name) { return component<Text>(name).text; }
    GenericJSONParser& parser() { return component<GenericJSONParser>(); }
};

TEST_F(BindingsTest, TextShowsItsDefaultUntilTheFeedArrivesAndFollowsANewAddress) {
    JSONTextFiller& filler = loadFiller();
    // The feed has not arrived, so the default is shown and the lookup waits. The delivery below
    // then fills in 12 without a second FillData.
    filler.FillData();
    EXPECT_EQ(shown("Count"), "n/a");
    deliver(R"({"count": 12})");
    EXPECT_EQ(shown("Count"), "12");

    // Changing the address sends nothing by itself; the request count stays at 1 until UpdateData.
    parser().ChangeURL("/other");
    EXPECT_EQ(platform.http.exchanges.size(), 1);
    parser().UpdateData();
    deliver(R"({"other": 1})", "https://cdn.example/other");
    filler.FillData();
    EXPECT_EQ(shown("Count"), "n/a");
}

TEST_F(BindingsTest, ADisplayThatWasSwitchedOffStaysOffWhenItsValueArrives) {
    // The early FillData finds no value and switches the display off. The late value still sets
    // the text but does not switch the object on again.
    loadFiller(R"("DeactivateIfInvalid": true)").FillData();
    deliver(R"({"count": 12})");
    EXPECT_EQ(shown("Count"), "12");
    EXPECT_FALSE(object("Count").activeSelf());
}

TEST_F(BindingsTest, WaitingLookupsAreDroppedWithTheFeedsObject) {
    loadFiller().FillData();
    // Switching the object off forgets the waiting lookup, and switching it on does not bring it
    // back, so the value delivered next reaches no display.
    object("Subject").setActive(false);
    object("Subject").setActive(true);
    deliver(R"({"count": 12})");
    EXPECT_EQ(shown("Count"), "n/a");
}

TEST_F(BindingsTest, AFailedDownloadIsTriedOnceMoreAfterTenSeconds) {
    loadFiller().FillData();
    platform.http.fail(kFeed);
    // Ten seconds after the failure the retry is still due; it goes out in the next frame, which
    // is why a single step follows the count of 1.
    run(10);
    EXPECT_EQ(shown("Toast"), "There was an issue retrieving realtime data. Trying again...");
    EXPECT_EQ(platform.log.warnings,
              Lines{"GenericJSONParser on \"Subject\": cannot download the feed at " +
                    std::string(kFeed) + ": HTTP 404 Not Found"});
    EXPECT_EQ(platform.http.exchanges.size(), 1);
    step();
    deliver(R"({"count": 12})");
    EXPECT_EQ(shown("Count"), "12");

    // The success has earned a new second chance; failing that empties the document.
    parser().UpdateData();
    platform.http.fail(kFeed);
    // Slightly over ten seconds, so that the retry has been sent and can be failed as well.
    run(10.02);
    platform.http.fail(kFeed);
    // Long enough for a third attempt to show up if there were one. The four requests are the
    // first, its retry, the update and its retry.
    run(30);
    EXPECT_EQ(shown("Toast"),
              "We couldn't retrieve realtime data. Check your connection or try again later.");
    EXPECT_EQ(platform.http.exchanges.size(), 4);
    EXPECT_EQ(platform.log.warnings.size(), 3) << "one for each failed download";
    // The callback fails the test if it is called. It would be called with 12 if the earlier
    // document had been kept.
    parser().GetJSONString("count", [](const std::string& text) { ADD_FAILURE() << text; });
}

TEST_F(BindingsTest, AFeedThatIsNoWebAddressIsNamedWithItsToast) {
    loadFiller();
    for (const std::string url : {"file:///etc/passwd", "qrc:/feed.json", "data:,{}"}) {
        parser().ChangeURL(url);
        parser().UpdateData();
        // The test supplies the refusal itself, so what is checked is that the parser passes on
        // the address and the reason.
        platform.http.fail(url, "Not an http or https address");
        run(1);
        EXPECT_EQ(shown("Toast"), "There was an issue retrieving realtime data. Trying again...");
        EXPECT_EQ(platform.log.warnings.back(),
                  "GenericJSONParser on \"Subject\": cannot download the feed at " + url +
                      ": Not an http or https address");
    }
}

TEST_F(BindingsTest, AFeedThatDoesNotParseKeepsThePreviousDocumentOrGivesTheEmptyOne) {
    loadFiller();
    deliver("<html>");
    // The errors have to be taken before the next delivery, because deliver stops waiting as soon
    // as the log holds one.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("not JSON")));
    EXPECT_EQ(platform.log.warnings,
              Lines{"GenericJSONParser on \"Subject\": cannot read the feed at " +
                    std::string(kFeed) + ": The feed is not JSON, at byte 1"});
    // No value at all, rather than an empty text, tells the empty document from an object that
    // merely lacks "count".
    EXPECT_EQ(required(parser().FormattedData(), "document").textAt("count"), std::nullopt);

    parser().UpdateData();
    deliver(R"({"count": 12})");
    parser().UpdateData();
    // The brackets are also never closed, but the depth is reported first. This time there is an
    // earlier document, and its 12 survives.
    deliver(std::string(5000, '['));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
    EXPECT_EQ(parser().FormattedData()->textAt("count"), "12");
}

TEST_F(BindingsTest, APictureShowsItsDefaultUntilOneHasLoaded) {
    auto& selector =
        loadWithFeed(
            R"({"type": "JSONImageSelector", "parser": ".",
            "DefaultSprite": "blank.png", "spritesToFill": [{"Path": "flag", "spriteLoader": "Flag"}]})",
            R"({"name": "Flag", "components": [{"type": "Image"}, {"type": "URLSpriteLoader"}]})",
            {{"blank.png", FakePictureDecoder::file(1, 1)}})
            .get<JSONImageSelector>();
    // This has to be a reference to the field: a copy would keep the default picture and the loop
    // below would not end.
    const auto& sprite = component<Image>("Flag").sprite;
    selector.FillImages();
    EXPECT_EQ(sprite, selector.DefaultSprite);

    deliver(R"({"flag": "https://data.example/flag.png"})");
    platform.http.answer("https://data.example/flag.png", FakePictureDecoder::file(6, 4));
    // Loading the picture takes a number of frames that the test does not fix, so it steps until
    // the sprite changes.
    while (sprite == selector.DefaultSprite) {
        step();
    }
    // Filling again must not put the 1 by 1 default back over the loaded 6 by 4 picture.
    selector.FillImages();
    EXPECT_EQ(sprite->size, Vec2(6, 4));
}

TEST_F(BindingsTest, ALinkIsOpenedOrSpawned) {
    auto& link = loadWithFeed(R"({"type": "JSONLink", "parser": ".", "GetLinkOnStart": false,
        "AndroidPath": "android", "ApplePath": "apple"})")
                     .get<JSONLink>();
    deliver(R"({"android": "https://a.example/more", "apple": "https://b.example"})");
    // With GetLinkOnStart off the delivery leaves URL empty, so the link is looked up when it is
    // used. The test platform counts as Android, which selects that path.
    EXPECT_EQ(link.URL, "");
    link.OpenURL();
    link.SpawnBundleFromURL();
    EXPECT_EQ(platform.application.openedUrls, Lines{"https://a.example/more"});
    EXPECT_EQ(platform.http.requestedUrls(), (Lines{kFeed, "https://a.example/more"}));
}

TEST_F(BindingsTest, ALinkFromTheFeedOpensOnlyAsAWebAddress) {
    auto& link = loadWithFeed(R"({"type": "JSONLink", "parser": ".", "AndroidPath": "android"})")
                     .get<JSONLink>();
    deliver(R"({"android": "intent://pay#Intent;package=com.example;end"})");
    // The address is handed to the opener as the feed gives it; its scheme is what gets it
    // refused, and the application is not asked.
    link.OpenURL();
    EXPECT_TRUE(platform.application.openedUrls.empty());
    EXPECT_EQ(takeErrors(), Lines{"URLOpener on Subject did not open \"intent://pay#Intent;"
                                  "package=com.example;end\": only http and https addresses are "
                                  "opened"});
}

TEST_F(BindingsTest, APositionIsReadWithADecimalPointAndABadAxisTakesItsDefault) {
    // The device writes decimals with a comma, yet the feed's -1.5 must still be read as one and a
    // half.
    platform.application.given.decimalSeparator = ",";
    SceneObject& subject =
        loadWithFeed("{\"type\": \"Image\"}", R"({"name": "Boat", "position": [1, 2, 3],
        "components": [{"type": "JSONObjectPlacer", "parser": "Subject", "PathCommon": "boat/at_",
            "xExtension": "x", "zExtension": "z", "DefaultLocalPos": [7, 8, 9],
            "ErrorIfInvalid": true, "DeactivateIfInvalid": true}]})");
    component<JSONObjectPlacer>().PlaceObject();
    deliver(R"({"boat": {"at_x": -1.5, "at_z": "NaN"}})");
    run(0.4);
    // X comes from the feed. Y has no extension, so it keeps the 2 of the scene and not the
    // default 8. Z is not a usable number, so it takes the default 9, switches the boat off and is
    // named in the toast.
    EXPECT_THAT(subject.child(0).transform().localPosition(), isNear({-1.5, 2, 9}));
    EXPECT_FALSE(subject.child(0).activeSelf());
    EXPECT_EQ(shown("Toast"), "Error in data format: Z axis.");
}

}  // namespace
}  // namespace lumenstage
