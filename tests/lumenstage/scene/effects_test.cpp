/*
 * Runs particle systems, trails and projectors in a loaded scene for a set time and compares their
 * state with values worked out by hand. Most settings are given in the scene's JSON, and time
 * moves only through run and step. Particle systems also share one allowance, kept in the scene's
 * Holdings: a burst takes from it, and particles that die or a system that is disabled give their
 * part back.
 */
#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/effects/particle_system.h"
#include "lumenstage/scene/effects/projector.h"
#include "lumenstage/scene/effects/trail_renderer.h"
#include "lumenstage/scene/math/rotations.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using EffectsTest = SceneTest;

TEST_F(EffectsTest, ParticlesAreEmittedAtTheirRateAndLiveOutTheirTime) {
    auto& system = loadComponents(R"({"type": "ParticleSystem", "rate": 25, "burst": 5,
        "lifetime": 2, "duration": 1, "spread": 30})")
                       .get<ParticleSystem>();
    // Without playOnEnable nothing is emitted until Play is called.
    run(1);
    EXPECT_TRUE(system.particles().empty());

    system.Play();
    run(1.5);
    EXPECT_FALSE(system.isEmitting());
    // The burst of 5 and one second at 25 make 30, give or take one for where the frames fall. At
    // 1.5 seconds even the oldest has not reached its lifetime of 2.
    EXPECT_NEAR(system.particles().size(), 30, 1);
    for (const auto& particle : system.particles()) {
        EXPECT_LE(angleBetween(particle.position, kUp), 30.01F);
    }
    // This makes 3.1 seconds since Play, just past the 1 + 2 at which the last particle emitted
    // dies.
    run(1.6);
    EXPECT_TRUE(system.particles().empty());
}

TEST_F(EffectsTest, ParticlesFallAndFadeInGameTime) {
    auto& system = loadComponents(R"({"type": "ParticleSystem", "playOnEnable": true, "rate": 0,
        "burst": 1, "speed": 0, "acceleration": [0, -10, 0], "startSize": 1, "endSize": 3})")
                       .get<ParticleSystem>();
    scene.clock().setTimeScale(0.5F);
    run(2);
    const auto& particle = system.particles().at(0);
    // Two seconds at half speed are one second of game time, so the fall is 10 * 1 * 1 / 2 = 5.
    // The size, 2 between 1 and 3, and the alpha of 0.5 both show a particle halfway through its
    // life.
    EXPECT_THAT(particle.position, isNear({0, -5, 0}, 1e-3F));
    EXPECT_NEAR(system.sizeOf(particle), 2, 1e-3);
    EXPECT_NEAR(system.colorOf(particle).a, 0.5, 1e-3);
}

TEST_F(EffectsTest, AbsurdParticleSettingsStayWithinTheLimit) {
    auto& system = loadComponents(R"({"type": "ParticleSystem", "playOnEnable": true, "rate": 1e38,
        "burst": 2000000000, "speed": 3e38, "acceleration": [0, 3e38, 0]})")
                       .get<ParticleSystem>();
    // The speed is near the largest float, about 3.4e38, and two seconds of it would exceed that.
    // The count must still come out at exactly the limit.
    step(5, 0.5);
    EXPECT_EQ(system.particles().size(), ParticleSystem::kMaxParticles);
}

TEST_F(EffectsTest, AllSystemsTogetherKeepNoMoreParticlesThanTheReaderAllowsAndSaySoOnce) {
    constexpr std::size_t kSystems = 24;
    std::string fountains;
    for (std::size_t index = 0; index < kSystems; ++index) {
        fountains += (index ? "," : "") + std::string(R"({"name": "Fountain )") +
                     std::to_string(index) + R"(", "components": [{"type": "ParticleSystem",
                     "rate": 0, "burst": 5000, "lifetime": 1, "speed": 0}]})";
    }
    load(R"({"name": "Park", "children": [)" + fountains + "]}");
    const std::vector<ParticleSystem*> systems = scene.findAll<ParticleSystem>();
    ASSERT_EQ(systems.size(), kSystems);
    // The 24 bursts ask for 24 * 5000 = 120000 particles, but 50000 may live at once. Fountains 0
    // to 9 use that up, so Fountain 10 is the first to go short and the one named in the warning.
    // The second round runs short again without another warning.
    const std::size_t most = limitOf(Holding::Particles).most;
    const auto alive = [&] {
        std::size_t count = 0;
        for (const ParticleSystem* system : systems) {
            count += system->particles().size();
        }
        return count;
    };

    for (int round = 0; round < 2; ++round) {
        for (ParticleSystem* system : systems) {
            system->Play();
        }
        // Counted with no step in between: a burst is there as soon as Play returns.
        EXPECT_EQ(alive(), most);
        EXPECT_EQ(scene.shared<Holdings>().held(Holding::Particles), most);
        // Once they have lived out their time, the next burst has all the room again.
        run(1.1);
        EXPECT_EQ(alive(), 0);
        EXPECT_EQ(scene.shared<Holdings>().held(Holding::Particles), 0);
    }
    EXPECT_THAT(platform.log.warnings,
                ElementsAre(AllOf(HasSubstr("ParticleSystem on \"Fountain 10\""),
                                  HasSubstr("holds 50000 particles at once"))));

    systems.front()->Play();
    systems.back()->Play();
    EXPECT_EQ(alive(), 2 * ParticleSystem::kMaxParticles);
    // Disabling gives the room back at once, without waiting for a frame or for the particles to
    // die.
    systems.front()->setEnabled(false);
    EXPECT_EQ(scene.shared<Holdings>().held(Holding::Particles), ParticleSystem::kMaxParticles);
}

TEST_F(EffectsTest, ATrailCoversTheLastStretchOfTheWay) {
    SceneObject& comet =
        loadComponents(R"({"type": "TrailRenderer", "lifetime": 0.5, "spacing": 0.05})");
    auto& trail = comet.get<TrailRenderer>();
    for (int frame = 1; frame <= 100; ++frame) {
        comet.transform().setPosition({0.02F * static_cast<float>(frame), 0, 0});
        step();
    }
    // The comet moves 0.02 a frame and ends at x 2; the 0.5 seconds the trail remembers reach back
    // to about 1.5. The tolerance allows one spacing of 0.05 and one frame of 0.02.
    EXPECT_NEAR(trail.points().front().x, 1.5, 0.07);
    EXPECT_THAT(trail.points().back(), isNear({2, 0, 0}));
    EXPECT_LE(trail.points().size(), 11);

    run(0.6);
    // The comet has stood still for longer than the lifetime, so the old points are gone and just
    // one is left.
    EXPECT_EQ(trail.points().size(), 1);
    trail.setEnabled(false);
    EXPECT_TRUE(trail.points().empty());
}

TEST_F(EffectsTest, AProjectorLightsWhatFacesItWithinItsBeam) {
    load(R"({"name": "Room", "children": [
        {"name": "Lamp", "position": [1, 1, 0], "rotation": [90, 0, 0], "components": [
            {"type": "Projector", "orthographicSize": 0.5, "farClipPlane": 1.5, "ignoreLayers": [3]}]},
        {"name": "Floor", "scale": [10, 1, 10], "components": [{"type": "MeshRenderer", "mesh": "plane"}]},
        {"name": "Underside", "position": [1, 0.5, 0], "rotation": [180, 0, 0],
         "components": [{"type": "MeshRenderer", "mesh": "plane"}]},
        {"name": "Model", "position": [1, 0.2, 0], "layer": 3,
         "components": [{"type": "MeshRenderer", "mesh": "cube"}]}]})");
    auto& projector = component<Projector>();
    // The lamp looks straight down from (1, 1, 0), and orthographicSize is half the beam's width,
    // hence x from 0.5 to 1.5. Underside faces away and Model is on an ignored layer; either would
    // lift the bounds above y 0.
    EXPECT_THAT(projector.footprint()->bounds().min, isNear({0.5, 0, -0.5}, 0.005F));
    EXPECT_THAT(projector.footprint()->bounds().max, isNear({1.5, 0, 0.5}, 0.005F));

    const auto revision = projector.footprint()->revision();
    step();
    // With nothing changed, a frame must not rebuild the footprint.
    EXPECT_EQ(projector.footprint()->revision(), revision);

    projector.orthographicSize = 1;
    EXPECT_NEAR(projector.footprint()->bounds().size().x, 2, 1e-4);
    // The floor is now 1.6 below the lamp, beyond the far plane at 1.5. The footprint follows when
    // next asked for, with no step in between.
    object("Floor").transform().setPosition({0, -0.6F, 0});
    EXPECT_TRUE(projector.footprint()->data().triangles.empty());
}

}  // namespace
}  // namespace lumenstage
