#pragma once

#include <string>

#include "lumenstage/components/base/nc_stage_behaviour.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/platform/screen.h"

namespace lumenstage {

/// Hides and shows layers for a camera. A name that is not known acts on layer 31.
class LayerVisibility : public Component {
public:
    static void describe(ComponentType<LayerVisibility>& type);

    void HideLayer(const std::string& layer);
    void ShowLayer(const std::string& layer);

    /// The scene's camera when it is left empty.
    Handle<Camera> ARCamera;

private:
    LayerMask maskOf(const std::string& layer) const;
};

class NCAmbientLightSetter : public NCStageBehaviour {
public:
    static void describe(ComponentType<NCAmbientLightSetter>& type);
    std::string GetComments() const override;

    Color NewAmbientLightColor{0};

private:
    void start() override;
};

/// On waking, turns the screen and lets it rotate only to the opposite orientation. `Automatic`
/// keeps the rotation as it is, and a number that names no orientation changes nothing.
class ForceOrientation : public Component {
public:
    static void describe(ComponentType<ForceOrientation>& type);

    ScreenOrientation forcedOrientation = ScreenOrientation::Portrait;

private:
    void readOrientation(const Reader& reader);
    void wake() override;
};

/// Bundles may carry it; it does nothing in the player.
class EditorLightmapLoader : public Component {};

}  // namespace lumenstage
