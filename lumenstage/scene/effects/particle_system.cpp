/*
 * Creates, moves and removes particles in the object's own space. Play() and the steady rate both
 * create them through release(), which keeps to the system's cap and to a share of a common
 * allowance. Each frame, lateUpdate() moves and ages the living, drops the expired and then emits,
 * so a particle emitted there first moves in the next frame.
 */
#include "lumenstage/scene/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

/// Evenly spread over the cone.
Vec3 directionWithin(float degreesFromUp, Random& random) {
    // Bands of equal height on a sphere have equal area, so an evenly chosen height spreads
    // directions evenly. For 60 degrees the heights run from 1 down to 0.5; a fraction of 0.5
    // gives 0.75 up and about 0.66 out.
    const float lowest = std::cos(glm::radians(std::clamp(degreesFromUp, 0.0F, 180.0F)));
    const float up = std::lerp(1.0F, lowest, random.fraction());
    // Rounding could take the difference just below 0, where the root would be NaN.
    const float out = std::sqrt(std::max(0.0F, 1 - up * up));
    const float bearing = 2 * std::numbers::pi_v<float> * random.fraction();
    return {out * std::cos(bearing), up, out * std::sin(bearing)};
}

}  // namespace

void ParticleSystem::describe(ComponentType<ParticleSystem>& type) {
    type.inherits<Renderer>()
        .field("playOnEnable", &ParticleSystem::playOnEnable)
        .field("duration", &ParticleSystem::duration)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("spread", &ParticleSystem::spread)
        .field("radius", &ParticleSystem::radius)
        .field("acceleration", &ParticleSystem::acceleration)
        .field("startSize", &ParticleSystem::startSize)
        .field("endSize", &ParticleSystem::endSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("endColor", &ParticleSystem::endColor)
        .operation("Play", &ParticleSystem::Play)
        .operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (enabled() && object().activeInHierarchy()) {
        emitting_ = true;
        // Calling Play() again while emitting restarts the duration and adds another burst; living
        // particles stay.
        secondsEmitted_ = 0;
        release(burst);
    }
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    // A lifetime of 0 gives the end value instead of a division by zero.
    return glm::mix(startSize, endSize, lifetime > 0 ? particle.age / lifetime : 1);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    return glm::mix(startColor, endColor, lifetime > 0 ? particle.age / lifetime : 1);
}

Bounds ParticleSystem::worldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles_) {
        bounds.enclose(particle.position);
    }
    return transform().toWorld(bounds);
}

void ParticleSystem::onEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::lateUpdate() {
    const float seconds = clock().frameTime();
    for (Particle& particle : particles_) {
        // Exact for constant acceleration, provided the position is moved before the velocity
        // changes. From rest, an acceleration of 2 over one second moves a particle by 1 and
        // leaves it a velocity of 2.
        particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
        particle.velocity += acceleration * seconds;
        particle.age += seconds;
    }
    // Erasing keeps the order of the rest, on which the oldest-first promise of particles()
    // depends.
    std::erase_if(particles_, [this](const Particle& particle) {
        return particle.age >= lifetime || !isFinite(particle.position);
    });
    // Brings the share down to the survivors before release() asks for more.
    share_.resize(particles_.size());

    if (emitting_) {
        // At a rate of 10 and frames of 0.03 s, 0.3 is owed per frame; from nothing owed, the
        // fourth reaches 1.2, releases one and carries 0.2 on. The cap keeps a huge rate or a long
        // frame from overflowing the int below.
        owed_ += rate > 0 ? std::min<float>(kMaxParticles, rate * seconds) : 0;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        release(due);
        secondsEmitted_ += seconds;
        // Tested after emitting, so the frame that reaches the duration still emits in full.
        emitting_ = duration <= 0 || secondsEmitted_ < duration;
    }
}

void ParticleSystem::onDisable() {
    Stop();
    particles_.clear();
    share_.resize(0);
}

void ParticleSystem::release(int count) {
    if (count <= 0) {
        return;
    }
    share_.takeFor(Holding::Particles, *this);
    const std::size_t wanted = particles_.size() + static_cast<std::size_t>(count);
    // With 4990 alive and 50 due, 5040 is cut to 5000 and at most 10 are created. Those that find
    // no room are dropped, not owed to a later frame.
    const std::size_t room = share_.resize(std::min<std::size_t>(wanted, kMaxParticles));
    Random& random = scene().random();
    while (particles_.size() < room) {
        const Vec3 direction = directionWithin(spread, random);
        // A little unevenness keeps a burst from looking like a shell.
        const float pace = std::lerp(0.6F, 1.0F, random.fraction());
        particles_.push_back({direction * radius, direction * speed * pace, 0});
    }
}

}  // namespace lumenstage
