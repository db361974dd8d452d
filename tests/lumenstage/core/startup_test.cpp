/*
 * Follows the start of an experience from the manifest to the first AR instructions, or to the
 * message that it cannot be shown. Three things meet here: the downloads, the camera permission
 * and the first camera image. The first tests let them arrive in different orders and compare the
 * recorded triggers and the sections sent to analytics. FailedStartTest runs one body over a table
 * of failures, where each entry says what goes wrong, at which stage and in which spawner.
 */
#include "lumenstage/components/video/start_video.h"
#include "tests/lumenstage/core/startup_scene.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

TEST_F(StartupTest, WithoutArTheExperienceIsSpawnedBehindAProgressBar) {
    select(R"("is_AR": false, "surface_type": "Floor")");
    // The default video is expected although the manifest names a surface.
    EXPECT_EQ(component<StartVideo>().filenameInShipAssets, "any.webm");
    platform.http.open(kExperienceUrl).progress = 0.6F;
    run(0.2);
    EXPECT_TRUE(shows("Progress"));
    // A download at 0.6 shows as 0.3, so half of the bar is still free when the download is done.
    EXPECT_FLOAT_EQ(component<Slider>("Progress").value(), 0.3F);

    deliverExperience();
    EXPECT_TRUE(shows("Moon"));
    EXPECT_EQ(takeRecorded(), (Lines{"Experience is not AR", "Bundle downloaded"}));
    EXPECT_EQ(sections(), (Lines{"Startup", "StartBundleDownload", "BundleDownloadCompleted"}));
    EXPECT_EQ(platform.analytics.events.back().get<std::string>("ExperienceName"), "moon");
    // The manifest and the experience are the two exchanges; no placeholder is requested without
    // AR.
    EXPECT_EQ(platform.http.exchanges.size(), 2);
    EXPECT_FALSE(platform.ar.enabled);

    // The spawned model must go when the controller goes, although it was spawned through another
    // object.
    object("Controller").destroy();
    step(2);
    EXPECT_EQ(scene.findObject("Moon"), nullptr);
}

TEST_F(StartupTest, WithArBothBundlesDownloadWhileTheUserDecides) {
    // Without an is_AR member the experience counts as AR.
    select(R"("surface_type": "floor")");
    EXPECT_EQ(component<StartVideo>().filenameInShipAssets, "floor.webm");
    deliverPlaceholder();
    deliverExperience();
    // Both bundles are there, yet "Bundle downloaded" is not recorded: the controller holds it
    // back until AR is running.
    EXPECT_EQ(takeRecorded(), (Lines{"Experience is AR", "Permissions not yet granted"}));
    EXPECT_TRUE(shows("Request"));
    EXPECT_FALSE(shows("Settings"));
    // The system prompt waits for the user to press the button; showing the request does not open
    // it.
    EXPECT_TRUE(platform.permissions.prompts.empty());

    controller().OpenPermissionPrompt();
    platform.permissions.answer(PermissionAnswer::Granted);
    run(0.1);
    EXPECT_EQ(takeRecorded(), Lines{"Permissions granted"});
    EXPECT_TRUE(platform.ar.enabled);

    // The session reports something, but no camera image. Switching cameras now would leave the
    // user without a picture, so the plain camera has to stay.
    platform.ar.reported.state = TrackingState::Limited;
    run(0.1);
    EXPECT_TRUE(shows("Plain camera")) << "there is no camera image yet";
    EXPECT_EQ(sections(), (Lines{"Startup", "StartBundleDownload"}));

    platform.ar.reported.showsCameraImage = true;
    run(0.1);
    // The image releases both triggers, and the completed section is sent only now, long after the
    // downloads ended.
    EXPECT_EQ(takeRecorded(), (Lines{"AR initialized", "Bundle downloaded"}));
    EXPECT_EQ(sections().back(), "BundleDownloadCompleted");
    EXPECT_FALSE(shows("Plain camera") || shows("Moon") || shows("Ghost"));
    // The placeholders in the scene's text are filled from the surface type. The final "!" of the
    // body belongs to the template, hence ".!".
    EXPECT_EQ(header(), "prescan floor");
    EXPECT_EQ(component<Text>("Body").text,
              "To show the 3D, find a floor in your space for the camera to scan.!");
    EXPECT_TRUE(shows("Start") && shows("Dot 1"));
    EXPECT_FALSE(shows("Continue") || shows("Dot 2") || shows("Bar"));
}

TEST_F(StartupTest, ARefusalLeadsToTheSettingsUntilThePromptIsOpenedAgain) {
    select(R"("is_AR": true)");
    takeRecorded();
    controller().OpenPermissionPrompt();
    platform.permissions.answer(PermissionAnswer::Denied);
    step();
    EXPECT_TRUE(shows("Settings"));
    EXPECT_FALSE(shows("Request"));

    // Stands for a grant made outside the application. Five seconds pass without it being noticed;
    // the next call to OpenPermissionPrompt() finds it and needs no answer from the platform.
    platform.permissions.granted.insert("android.permission.CAMERA");
    run(5);
    EXPECT_FALSE(platform.ar.enabled);
    controller().OpenPermissionPrompt();
    step();
    EXPECT_EQ(takeRecorded(), Lines{"Permissions granted"});
    EXPECT_TRUE(platform.ar.enabled);
}

TEST_F(StartupTest, PressingTheButtonTwiceStartsArOnce) {
    select(R"("is_AR": true)");
    deliverPlaceholder();
    deliverExperience();
    controller().OpenPermissionPrompt();
    // The second press joins the pending request and logs an error. A single answer then serves
    // both, and the completed section must appear once, not twice.
    controller().OpenPermissionPrompt();
    platform.permissions.answer(PermissionAnswer::Granted);
    platform.ar.track();
    run(0.1);
    EXPECT_EQ(takeErrors(), Lines{"Simultaneous Requests!"});
    EXPECT_EQ(sections(), (Lines{"Startup", "StartBundleDownload", "BundleDownloadCompleted"}));
}

/// A download that fails is not tried again, and its status stays `InProgress`. Nor is a copy that
/// cannot be made. The reader must be told so, and not be led on to a wait that never ends.
struct Failure {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    bool isAR;
    // Runs after select(), when the requests are open, and settles each bundle that the case
    // needs. A plain function pointer suffices because the lambdas capture nothing.
    void (*fail)(FakeHttp& http);
    // The whole log of errors in order; an extra one fails the test too.
    Lines errors;
    /// The spawner whose download fails.
    Handle<AssetBundleSpawner> CoreSetup::* spawner = &CoreSetup::bundleSpawner;
    /// The download succeeds, and only its first copy fails, after the camera has been allowed.
    bool atSpawn = false;
    // Prepares the scene before the experience is selected; null when there is nothing to prepare.
    void (*arrange)(CoreSetup& controller) = nullptr;
};

const std::string kNoTemplate = "Missing object: the bundle has no object template";

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailedStartTest : public StartupTest, public testing::WithParamInterface<Failure> {};

TEST_P(FailedStartTest, SaysThatTheExperienceCannotBeShownAndStartsNoAr) {
    const Failure& failure = GetParam();
    if (failure.arrange) {
        failure.arrange(controller());
    }
    if (failure.atSpawn) {
        // Without the permission an AR case would stop at the request and never get as far as
        // copying.
        platform.permissions.granted.insert("android.permission.CAMERA");
    }
    select(failure.isAR ? R"("is_AR": true)" : R"("is_AR": false)");
    failure.fail(platform.http);
    run(0.4);
    if (failure.atSpawn) {
        // The downloads are done by the time that the camera shows something.
        platform.ar.track();
        run(0.4);
    }
    EXPECT_EQ(takeErrors(), failure.errors);
    const Lines triggers = takeRecorded();
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(triggers.empty());
    EXPECT_EQ(triggers.back(), "Experience cannot be shown");
    // The member pointer picks the spawner of this case, and the handle is then dereferenced.
    const AssetBundleSpawner& spawner = *(controller().*failure.spawner);
    EXPECT_TRUE(spawner.hasFailed());
    if (!failure.atSpawn) {
        EXPECT_EQ(spawner.downloadStatus(), NCDownloadStatus::InProgress);
    }

    // The user may still press the button after a failed download. Even with the permission
    // granted and tracking running, no trigger may follow and AR must stay off.
    if (failure.isAR && !failure.atSpawn) {
        controller().OpenPermissionPrompt();
        platform.permissions.answer(PermissionAnswer::Granted);
        platform.ar.track();
        run(0.4);
        EXPECT_TRUE(takeRecorded().empty());
        EXPECT_FALSE(platform.ar.enabled);
    }
    // Holds for a failed copy as well: the download succeeded, but completion is not reported.
    EXPECT_EQ(sections(), (Lines{"Startup", "StartBundleDownload"}));
}

INSTANTIATE_TEST_SUITE_P(
    , FailedStartTest,
    testing::Values(
        Failure{"RefusedAtValidation",
                true,
                [](FakeHttp& http) {
                    // The placeholder arrives intact, so the errors can come from the experience
                    // alone.
                    http.answer(StartupTest::kPlaceholderUrl, bundleOf(R"({"name": "Ghost"})"));
                    http.answer(StartupTest::kExperienceUrl, "not a bundle");
                },
                {StartupTest::kExperienceUrl + ": The archive cannot be read: Not a zip archive",
                 "Download Validation"}},
        Failure{"AnsweredWithNotFound",
                false,
                [](FakeHttp& http) { http.fail(StartupTest::kExperienceUrl); },
                {"AssetBundle Download from: " + StartupTest::kExperienceUrl +
                 " - Error: HTTP 404 Not Found"}},
        Failure{
            "WithoutConnection",
            true,
            [](FakeHttp& http) { http.fail(StartupTest::kExperienceUrl, "Connection refused"); },
            {"AssetBundle Download from: " + StartupTest::kExperienceUrl +
             " - Error: Connection refused"}},
        Failure{"WithoutPlaceholder",
                true,
                [](FakeHttp& http) {
                    http.fail(StartupTest::kPlaceholderUrl);
                    // The reverse case: a good experience does not make up for a missing
                    // placeholder.
                    http.answer(StartupTest::kExperienceUrl, bundleOf(R"({"name": "Moon"})"));
                },
                {"AssetBundle Download from: " + StartupTest::kPlaceholderUrl +
                 " - Error: HTTP 404 Not Found"},
                &CoreSetup::placeholderSpawner},
        Failure{"WithoutTemplate",
                false,
                [](FakeHttp& http) {
                    // A readable archive without an object template passes the download and fails
                    // when the copy is made.
                    http.answer(StartupTest::kExperienceUrl, bundleOf("", {{"notes.txt", "moon"}}));
                },
                {R"(AssetBundleSpawner on "Experiences": )" + kNoTemplate},
                &CoreSetup::bundleSpawner,
                true},
        Failure{"WithoutTemplateInAr",
                true,
                [](FakeHttp& http) {
                    http.answer(StartupTest::kPlaceholderUrl, bundleOf(R"({"name": "Ghost"})"));
                    // The same bundle as above, but in AR the copy is made by ARSetup, so the
                    // error carries its name and not the spawner's.
                    http.answer(StartupTest::kExperienceUrl, bundleOf("", {{"notes.txt", "moon"}}));
                },
                {R"(ARSetup on "AR": )" + kNoTemplate},
                &CoreSetup::bundleSpawner,
                true},
        Failure{"WithoutRoomUnderItsParent",
                true,
                [](FakeHttp& http) {
                    http.answer(StartupTest::kPlaceholderUrl, bundleOf(R"({"name": "Ghost"})"));
                    http.answer(StartupTest::kExperienceUrl, bundleOf(R"({"name": "Moon"})"));
                },
                {R"(ARSetup on "AR": "Moon" would be nested too deeply)"},
                &CoreSetup::bundleSpawner,
                true,
                [](CoreSetup& controller) {
                    // The copy fits in the scene, but not below the deepest place that it may have.
                    SceneObject* parent = nullptr;
                    // Starting at 1 gives kMaxDepth - 1 shelves, each inside the one before. The
                    // first gets a null parent.
                    for (int depth = 1; depth < SceneObject::kMaxDepth; ++depth) {
                        parent = &controller.scene().createObject("Shelf", parent);
                    }
                    // The last shelf becomes the parent for the copy, which has to be set before
                    // the download is done.
                    controller.bundleSpawner->Parent = *parent;
                }}),
    [](const testing::TestParamInfo<Failure>& info) { return info.param.name; });

}  // namespace
}  // namespace lumenstage
