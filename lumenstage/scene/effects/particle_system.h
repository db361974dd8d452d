#pragma once

#include <vector>

#include "lumenstage/scene/bundles/holdings.h"
#include "lumenstage/scene/drawing/renderers.h"

namespace lumenstage {

/// Throws out small squares that face the camera. They move in game time and in the object's own
/// space, so an effect is moved and scaled with the experience. Disabling it removes them all.
class ParticleSystem : public Renderer {
public:
    /// No system keeps more alive at once; all systems together keep at most what
    /// `Holding::Particles` allows.
    static constexpr int kMaxParticles = 5000;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
    };

    static void describe(ComponentType<ParticleSystem>& type);

    /// Throws out the burst and starts emitting. Does nothing while it is switched off.
    void Play();
    /// Stops emitting. The particles in the air live out their time.
    void Stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }

    /// The oldest come first.
    const std::vector<Particle>& particles() const { return particles_; }
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;
    Bounds worldBounds() const override;

    bool playOnEnable = false;
    /// How many seconds it emits for; 0 means until it is stopped.
    float duration = 0;
    /// Particles a second.
    float rate = 10;
    /// Particles that each Play() throws out at once.
    int burst = 0;
    /// In seconds.
    float lifetime = 2;
    float speed = 1;
    /// The widest angle, in degrees, between a particle's direction and the up axis.
    float spread = 25;
    /// How far from the origin, in its direction, a particle is born.
    float radius = 0;
    Vec3 acceleration{0};
    float startSize = 0.05F;
    float endSize = 0.05F;
    Color startColor{1};
    Color endColor{1, 1, 1, 0};

private:
    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;
    void release(int count);

    std::vector<Particle> particles_;
    /// Of the reader's particles, as many as are alive here.
    Share share_;
    bool emitting_ = false;
    float secondsEmitted_ = 0;
    /// The fraction of a particle that earlier frames have left over.
    float owed_ = 0;
};

}  // namespace lumenstage
