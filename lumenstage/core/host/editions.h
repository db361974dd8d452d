#pragma once

#include "lumenstage/scene/canvas/controls.h"
#include "lumenstage/scene/canvas/graphics.h"

namespace lumenstage {

/// On waking, keeps the onboarding and the back dialog of the app's edition, which it tells by the
/// application identifier, and destroys those of the other.
class BundleIDChecker : public Component {
public:
    static void describe(ComponentType<BundleIDChecker>& type);

    Handle<SceneObject> morvaneOnboarding;
    Handle<SceneObject> plrgOnboarding;
    Handle<SceneObject> morvaneDialog;
    Handle<SceneObject> plrgDialog;
    Handle<Button> backButton;

private:
    void wake() override;
};

/// Fills those of its labels that are set, each time it is enabled.
class VersionDisplay : public Component {
public:
    static void describe(ComponentType<VersionDisplay>& type);

    Handle<Text> frameworkVersionText;
    Handle<Text> applicationVersionText;
    Handle<Text> scenicVersionText;
    Handle<Text> ExperienceNameText;

private:
    void onEnable() override;
};

}  // namespace lumenstage
