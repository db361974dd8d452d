/*
 * Plays the packaged startup scene through its onboarding, scanning, placing, downloading and
 * leaving, without drawing it. Everything around the scene is fake except the picture decoder and
 * the typesetter, so texts have their real sizes. Each test calls start() first, then taps buttons
 * by caption and feeds in permissions, planes and downloads. After most of these runAWhile() lets
 * the scene react, and shows() tells what a user could read.
 */
#include <QFile>

#include "lumenstage/components/toast/scenic_toast.h"
#include "lumenstage/core/ar/planes.h"
#include "lumenstage/core/runtime.h"
#include "lumenstage/device/canvas/font_typesetter.h"
#include "lumenstage/device/services/image_decoder.h"
#include "lumenstage/scene/canvas/controls.h"
#include "lumenstage/scene/canvas/hit_test.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"
#include "tests/lumenstage/support/zip_file.h"

namespace lumenstage {
namespace {

const std::string kRepository = "https://cdn.example/virtual-reality/native_ar/asset_bundles/2020/";

/// The scene that ships in the library, with its real pictures and font, on a small screen.
class StartupSceneTest : public testing::Test {
protected:
    // The scene has been made by the time this body runs, but start() loads the bundle only later,
    // so the layout sees the small screen.
    StartupSceneTest() { fake.screen.pixels = {320, 568}; }
    // Runs before the members go, so every test also checks that nothing was logged as an error.
    ~StartupSceneTest() override { EXPECT_EQ(fake.log.errors, Lines{}); }

    // `experienceMembers` is spliced into the entry for "moon" in the master list. The experience
    // is designated before the list is answered, and only after some frames in which the loaded
    // scene can start.
    void start(const std::string& experienceMembers = R"("surface_type": "floor")") {
        QFile bundle(":/lumenstage/startup.bundle");
        ASSERT_TRUE(bundle.open(QFile::ReadOnly));
        startRuntime(scene, bundle.readAll().toStdString());
        runAWhile();
        scene.sendMessage("Masterlist", "DesignateExperience", "moon");
        fake.http.answer(kRepository + "masterlist.json",
                         R"({"experiences": [{"name": "moon", )" + experienceMembers + "}]}");
        runAWhile();
    }

    // The content is a single bare object whatever the name, since these tests look at the flow
    // around an experience and not at the experience.
    void deliver(const std::string& name) {
        fake.http.answer(kRepository + "android/" + name, bundleOf(R"({"name": "Content"})"));
        runAWhile();
    }

    // Passes 60 × 0.02 = 1.2 seconds of the scene's time, without waiting in real time.
    void runAWhile() {
        for (int frame = 0; frame < 60; ++frame) {
            scene.step(0.02);
        }
    }

    // A `share` of 0 is the rectangle's corner, 1 the opposite one and 0.5 the centre. Going
    // through toWorld() takes in the transforms of the parents.
    static Vec2 pointOf(const LayoutRect& rect, float share) {
        return rect.transform().toWorld(Vec3(rect.corner() + rect.size() * share, 0));
    }

    /// Whether the text is wholly on the screen, has room for its lines and lies under nothing.
    bool shows(const std::string& words) {
        return std::ranges::any_of(scene.findAll<Text>(), [&](Text* text) {
            // A point that clamping leaves unchanged is on the screen. The hits come topmost
            // first, so anything over the text, or a text that is not hit at all, fails here.
            const auto isOnTop = [&](float share) {
                const Vec2 point = pointOf(text->rect(), share);
                const std::vector<SceneObject*> hits = canvasObjectsAt(scene, point);
                return glm::clamp(point, Vec2(0), Vec2(fake.screen.pixels)) == point &&
                       !hits.empty() && hits.front() == &text->object();
            };
            // Two points just inside opposite corners stand for the whole rectangle: on a text 300
            // wide they are 3 in from either side.
            return text->text == words && text->preferredHeight() <= text->rect().size().y &&
                   isOnTop(0.01F) && isOnTop(0.99F);
        });
    }

    // Sends a touch through the input instead of calling the button, so the scene's own hit test
    // has to find it. Both phases are reported before the next frame. If no button has the
    // caption, the test fails with the caption and nothing is touched.
    void tap(const std::string& caption) {
        const std::vector<Button*> buttons = scene.findAll<Button>();
        const auto button = std::ranges::find(buttons, caption, &Button::caption);
        ASSERT_NE(button, buttons.end()) << caption;
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            fake.input.reportTouch(0, phase, pointOf((*button)->rect(), 0.5F));
        }
        runAWhile();
    }

    FakePlatform fake;
    ImageDecoder pictures;
    FontTypesetter typesetter;
    Platform platform{fake.log,         fake.http,     pictures,         fake.input,
                      fake.screen,      fake.storage,  fake.application, fake.hostClasses,
                      fake.permissions, fake.ar,       fake.analytics,   fake.location,
                      fake.motion,      fake.playback, fake.volumetrics, typesetter};
    // Comes last because it is built on the platform, which is built on the members above. Members
    // go in reverse order, so the scene goes while all of these still exist.
    Scene scene{platform, runtimeRegistry()};
};

TEST_F(StartupSceneTest, TheOtherEditionHasItsOwnOnboardingAndDialog) {
    // Set before start(), so that the scene finds this identifier from its first frame.
    fake.application.given.identifier = "com.zenthra.reader";
    start();
    EXPECT_TRUE(shows("Bring the story into your space and explore it in 3D."));
    tap("Not now");
    EXPECT_TRUE(shows("Back to Morvane?"));
    tap("Stay here");
    tap("Allow camera access");
    fake.permissions.answer(PermissionAnswer::Denied);
    runAWhile();
    EXPECT_TRUE(shows("Camera access is off"));
    tap("Open settings");
    EXPECT_EQ(fake.permissions.settingsPagesOpened, 1);
    tap("Not now");
    tap("Back to Morvane");
    EXPECT_EQ(fake.application.quitRequests, 1);
}

TEST_F(StartupSceneTest, GuidesThroughEveryInstructionAndTrackingError) {
    start();
    EXPECT_TRUE(shows("See the news in 3D, up close and from every side."));
    deliver("moon_placeholder");
    tap("Allow camera access");
    fake.permissions.answer(PermissionAnswer::Granted);
    // The camera is at height 1 and looks down at 45 degrees, so its aim meets the floor 1 further
    // on, at the origin, where the plane is added later.
    fake.ar.track({{0, 1, -1}, rotationFromEuler({45, 0, 0})});
    runAWhile();
    EXPECT_TRUE(shows("Find a floor"));
    EXPECT_EQ(fake.playback.films.at(0).path, "/packaged/scan-floor.webm");
    tap("Start scanning");
    EXPECT_TRUE(shows("Scan the floor"));

    // No reason is cleared before the next, so the guide must also pass straight from one error to
    // another.
    for (const auto& [reason, header] : {std::pair{2, "Finding your place again"},
                                         {3, "More light needed"},
                                         {4, "Not enough detail"},
                                         {5, "Slow down"},
                                         {7, "Camera unavailable"}}) {
        fake.ar.reported.reason = static_cast<NotTrackingReason>(reason);
        runAWhile();
        EXPECT_TRUE(shows(header)) << header;
    }

    fake.ar.addPlane(1, Vec3(0), 0.6F);
    runAWhile();
    EXPECT_TRUE(shows("Tap to place"));
    // The content is still on its way when the spot is chosen, which is what brings up the waiting
    // message until deliver() completes it.
    fake.http.open(kRepository + "android/moon").progress = 0.8F;
    tap("Place here");
    EXPECT_TRUE(shows("Almost there"));
    deliver("moon");
    EXPECT_TRUE(shows("Ready when you are"));
    tap("Choose another spot");
    // The content is there by now, so placing again leads straight to the start button.
    tap("Place here");
    tap("Start the experience");
    runAWhile();
    EXPECT_TRUE(canvasObjectsAt(scene, {160, 60}).empty());
}

TEST_F(StartupSceneTest, OutlinesOnlyThePlaneThatTheAimIsOn) {
    // A plane that runs on behind something in the room would draw its far edge across it.
    start();
    deliver("moon_placeholder");
    tap("Allow camera access");
    fake.permissions.answer(PermissionAnswer::Granted);
    fake.ar.track({{0, 1, -1}, rotationFromEuler({45, 0, 0})});
    runAWhile();
    tap("Start scanning");
    // The aim runs from (0, 1, -1) down at 45 degrees. It passes through (0, 0.2, -0.2), the
    // middle of plane 2, and would reach the floor at z = 0, well short of plane 1 around z = 3.
    fake.ar.addPlane(1, {0, 0, 3}, 1);
    fake.ar.addPlane(2, {0, 0.2F, -0.2F}, 0.3F);
    runAWhile();
    const auto* planes = scene.find<PlaneDetection>();
    ASSERT_NE(planes, nullptr);
    // A plane's outline is hidden by its alpha while its object stays, so the dots can be checked
    // apart from it.
    const auto outline = [&](std::uint64_t id) {
        return planes->objectOf(id)->get<LineRenderer>().tint.a;
    };
    EXPECT_GT(outline(2), 0.9F);
    EXPECT_EQ(outline(1), 0);
    EXPECT_GT(planes->objectOf(1)->get<MeshRenderer>().tint.a, 0.3F) << "its dots still show";
}

TEST_F(StartupSceneTest, ShowsProgressThenOnlyToastsAndTheWayOut) {
    start(R"("is_AR": false)");
    fake.http.open(kRepository + "android/moon").progress = 0.8F;
    runAWhile();
    EXPECT_TRUE(shows("Downloading the experience…"));
    // This download fills only half of the bar: 0.8 of it reads as 0.4.
    EXPECT_FLOAT_EQ(scene.find<Slider>()->value(), 0.4F);
    deliver("moon");
    // Near the middle of the 320 × 568 screen, where a panel left open would be hit.
    EXPECT_TRUE(canvasObjectsAt(scene, {160, 300}).empty());

    ScenicToast::DisplayToast(*scene.find<ScenicToast>(),
                              "We couldn't retrieve realtime data. Try again later.", 4);
    runAWhile();
    EXPECT_EQ(scene.find<ScenicToast>()->object().get<CanvasGroup>().alpha, 1);
    tap("Back");
    EXPECT_TRUE(shows("PLRG AR Framework 2"));
    // Staying must close the dialog without a request to quit, and leave the way out usable for
    // the second round.
    tap("Stay");
    EXPECT_EQ(fake.application.quitRequests, 0);
    tap("Back");
    tap("Leave");
    EXPECT_EQ(fake.application.quitRequests, 1);
}

}  // namespace
}  // namespace lumenstage
