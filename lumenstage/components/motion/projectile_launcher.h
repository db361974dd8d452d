#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/physics/rigid_body.h"

namespace lumenstage {

enum class ArcRenderType { LineRenderer, Mesh };
constexpr auto namesOf(ArcRenderType) {
    return std::array{"LineRenderer", "Mesh"};
}

/// Throws a body along an arc of a given height onto a target, and can draw that arc beforehand.
/// The space key launches and resets it in turn.
class ProjectileLauncher : public Component {
public:
    static void describe(ComponentType<ProjectileLauncher>& type);

    /// With the velocity that was last worked out, or authored. Sets the whole scene's gravity.
    void Launch();
    void ResetLaunch();
    /// Works `initialVelocity` out and draws the arc. Settings that give none log a warning and
    /// leave the last arc as it is.
    void DrawProjectileArc();

    Handle<RigidBody> projectile;
    /// Is given the renderers that draw the arc.
    Handle<SceneObject> arcStageObject;
    Handle<SceneObject> target;
    Vec3 initialVelocity{0};
    Vec3 initialSpin{0};
    /// Of the apex, above the projectile.
    float arcHeight = 25;
    float gravity = -18;
    ArcRenderType arcRenderType = ArcRenderType::LineRenderer;
    /// The portion of the arc that is drawn, from 0 to 1.
    float lerp = 1;
    int numLineSegments = 100;
    float meshWidth = 0;

private:
    void wake() override;
    void start() override;
    void update() override;

    void setLaunched(bool launched);
    void enableChosenRenderer() const;
    /// Past the reader's limit on segments, leaves the last strip as it is.
    void drawStrip(const std::vector<Vec3>& arcArray);
    /// False if there is no such flight.
    bool calculateLaunchVelocity();
    /// The drawn points, in the space of `arcStageObject`.
    std::vector<Vec3> calculateArcArray() const;
    void warn(const std::string& problem) const;

    struct Strip;

    Handle<MeshRenderer> strip_;
    /// The mesh of the last strip, which goes on being drawn, and counted, once its launcher has
    /// gone.
    std::shared_ptr<Strip> stripMesh_;
    Handle<LineRenderer> line_;
    Handle<Renderer> tr_;
    Vec3 startingPosition_{0};
    float timeToTarget_ = 0;
    bool launched_ = false;
};

}  // namespace lumenstage
