/*
 * Runs bundles in a fresh scene on a fake platform, either to play their first template or just to
 * see whether it loads. A `BundleError` counts as a refusal only during loading; whatever is
 * thrown once the template is spawned reaches the caller.
 */
#include "tests/fuzz/support/scene_run.h"

#include "lumenstage/core/runtime.h"
#include "lumenstage/scene/errors.h"
#include "lumenstage/scene/scene.h"
#include "tests/lumenstage/support/fake_platform.h"

namespace fuzz {

using namespace lumenstage;

namespace {

constexpr double kFrameSeconds = 0.1;
constexpr char kViewer[] = R"({"format": 1, "templates": [
    {"name": "Viewer", "position": [0, 0, -2], "components": [{"type": "Camera"}]}]})";

// A tap, then a drag. The finger taps at (200, 400), goes down there again, moves to (260, 460)
// and (320, 520) and lifts. Each phase gets a step of its own, so no two fall into one frame.
void play(Scene& scene, Input& input) {
    using enum TouchPhase;
    glm::vec2 finger(200, 400);
    scene.step(kFrameSeconds);
    for (const TouchPhase phase : {Began, Ended, Began, Moved, Moved, Ended}) {
        finger += phase == Moved ? 60 : 0;
        input.reportTouch(0, phase, finger);
        scene.step(kFrameSeconds);
    }
}

}  // namespace

void playBundle(const std::function<std::shared_ptr<Bundle>(Scene&)>& load) {
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    std::shared_ptr<ObjectTemplate> first;
    try {
        const std::shared_ptr<Bundle> bundle = load(scene);
        scene.shared<LoadedBundles>().add(bundle);
        if (bundle->templateCount() == 0) {
            return;
        }
        first = bundle->loadTemplate(0);
    } catch (const BundleError&) {
        return;
    }
    // Loaded outside the `try`, because this description is fixed: an error here must not pass for
    // a refused input.
    const auto viewer =
        std::make_shared<Bundle>(scene, BundleFiles{{Bundle::kDescription, fileOf(kViewer)}});
    viewer->loadTemplate(0)->instantiate();
    first->instantiate();
    play(scene, platform.input);
    scene.shared<LoadedBundles>().unloadAll();
    // One more frame after unloading, so that removal left for the next step is played too.
    scene.step(kFrameSeconds);
}

void playFiles(const BundleFiles& files) {
    playBundle([&](Scene& scene) { return std::make_shared<Bundle>(scene, files); });
}

bool isAccepted(const BundleFiles& files) try {
    FakePlatform platform;
    Scene scene(platform.services, runtimeRegistry());
    const auto bundle = std::make_shared<Bundle>(scene, files);
    return bundle->templateCount() > 0 && bundle->loadTemplate(0);
} catch (const BundleError&) {
    return false;
}

std::shared_ptr<const std::string> fileOf(std::string_view bytes) {
    return std::make_shared<std::string>(bytes);
}

std::shared_ptr<const std::string> pictureFile() {
    return fileOf(FakePictureDecoder::file(2, 2));
}

}  // namespace fuzz
