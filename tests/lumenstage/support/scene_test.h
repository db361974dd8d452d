#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lumenstage/scene/bundles/bundle.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"
#include "tests/lumenstage/support/fake_platform.h"
#include "tests/lumenstage/support/probe.h"

namespace lumenstage {

using Lines = std::vector<std::string>;
using TestFiles = std::map<std::string, std::string>;

/// A scene on the fake platform with every component registered, stepped by the test. An error in
/// the log fails the test unless it has been taken with takeErrors().
class SceneTest : public testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    SceneTest();
    ~SceneTest() override;

    /// Adds the object that the JSON describes. It wakes at once and starts with the next frame.
    /// `sections` holds further members of `bundle.json`, such as `"materials": {...}`.
    ///
    /// In both, `@text` stands for a listener that records that text, and a bare `@` for one that
    /// records the event's argument.
    SceneObject& load(const std::string& object, const std::string& sections = {},
                      const TestFiles& files = {});
    /// Loads an object named "Subject" with these components, given without the list's brackets.
    SceneObject& loadComponents(const std::string& components, const std::string& sections = {},
                                const TestFiles& files = {});

    void step(int frames = 1, double secondsEach = kFrame);
    /// Steps frames of kFrame until that much real time has passed.
    void run(double seconds);
    /// Lets a second pass with no frame, as in the background, after which the scene's log says
    /// again a line that it has just said (it holds one back that comes again within a second).
    void passQuietTime() { scene.clock().skipRealTime(SceneLog::kQuietSeconds); }

    /// Active or not. These throw when there is none.
    SceneObject& object(const std::string& name);
    template <class T>
    T& component(const std::string& objectName) {
        return object(objectName).get<T>();
    }
    template <class T>
    T& component() {
        return required(scene.find<T>(Search::IncludingInactive), "no such component");
    }

    /// Why the scene refuses the bundle in this ZIP, or "accepted".
    std::string refusalOf(const std::string& zip);

    /// What has been recorded, or logged as an error, since the last call.
    Lines takeRecorded();
    Lines takeErrors();

    FakePlatform platform;
    Registry registry;
    Scene scene{platform.services, registry};
};

testing::Matcher<Vec3> isNear(Vec3 expected, float tolerance = 1e-4F);

}  // namespace lumenstage

namespace glm {
void PrintTo(const vec3& vector, std::ostream* out);
}
