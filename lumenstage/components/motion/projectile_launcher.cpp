/*
 * Works out the launch velocity that carries a body over an apex of set height onto a target,
 * draws that flight, and launches or resets the body. wake finds the renderers and start records
 * the resting position, so both must have run before the rest is used. DrawProjectileArc solves
 * the flight into initialVelocity and timeToTarget_, samples it into points, and hands them to the
 * line or to a strip mesh. Launch only applies the initialVelocity it finds, and launched_ decides
 * what the next key press does.
 */
#include "lumenstage/components/motion/projectile_launcher.h"

#include <algorithm>
#include <cmath>

#include "lumenstage/components/motion/lines.h"
#include "lumenstage/scene/effects/trail_renderer.h"
#include "lumenstage/scene/math/whole_numbers.h"
#include "lumenstage/scene/physics/physics_world.h"
#include "lumenstage/scene/platform/input.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// A level ribbon along the points, with a face on either side.
MeshData stripAlong(const std::vector<Vec3>& points, float width) {
    // Two triangles for one face, then the same two wound the other way for the opposite face.
    // Corners 0 and 1 belong to a segment's first point, 2 and 3 to its next.
    constexpr int kCorners[] = {0, 1, 2, 2, 1, 3, 0, 2, 1, 1, 2, 3};
    MeshData strip;
    for (const Vec3 point : points) {
        strip.vertices.push_back(point + kRight * (width / 2));
        strip.vertices.push_back(point - kRight * (width / 2));
    }
    // Point i owns vertices 2i and 2i + 1, so neighbouring segments share a pair. Three points
    // give 6 vertices and 2 segments of 12 indices, which the resize below pads from 24 to 36.
    for (int segment = 0; segment + 1 < std::ssize(points); ++segment) {
        for (const int corner : kCorners) {
            strip.triangles.push_back(2 * segment + corner);
        }
    }
    // The last point begins no segment, and its indices stay 0.
    strip.triangles.resize(points.size() * std::size(kCorners));
    return strip;
}

}  // namespace

/// A strip with its count of Holding::ArcSegments, which it gives back when it goes.
struct ProjectileLauncher::Strip final : Mesh {
    Share segments;
};

void ProjectileLauncher::describe(ComponentType<ProjectileLauncher>& type) {
    type.field("projectile", &ProjectileLauncher::projectile)
        .field("arcStageObject", &ProjectileLauncher::arcStageObject)
        .field("target", &ProjectileLauncher::target)
        .field("initialVelocity", &ProjectileLauncher::initialVelocity)
        .field("initialSpin", &ProjectileLauncher::initialSpin)
        .field("arcHeight", &ProjectileLauncher::arcHeight)
        .field("gravity", &ProjectileLauncher::gravity)
        .field("arcRenderType", &ProjectileLauncher::arcRenderType)
        .field("lerp", &ProjectileLauncher::lerp)
        .field("numLineSegments", &ProjectileLauncher::numLineSegments)
        .field("meshWidth", &ProjectileLauncher::meshWidth)
        .operation("Launch", &ProjectileLauncher::Launch)
        .operation("ResetLaunch", &ProjectileLauncher::ResetLaunch)
        .operation("DrawProjectileArc", &ProjectileLauncher::DrawProjectileArc);
}

void ProjectileLauncher::wake() {
    // Both renderers are fetched whatever the type, so that arcRenderType can change between
    // draws.
    strip_ = arcStageObject->findOrAdd<MeshRenderer>();
    line_ = arcStageObject->findOrAdd<LineRenderer>();
    enableChosenRenderer();
    projectile->useGravity = false;
    tr_ = projectile->object().find<TrailRenderer>();
}

void ProjectileLauncher::start() {
    // Must come before ResetLaunch, which moves the body to this position.
    startingPosition_ = projectile->transform().position();
    ResetLaunch();
}

void ProjectileLauncher::update() {
    if (!platform().input.wasPressed(kSpaceKey)) {
        return;
    }
    if (launched_) {
        scene().log().info("Reset!");
        ResetLaunch();
    } else {
        scene().log().info("Launch!");
        Launch();
    }
}

void ProjectileLauncher::Launch() {
    setLaunched(true);
    scene().shared<PhysicsWorld>().setGravity({0, gravity, 0});
    projectile->useGravity = true;
    projectile->setVelocity(initialVelocity);
    projectile->setAngularVelocity(initialSpin);
}

void ProjectileLauncher::ResetLaunch() {
    // Switches the trail off before the body jumps back to its start.
    setLaunched(false);
    projectile->setVelocity(Vec3(0));
    projectile->setAngularVelocity(Vec3(0));
    projectile->transform().setPosition(startingPosition_);
    projectile->useGravity = false;
}

void ProjectileLauncher::DrawProjectileArc() {
    if (!calculateLaunchVelocity()) {
        warn("no flight of this height and gravity reaches the target");
        return;
    }
    // calculateArcArray divides by the count and clamps to it, so zero or less must not get there.
    if (numLineSegments <= 0 || numLineSegments > kMostLinePoints) {
        warn("an arc cannot have " + std::to_string(numLineSegments) + " segments");
        return;
    }
    std::vector<Vec3> arcArray = calculateArcArray();
    enableChosenRenderer();
    if (arcRenderType == ArcRenderType::Mesh) {
        drawStrip(arcArray);
    } else {
        line_->setPoints(std::move(arcArray));
    }
}

void ProjectileLauncher::drawStrip(const std::vector<Vec3>& arcArray) {
    // A mesh of its own, since one from the bundle may be drawn elsewhere too. It is drawn again
    // in place, so that the graphics device need not make a new copy each time.
    if (!stripMesh_) {
        stripMesh_ = std::make_shared<Strip>();
        stripMesh_->segments = scene().shared<Holdings>().share(Holding::ArcSegments, *this);
    }
    Share& segments = stripMesh_->segments;
    const std::size_t had = segments.count();
    // Does not wrap, since calculateArcArray gives at least one point.
    const std::size_t wanted = arcArray.size() - 1;
    // The extra segments are claimed before the mesh is built, and a refusal leaves the old strip
    // alone. Going from 60 to 100 claims 40; if setData then throws, the count returns to 60.
    if (wanted > had && !segments.grow(wanted - had)) {
        return;
    }
    try {
        stripMesh_->setData(stripAlong(arcArray, meshWidth));
    } catch (const SceneError&) {
        segments.resize(had);
        throw;
    }
    // Gives back the surplus when the strip has become shorter, which must wait until the new data
    // is in place.
    segments.resize(wanted);
    strip_->mesh = stripMesh_;
}

void ProjectileLauncher::setLaunched(bool launched) {
    launched_ = launched;
    if (tr_) {
        tr_->setEnabled(launched);
    }
}

// Leaves one of the two enabled. It is called again for each drawn arc, so a changed arcRenderType
// shows from then on.
void ProjectileLauncher::enableChosenRenderer() const {
    strip_->setEnabled(arcRenderType == ArcRenderType::Mesh);
    line_->setEnabled(arcRenderType == ArcRenderType::LineRenderer);
}

bool ProjectileLauncher::calculateLaunchVelocity() {
    const Vec3 offset = target->transform().position() - projectile->transform().position();
    // Time up to the apex plus time down to the target. With height 25, gravity -18 and a level
    // target, each is 1.67 s and climb is 30.
    const float time =
        std::sqrt(-2 * arcHeight / gravity) + std::sqrt(2 * (offset.y - arcHeight) / gravity);
    const float climb = std::sqrt(-2 * gravity * arcHeight);
    const Vec3 velocity(offset.x / time, gravity < 0 ? climb : -climb, offset.z / time);
    // A target above the apex, or a gravity of 0, puts a negative number under a root, and the NaN
    // ends here before any field is changed.
    if (!std::isfinite(time) || !isFinite(velocity)) {
        return false;
    }
    initialVelocity = velocity;
    timeToTarget_ = time;
    return true;
}

std::vector<Vec3> ProjectileLauncher::calculateArcArray() const {
    const auto segments = static_cast<float>(numLineSegments);
    // With 100 segments, a lerp of 0.5 gives 51 points over the first half of the flight time.
    // Values outside 0 to 1 are clamped.
    const int arcPortion = std::clamp(roundedToInt(lerp * segments), 0, numLineSegments);
    std::vector<Vec3> points;
    for (int index = 0; index <= arcPortion; ++index) {
        const float time = timeToTarget_ * static_cast<float>(index) / segments;
        const Vec3 flown = initialVelocity * time + kUp * (gravity * time * time / 2);
        points.push_back(
            arcStageObject->transform().toLocal(projectile->transform().position() + flown));
    }
    return points;
}

void ProjectileLauncher::warn(const std::string& problem) const {
    scene().log().warning("ProjectileLauncher on \"" + object().name() + "\": " + problem);
}

}  // namespace lumenstage
