/*
 * Builds a live scene from a JSON fragment and drives it frame by frame. `load` expands the `@`
 * shorthand, wraps the fragment in a one-template bundle beside a probe, instantiates it and moves
 * the object to the top level. The test then calls `step` or `run`, and collects what happened
 * with `takeRecorded` and `takeErrors`.
 */
#include "tests/lumenstage/support/scene_test.h"

#include <cmath>

#include "lumenstage/core/runtime.h"
#include "lumenstage/scene/bundles/bundle_loader.h"

namespace lumenstage {
namespace {

/// Writes out each `@text` that stands outside a JSON text as a listener.
std::string withListeners(const std::string& json) {
    std::string expanded;
    bool inText = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        if (inText || json[index] != '@') {
            // A quote with no backslash before it opens or closes a JSON text, and an `@` inside
            // one is copied as it is, so "me@home" stays whole.
            inText ^= json[index] == '"' && (index == 0 || json[index - 1] != '\\');
            expanded += json[index];
            continue;
        }
        // The shorthand ends at the first delimiter: `[@hi]` yields the argument "hi". A bare `@`
        // yields no "argument" member, which lets the event's own argument through.
        const std::size_t end = json.find_first_of(",]} \n", index);
        const std::string text = json.substr(index + 1, end - index - 1);
        expanded += R"({"target": "<probe>", "component": "Probe", "operation": "Record")";
        expanded += text.empty() ? "}" : R"(, "argument": ")" + text + "\"}";
        // The loop's increment then lands on the delimiter, which still has to be copied.
        index = end - 1;
    }
    return expanded;
}

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    // Compares the straight-line distance, not each coordinate by itself.
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace

SceneTest::SceneTest() : registry(runtimeRegistry()) {
    registry.add<Probe>("Probe");
}

SceneTest::~SceneTest() {
    // Runs after the test body, so errors that the test has removed with `takeErrors` no longer
    // count.
    EXPECT_THAT(platform.log.errors, testing::IsEmpty());
}

SceneObject& SceneTest::load(const std::string& object, const std::string& sections,
                             const TestFiles& files) {
    // The object is built beside a probe, so that its listeners can name that, and then moved out.
    BundleFiles content;
    // The template is inactive, so nothing in the object wakes while it still hangs below
    // "<test>".
    content[Bundle::kDescription] = std::make_shared<std::string>(withListeners(
        R"({"format": 1, "templates": [{"name": "<test>", "active": false, "children": [)" +
        object + R"(, {"name": "<probe>", "components": [{"type": "Probe"}]}]}])" +
        (sections.empty() ? "" : "," + sections) + "}"));
    for (const auto& [path, bytes] : files) {
        content[path] = std::make_shared<std::string>(bytes);
    }
    const auto bundle = std::make_shared<Bundle>(scene, std::move(content));
    scene.shared<LoadedBundles>().add(bundle);

    // Child 0 is the test's object and child 1 the probe. Moving the object out of its inactive
    // parent is what wakes it; the probe stays behind and can still record.
    SceneObject& loaded = bundle->loadTemplate(0)->instantiate().child(0);
    loaded.setParent(nullptr);
    return loaded;
}

SceneObject& SceneTest::loadComponents(const std::string& components, const std::string& sections,
                                       const TestFiles& files) {
    return load(R"({"name": "Subject", "components": [)" + components + "]}", sections, files);
}

void SceneTest::step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        // Sound and sensors move on first, so the frame that follows already sees the time that
        // led up to it.
        platform.playback.advance(static_cast<float>(secondsEach));
        platform.motion.advance();
        scene.step(secondsEach);
    }
}

void SceneTest::run(double seconds) {
    // Rounds because the quotient may fall just short of a whole number, and truncating would then
    // lose a frame. One second makes 50 frames.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

SceneObject& SceneTest::object(const std::string& name) {
    return required(scene.findObject(name, Search::IncludingInactive), name.c_str());
}

Lines SceneTest::takeRecorded() {
    return std::exchange(scene.shared<Recording>().lines, {});
}

std::string SceneTest::refusalOf(const std::string& zip) {
    try {
        // Only a BundleError becomes a text; any other exception reaches the test.
        BundleLoader::load(scene, zip);
        return "accepted";
    } catch (const BundleError& error) {
        return error.what();
    }
}

Lines SceneTest::takeErrors() {
    return std::exchange(platform.log.errors, {});
}

testing::Matcher<Vec3> isNear(Vec3 expected, float tolerance) {
    return IsNear(expected, tolerance);
}

}  // namespace lumenstage

// GoogleTest finds this by argument-dependent lookup, so it must live in the namespace of `vec3`.
void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}
