#pragma once

#include <string>

#include "lumenstage/core/placement/ar_setup.h"
#include "lumenstage/core/startup/core_setup.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {

/// The least start-up scene that the controller can run. Its animator goes to a state named after
/// each trigger and records it, and each instruction's header is its own name.
class StartupTest : public SceneTest {
public:
    static inline const std::string kRepository =
        "https://cdn.example/virtual-reality/native_ar/asset_bundles/2020/";
    static inline const std::string kExperienceUrl = kRepository + "android/moon";
    static inline const std::string kPlaceholderUrl = kExperienceUrl + "_placeholder";

protected:
    StartupTest();

    /// Has the manifest arrive with one experience, "moon", that has these further members.
    void select(const std::string& members);
    void deliverExperience();
    void deliverPlaceholder();
    /// Puts the tracked camera 1 above `ground` and 1 before it, looking at it.
    void aimAt(Vec3 ground);

    bool shows(const std::string& name) { return object(name).activeInHierarchy(); }
    const std::string& header() { return component<Text>("Header").text; }
    CoreSetup& controller() { return component<CoreSetup>(); }
    ARSetup& arSetup() { return component<ARSetup>(); }
    /// The start-up sections sent to analytics so far.
    Lines sections() const;
};

}  // namespace lumenstage
