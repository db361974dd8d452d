/*
 * Checks the physics of a scene from outside: ray casts and closest points, moving bodies,
 * contacts, and the limits on how many bodies and contact pairs are held. A test loads objects
 * from JSON, lets frames pass with `run` or `step`, then reads transforms, velocities, warnings
 * and the counts in the scene's shared `Holdings`. The fixture builds the common pieces: a ball, a
 * grid of crates and a floor. Expected positions are worked out from sizes, scales and elapsed
 * game time, so changing a number in the JSON means reworking the assertions that follow it.
 */
#include <algorithm>
#include <ranges>

#include "lumenstage/scene/assets/mesh.h"
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/math/rotations.h"
#include "lumenstage/scene/physics/physics_world.h"
#include "lumenstage/scene/physics/raycasts.h"
#include "lumenstage/scene/physics/rigid_body.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class PhysicsTest : public SceneTest {
protected:
    // Casts the default ray, which starts at the origin and runs along +z, and keeps the hits in
    // the order that `raycastAll` gives them, so callers can assert the order as well as the set.
    Lines namesHit(float maxDistance, LayerMask layers) {
        Lines names;
        for (const RaycastHit& hit : raycastAll(scene, {}, maxDistance, layers)) {
            names.push_back(hit.collider->object().name());
        }
        return names;
    }

    // `fields` is pasted straight after the body's type, so it must be empty or begin with a
    // comma. The collider sits on a child object, which makes each use also rely on a body taking
    // up the shapes below it. The ball's centre starts at height 1 and its radius is 0.05.
    RigidBody& dropBall(const std::string& fields = "") {
        return load(R"({"position": [0, 1, 0], "components": [{"type": "RigidBody")" + fields +
                    R"(}], "children": [{"components": [
                        {"type": "SphereCollider", "radius": 0.05}]}]})")
            .get<RigidBody>();
    }

    /// Boxes of a fifth of a metre, in rows that start at `from` and go `apart` along x and z.
    std::vector<RigidBody*> crates(int count, Vec3 from, float apart) {
        std::vector<RigidBody*> bodies;
        for (int index = 0; index < count; ++index) {
            // Ten crates to a row, by integer division: index 23 lands in column 3 of row 2, which
            // with `apart` at 0.25 is 0.75 along x and 0.5 along z from `from`. At 0.25 the crates
            // stand 0.05 clear of each other; at 0 they all coincide.
            const Vec3 at = from + Vec3(index % 10, 0, index / 10) * apart;
            bodies.push_back(&load(R"({"name": "Crate )" + std::to_string(index) +
                                   R"(", "position": [)" + std::to_string(at.x) + ", " +
                                   std::to_string(at.y) + ", " + std::to_string(at.z) +
                                   R"(], "components": [{"type": "RigidBody"},
                {"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]})")
                                  .get<RigidBody>());
        }
        return bodies;
    }

    std::size_t held(Holding holding) { return scene.shared<Holdings>().held(holding); }

    // The collider names no mesh of its own; only the renderer beside it names the plane. The
    // floor therefore holds things up only if the collider takes its shape from that renderer.
    SceneObject& layFloor() {
        return load(R"({"scale": [4, 1, 4], "components": [{"type": "MeshCollider"},
            {"type": "MeshRenderer", "mesh": "plane"}]})");
    }
};

TEST_F(PhysicsTest, RaysAndClosestPointsFollowEachShapeAtItsScaleAndTurn) {
    struct Case {
        std::string collider;
        /// From the centre along the world's z and y, after a quarter turn about x.
        float depth;
        float height;
    };
    // The quarter turn lays local y along the world's z and local z along its y. For the box, 2 ×
    // 0.2 / 2 gives a depth of 0.2 and 3 × 0.1 / 2 a height of 0.15. The sphere stays round and
    // takes the largest scale, 0.5 × 0.2 = 0.1. The capsule is 3 × 0.2 / 2 = 0.3 deep, with a
    // radius of 0.5 × 0.1 = 0.05.
    const Case cases[] = {
        {R"("BoxCollider", "size": [1, 2, 3])", 0.2F, 0.15F},
        {R"("SphereCollider")", 0.1F, 0.1F},
        {R"("CapsuleCollider", "height": 3)", 0.3F, 0.05F},
        {R"("MeshCollider", "mesh": "cube")", 0.1F, 0.05F},
    };
    for (const auto& [fields, depth, height] : cases) {
        SCOPED_TRACE(fields);
        Collider& collider = load(R"({"position": [0, 0, 50], "rotation": [90, 0, 0],
            "scale": [0.1, 0.2, 0.1], "components": [{"type": )" +
                                  fields + "}]}")
                                 .get<Collider>();
        const std::optional<RaycastHit> hit = raycast(scene, {});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, isNear({0, 0, 50 - depth}));
        // Two rays, 2 mm either side of the computed top, pin the outline down: the upper must
        // miss and the lower must hit.
        EXPECT_FALSE(raycast(scene, {{0, height + 0.002F, 0}, kForward}));
        EXPECT_TRUE(raycast(scene, {{0, height - 0.002F, 0}, kForward}));
        EXPECT_NEAR(collider.bounds().max.y, height, 1e-5);

        const Vec3 inside(0, height - 0.002F, 50);
        EXPECT_EQ(collider.closestPoint(inside), inside);
        EXPECT_THAT(collider.closestPoint({0, 3, 50}), Optional(isNear({0, height, 50}, 0.002F)));
        // Every case puts its collider at the same place, so this one has to stop answering rays
        // before the next is loaded.
        collider.setEnabled(false);
    }
}

TEST_F(PhysicsTest, RaysHonourDistanceAndLayersAndSkipWhatTheyStartIn) {
    load(R"({"children": [
        {"name": "Far", "position": [0, 0, 9], "layer": 9, "components": [{"type": "BoxCollider"}]},
        {"name": "Near", "position": [0, 0, 3],
         "components": [{"type": "SphereCollider", "isTrigger": true}]},
        {"name": "Ignored", "position": [0, 0, 2], "layer": "Ignore Raycast",
         "components": [{"type": "BoxCollider"}]},
        {"name": "Around", "components": [{"type": "BoxCollider"}]},
        {"name": "Behind", "position": [0, 0, -3], "components": [{"type": "BoxCollider"}]}]})");
    // Near is found although it is a trigger, and comes before Far although it is loaded after it.
    // Around is left out because the ray starts inside it.
    EXPECT_THAT(namesHit(kAnyDistance, kDefaultRaycastLayers), ElementsAre("Near", "Far"));
    // Far's front face is at 9 - 0.5 = 8.5, so 8.49 falls just short of it and 8.51 just reaches
    // it.
    EXPECT_THAT(namesHit(8.49F, kAllLayers), ElementsAre("Ignored", "Near"));
    EXPECT_THAT(namesHit(8.51F, LayerMask::of(9)), ElementsAre("Far"));
}

TEST_F(PhysicsTest, AMeshColliderFollowsItsMeshAtOnce) {
    MeshCollider& collider = loadComponents(R"({"type": "MeshCollider"})").get<MeshCollider>();
    EXPECT_FALSE(raycast(scene, {}));
    collider.mesh = std::make_shared<Mesh>();
    for (const float depth : {2.0F, 5.0F}) {
        // The same mesh object is given new data with no frame stepped in between, so a shape kept
        // from the first depth would answer 2 where 5 is expected. The ray passes through (0, 0),
        // which lies inside the triangle.
        collider.mesh->setData({{{-1, -1, depth}, {1, -1, depth}, {0, 1, depth}}, {0, 1, 2}});
        EXPECT_NEAR(raycast(scene, {}).value().distance, depth, 1e-5);
    }
}

TEST_F(PhysicsTest, ABodyFliesAndSpinsInGameTimeAndCanBePutElsewhere) {
    RigidBody& ball = dropBall(R"(, "mass": 4, "angularVelocity": [0, 1, 0])");
    scene.shared<PhysicsWorld>().setGravity({0, -2, 0});
    scene.clock().setTimeScale(2);
    ball.addImpulse({8, 0, 0});
    // Half a second at time scale 2 is one game second. The impulse gives 8 / 4 = 2 units a second
    // along x, the fall is 2 × 1² / 2 = 1 unit from height 1, and one radian of spin is 57.3
    // degrees.
    run(0.5);
    EXPECT_THAT(ball.transform().position(), isNear({2, 0, 0}, 0.01F));
    EXPECT_THAT(ball.velocity(), isNear({2, -2, 0}));
    EXPECT_THAT(eulerAnglesOf(ball.transform().rotation()), isNear({0, 57.3F, 0}, 0.01F));

    ball.useGravity = false;
    ball.setVelocity(kForward);
    // Writing to the transform must move the simulated body too. One game second later it is one
    // unit further along z, counted from the new place.
    ball.transform().setPosition({5, 5, 5});
    run(0.5);
    EXPECT_THAT(ball.transform().position(), isNear({5, 5, 6}));
}

TEST_F(PhysicsTest, ABodyPassesTriggersRestsOnAFloorAndFallsWhenThatGoes) {
    load(R"({"components": [{"type": "BoxCollider", "isTrigger": true}]})");
    SceneObject& floor = layFloor();
    const Transform& ball = dropBall().transform();
    run(4);
    EXPECT_THAT(ball.position(), isNear({0, 0.05F, 0}, 0.003F));
    // The revision stands still only if a resting body's transform is no longer written, not even
    // with equal values.
    const std::uint64_t resting = ball.revision();
    run(1);
    EXPECT_EQ(ball.revision(), resting);

    // The ball has come to rest by now, so it falls only if losing its support sets it moving
    // again.
    floor.destroy();
    run(1);
    EXPECT_LT(ball.position().y, -4);
}

TEST_F(PhysicsTest, ABouncyBodyComesBackAndPushesAnother) {
    layFloor();
    const RigidBody& ball = dropBall(R"(, "bounciness": 0.8)");
    const RigidBody& lid = load(R"({"position": [0, 1.2, 0], "scale": [0.1, 0.1, 0.1],
        "components": [{"type": "RigidBody", "useGravity": false},
                       {"type": "MeshCollider", "mesh": "cube"}]})")
                               .get<RigidBody>();
    run(0.3);
    // The lid comes down in two moves while the ball is still falling beneath it. With gravity
    // near 9.8 the ball lands after about 0.44 s, so at 0.5 s it is on its way up and has not yet
    // met the lid, whose underside is at 0.55.
    lid.transform().setPosition({0, 0.8F, 0});
    run(0.04);
    lid.transform().setPosition({0, 0.6F, 0});
    run(0.16);
    EXPECT_GT(ball.velocity().y, 2);
    // Being placed by its transform must not give the lid a velocity; what it has later comes from
    // the ball's push.
    EXPECT_EQ(lid.velocity(), Vec3(0));
    run(0.3);
    EXPECT_GT(lid.velocity().y, 0.1F);
}

TEST_F(PhysicsTest, FiftyCratesFallOntoATableAndAllRestOnIt) {
    load(R"({"name": "Table", "position": [0, 0.7, 0], "components": [
        {"type": "BoxCollider", "size": [3, 0.05, 3]}]})");
    const std::vector<RigidBody*> bodies = crates(50, {-1.2F, 1.5F, -0.6F}, 0.25F);
    run(3);
    for (const RigidBody* body : bodies) {
        // The table's top is at 0.7 + 0.025 = 0.725, and half a crate adds 0.1.
        EXPECT_NEAR(body->transform().position().y, 0.825, 0.01) << body->object().name();
    }
    EXPECT_GT(held(Holding::Contacts), 50);
    EXPECT_EQ(held(Holding::RigidBodies), 50);
    EXPECT_THAT(platform.log.warnings, testing::IsEmpty());
}

TEST_F(PhysicsTest, BodiesPastTheReadersLimitStandStillUntilOthersAreLetGo) {
    const std::size_t most = limitOf(Holding::RigidBodies).most;
    const std::vector<RigidBody*> bodies = crates(static_cast<int>(most) + 20, {0, 10, 0}, 1);
    const auto fallen = [&] {
        return std::ranges::count_if(
            bodies, [](const RigidBody* body) { return body->transform().position().y < 9.9F; });
    };
    run(0.2);
    // Crates are numbered from zero, so those numbered 0 to `most` - 1 get a place and "Crate
    // `most`" is the first without one. It is named in a single warning that serves for all
    // twenty.
    EXPECT_EQ(fallen(), static_cast<std::ptrdiff_t>(most));
    EXPECT_EQ(held(Holding::RigidBodies), most);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("RigidBody on \"Crate " + std::to_string(most) + "\""),
                                  HasSubstr(std::to_string(most) + " rigid bodies at once"))));

    // Twenty places come free, just enough for the twenty crates still hanging at height 10.
    for (int index = 0; index < 20; ++index) {
        bodies[index]->object().destroy();
    }
    run(0.2);
    EXPECT_EQ(held(Holding::RigidBodies), most);
    // The first twenty pointers belong to destroyed crates and must be skipped, which is why
    // `fallen`, which reads them all, isn't used again here.
    EXPECT_TRUE(std::ranges::all_of(bodies | std::views::drop(20), [](const RigidBody* body) {
        return body->transform().position().y < 9.9F;
    }));
    EXPECT_THAT(platform.log.warnings, testing::SizeIs(1));
}

TEST_F(PhysicsTest, CratesPiledAtOnePointTestNoMorePairsThanTheReaderAllows) {
    const std::size_t most = limitOf(Holding::Contacts).most;
    // Every one of them touches every other: far more pairs than the limit.
    const std::vector<RigidBody*> bodies = crates(200, Vec3(0), 0);
    step(3);
    EXPECT_GT(held(Holding::Contacts), most / 2);
    EXPECT_LE(held(Holding::Contacts), most);
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(HasSubstr(std::to_string(most) + " pairs of colliders")));
    for (RigidBody* body : bodies) {
        body->object().destroy();
    }
    step(2);
    EXPECT_EQ(held(Holding::Contacts), 0);
    EXPECT_EQ(held(Holding::RigidBodies), 0);
}

TEST_F(PhysicsTest, AbsurdValuesLeaveTheSceneFinite) {
    layFloor();
    // 3e38 is close to the largest float, about 3.4e38, so doubling or squaring it gives infinity,
    // while the zero scales invite division by zero. Either could spread as NaN to positions and
    // hits.
    SceneObject& absurd = load(R"({"children": [
        {"scale": [0, 0, 0], "components": [{"type": "RigidBody"}, {"type": "CapsuleCollider"},
            {"type": "MeshCollider", "mesh": "cube"}]},
        {"scale": [1, 0, -1], "components": [{"type": "MeshCollider", "mesh": "cube"}]},
        {"scale": [3e38, 1, 1], "components": [{"type": "BoxCollider", "size": [3e38, -1, 0]}]},
        {"position": [3e38, 0, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
        {"components": [{"type": "SphereCollider", "radius": 3e38}, {"type": "RigidBody",
            "mass": 1e-30, "velocity": [3e38, 0, 0], "angularVelocity": [3e38, 3e38, 0]}]}]})");
    run(1.5);
    for (const RaycastHit& hit : raycastAll(scene, {{0, 5, 0}, -kUp})) {
        EXPECT_TRUE(isFinite(hit.point));
    }
    for (const auto& child : absurd.children()) {
        EXPECT_TRUE(isFinite(child->transform().position()));
    }
    // A mass of zero is refused while loading, unlike the tiny mass above, which is accepted and
    // simulated.
    EXPECT_THROW(dropBall(R"(, "mass": 0)"), BundleError);
}

}  // namespace
}  // namespace lumenstage
