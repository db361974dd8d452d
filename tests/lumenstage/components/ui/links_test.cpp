/*
 * Checks the components that deal with web addresses: one loads a picture into an Image, others
 * open an address directly, after a dialog or from share buttons. The fake platform stands at both
 * ends: a test answers or fails HTTP requests by hand, in the order it wants, and reads the opened
 * addresses from a list. That list grows until a test clears it, while takeErrors empties the
 * errors it returns, so the order of the expectations matters.
 */
#include "lumenstage/components/ui/social_share.h"
#include "lumenstage/components/ui/url_openers.h"
#include "lumenstage/components/ui/url_sprite_loader.h"
#include "tests/lumenstage/support/canvas_test.h"

namespace lumenstage {
namespace {

using LinksTest = CanvasTest;

TEST_F(LinksTest, APictureStaysInvisibleThroughFailuresAndTheLastToArriveCounts) {
    loadComponents(R"({"type": "Image", "color": "red"},
        {"type": "URLSpriteLoader", "URL": "https://a/gone", "loadOnStart": true})");
    auto& loader = component<URLSpriteLoader>();
    const Image& image = component<Image>();
    step();
    // This adds a second request for the same address while the one from loadOnStart is still
    // waiting. One can then fail in transfer and the other arrive as bytes that are no picture,
    // which covers both kinds of failure.
    loader.LoadImageFromURL();
    platform.http.fail("https://a/gone", "404");
    platform.http.answer("https://a/gone", "broken");
    step();
    run(1);
    EXPECT_EQ(
        platform.log.infos,
        (Lines{"Error with URLSpriteLoader on Subject: 404", "URL: https://a/gone",
               "Error with URLSpriteLoader on Subject: Not a picture", "URL: https://a/gone"}));
    // The authored red is held back while there is no picture to show; it returns with the first
    // success below.
    EXPECT_EQ(image.color, Color(0));
    EXPECT_FALSE(loader.WasLoadedAtLeastOnce);

    // Both requests stay open and are answered in reverse order. The two pictures differ in size
    // so that the final sprite shows which one counted: 4 × 2 belongs to the request made first
    // but answered last.
    loader.LoadImageFromURL("https://a/slow");
    loader.LoadImageFromURL("https://a/quick");
    platform.http.answer("https://a/quick", FakePictureDecoder::file(1, 1));
    step();
    platform.http.answer("https://a/slow", FakePictureDecoder::file(4, 2));
    step();
    EXPECT_EQ(image.sprite->size, Vec2(4, 2));
    EXPECT_EQ(image.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(loader.WasLoadedAtLeastOnce);
}

TEST_F(LinksTest, APictureLoadsOntoAnObjectThatWasInactive) {
    // The object starts inactive and the test does not activate it, so the call to
    // LoadImageFromURL alone has to be enough for the picture to arrive.
    load(R"({"active": false, "components": [{"type": "Image"}, {"type": "URLSpriteLoader"}]})");
    component<URLSpriteLoader>().LoadImageFromURL("https://a/flag");
    platform.http.answer("https://a/flag", FakePictureDecoder::file(1, 1));
    step(2);
    EXPECT_NE(component<Image>().sprite, nullptr);
    EXPECT_EQ(component<Image>().color, Color(1));
}

TEST_F(LinksTest, TheDialogOpensItsAddressOncePerConfirmation) {
    // The buttons split the dialog into halves, Yes on the left and No on the right, so a tap by
    // name cannot land on the other one.
    loadCanvas(R"({"components": [{"type": "URLOpenerDialog", "urlToOpen": "https://a/more",
        "dialogToOpen": "Dialog", "openButtonChildName": "Yes", "cancelButtonChildName": "No"}]},
      {"name": "Dialog", "children": [
        {"name": "Yes", "components": [{"type": "LayoutRect", "anchorMax": [0.5, 1]}, {"type": "Button"}]},
        {"name": "No", "components": [{"type": "LayoutRect", "anchorMin": [0.5, 0]}, {"type": "Button"}]}]})");
    step();
    auto& opener = component<URLOpenerDialog>();
    for (const char* answer : {"No", "Yes"}) {
        opener.OpenDialog();
        // Hiding the dialog directly bypasses CloseDialog. The next OpenDialog must not hook the
        // buttons up a second time, or one tap on Yes would open the address twice.
        object("Dialog").setActive(false);
        opener.OpenDialog();
        tapOn(answer);
        EXPECT_FALSE(object("Dialog").activeSelf());
    }
    EXPECT_EQ(platform.application.openedUrls, Lines{"https://a/more"});

    // A missing cancel button is reported by the first call, which still shows the dialog; that is
    // why the second call finds it already active. The tap on Yes then opens nothing, so the count
    // stays at the one from the loop.
    opener.cancelButtonChildName = "Never";
    opener.OpenDialog();
    opener.OpenDialog();
    tapOn("Yes");
    EXPECT_EQ(
        takeErrors(),
        (Lines{
            "CancelButton child Never not found on stageobject dialogToOpen.",
            "OpenDialog() called when dialogToOpen is already active. Close this dialog first"}));
    EXPECT_EQ(platform.application.openedUrls.size(), 1U);
    EXPECT_THROW(opener.CloseDialog(), MissingObjectError);
}

TEST_F(LinksTest, OnlyHttpAndHttpsAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a?b=c", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"hTtP://example.com", true},
        {"intent://scan/#Intent;scheme=zxing;package=com.example;end", false},
        {"content://com.example.provider/contacts", false},
        {"file:///sdcard/Download/a.pdf", false},
        {"FILE:///etc/hosts", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"tel:+15551234", false},
        {"httpx://example.com", false},
        {"https", false},
        {" https://example.com", false},
        {"//example.com", false},
        {"example.com/https://", false},
        {"", false},
    };
    auto& opener = loadComponents(R"({"type": "URLOpener"})").get<URLOpener>();
    for (const auto& [address, opens] : cases) {
        opener.m_urlToOpen = address;
        opener.OpenURL();
        EXPECT_EQ(platform.application.openedUrls, opens ? Lines{address} : Lines{}) << address;
        EXPECT_EQ(takeErrors(),
                  opens ? Lines{}
                        : Lines{"URLOpener on Subject did not open \"" + std::string(address) +
                                "\": only http and https addresses are opened"})
            << address;
        // The expectation compares the whole list, so an address left over from one case would
        // fail the next.
        platform.application.openedUrls.clear();
    }
}

TEST_F(LinksTest, TheDialogAndTheShareButtonsDropOtherAddressesAndSaySo) {
    loadCanvas(R"({"name": "Ask", "components": [{"type": "URLOpenerDialog",
        "urlToOpen": "content://contacts", "dialogToOpen": "Dialog", "openButtonChildName": "Yes",
        "cancelButtonChildName": "No"}]},
      {"name": "Share", "components": [{"type": "SocialShare", "m_androidStoreURL": "x",
        "m_facebookURL": "intent://share?u="}]},
      {"name": "Dialog", "children": [
        {"name": "Yes", "components": [{"type": "LayoutRect", "anchorMax": [0.5, 1]}, {"type": "Button"}]},
        {"name": "No", "components": [{"type": "LayoutRect", "anchorMin": [0.5, 0]}, {"type": "Button"}]}]})");
    step();
    component<URLOpenerDialog>().OpenDialog();
    tapOn("Yes");
    // The check applies to the finished address: the store address "x" is already appended to the
    // share link when it is refused, as the error text shows.
    component<SocialShare>().postToFacebook();
    EXPECT_TRUE(platform.application.openedUrls.empty());
    EXPECT_EQ(takeErrors(),
              (Lines{"URLOpenerDialog on Ask did not open \"content://contacts\": only http and "
                     "https addresses are opened",
                     "SocialShare on Share did not open \"intent://share?u=x\": only http and "
                     "https addresses are opened"}));
    // Confirming closes the dialog even though its address was dropped.
    EXPECT_FALSE(object("Dialog").activeSelf());
}

TEST_F(LinksTest, ShareLinksEscapeTheirTextsAndLeaveOutEmptyOnes) {
    // Only the tweet's text is escaped, byte by byte in UTF-8: & becomes %26, the space %20 and é
    // %C3%A9. The store address goes in as it stands, and parameters without a text do not appear
    // at all.
    loadComponents(R"({"type": "SocialShare", "m_androidStoreURL": "https://play/?id=1",
        "m_iosStoreURL": "https://store/1", "m_facebookURL": "https://f/?u=", "m_redditURL": "https://r/?u=",
        "m_twitterURL": "https://t", "m_twitterParams": {"tweetText": "A&B é", "related": "us"}})");
    const auto& share = component<SocialShare>();
    share.postToTwitter();
    share.postToFacebook();
    // The system is looked up at the press, not at loading, so the same component now shares the
    // other store's address.
    platform.application.given.system = OperatingSystem::Ios;
    share.postToReddit();
    EXPECT_EQ(platform.application.openedUrls,
              (Lines{"https://t?url=https://play/?id=1&text=A%26B%20%C3%A9&related=us",
                     "https://f/?u=https://play/?id=1", "https://r/?u=https://store/1"}));
}

}  // namespace
}  // namespace lumenstage
