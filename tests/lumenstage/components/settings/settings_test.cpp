/*
 * Tests components that change settings of the whole scene or device: camera layers, ambient
 * light, screen orientation and time scale. Each test loads a component from JSON and reads the
 * effect from the shared scene object or fake platform it acts on, not from the component itself.
 */
#include "lumenstage/components/settings/time_scalar.h"
#include "lumenstage/components/settings/view_settings.h"
#include "lumenstage/scene/drawing/light.h"
#include "lumenstage/scene/media/audio_source.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using SceneSettingsTest = SceneTest;

TEST_F(SceneSettingsTest, LayersAreHiddenByNameAndAnUnknownOneIsBit31) {
    auto& layers = loadComponents(R"({"type": "LayerVisibility"})", R"("layers": {"Labels": 4})")
                       .get<LayerVisibility>();
    EXPECT_THROW(layers.HideLayer("Labels"), MissingObjectError);

    // A reference, so the changes made below show through it.
    const LayerMask& seen = loadComponents(R"({"type": "Camera"})").get<Camera>().cullingMask;
    layers.HideLayer("Labels");
    layers.HideLayer("Unheard of");
    // Bits 4 and 31 are cleared from a full mask: 0xffffffff less 0x10 less 0x80000000. Showing
    // "Labels" again restores bit 4 alone.
    EXPECT_EQ(seen.bits, 0x7fffffef);
    layers.ShowLayer("Labels");
    EXPECT_EQ(seen.bits, 0x7fffffff);
}

TEST_F(SceneSettingsTest, TheAmbientLightIsSetAtStart) {
    loadComponents(R"({"type": "NCAmbientLightSetter", "NewAmbientLightColor": "blue"})");
    step();
    EXPECT_EQ(scene.shared<AmbientLight>().color, Color(0, 0, 1, 1));
}

TEST_F(SceneSettingsTest, AnOrientationAllowsOnlyItsOpposite) {
    // No frame is stepped here: the orientation is applied while the component loads.
    const auto force = [this](const std::string& orientation) {
        loadComponents(R"({"type": "ForceOrientation", "forcedOrientation": )" + orientation + "}");
        return platform.screen.rotation;
    };
    EXPECT_EQ(force("2"), (AutomaticRotation{true, false}));
    EXPECT_EQ(force(R"("LandscapeLeft")"), (AutomaticRotation{false, true}));
    EXPECT_EQ(platform.screen.orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(force("5"), (AutomaticRotation{false, true}));
}

TEST_F(SceneSettingsTest, AnyOtherOrientationNumberLoadsAndLeavesTheScreenAsItWas) {
    // Gives the screen a known state, LandscapeLeft, which the numbers in the loop must then leave
    // untouched.
    loadComponents(R"({"type": "ForceOrientation", "forcedOrientation": 3})");
    for (const char* number : {"0", "6", "-1", "2147483647"}) {
        loadComponents(R"({"type": "ForceOrientation", "forcedOrientation": )" +
                       std::string(number) + "}");
        EXPECT_EQ(platform.screen.rotation, (AutomaticRotation{false, true})) << number;
        EXPECT_EQ(platform.screen.orientation, ScreenOrientation::LandscapeLeft) << number;
    }
}

TEST_F(SceneSettingsTest, TheTimeScaleReachesNewSourcesAfterTwoSecondsOfGameTime) {
    const auto& early = loadComponents(R"({"type": "AudioSource"},
        {"type": "TimeScalar", "mySliderFloat": 0.5})")
                            .get<AudioSource>();
    step();
    const auto& late = loadComponents(R"({"type": "AudioSource"})").get<AudioSource>();
    // At half speed 3.9 s are 1.95 s of game time, short of the two seconds; the 0.2 s below bring
    // it to 2.05 s. The early source got its pitch in the first frame, before the late one
    // existed.
    run(3.9);
    EXPECT_EQ(early.pitch(), 0.5F);
    EXPECT_EQ(late.pitch(), 1);
    run(0.2);
    EXPECT_EQ(late.pitch(), 0.5F);
}

}  // namespace
}  // namespace lumenstage
