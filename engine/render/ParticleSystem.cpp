#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void ParticleSystem::Awake() {
    state_ = seed ? seed : 1;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
    playing_ = false;
    emitCarry_ = 0;
}

float ParticleSystem::Uniform() {
    // xorshift32: cheap, seeded, identical on every platform.
    if (state_ == 0) state_ = seed ? seed : 1;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleSystem::Emit(int count) {
    // Room for the most it may hold at once, taken on the first emission: an effect that fills
    // up never grows its buffer mid-ride.
    if (particles_.capacity() < static_cast<std::size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    const Transform* t = transform();
    Vector3 origin = t->position();
    Quaternion rot = t->rotation();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        Vector3 local{(Uniform() - 0.5f) * shapeBoxSize.x, (Uniform() - 0.5f) * shapeBoxSize.y,
                      (Uniform() - 0.5f) * shapeBoxSize.z};
        float yaw = (Uniform() * 2 - 1) * spreadAngle, pitch = (Uniform() * 2 - 1) * spreadAngle;
        Vector3 dir = rot * (Quaternion::Euler(pitch, yaw, 0) * Vector3::Forward());
        Particle p;
        p.position = origin + rot * local;
        p.velocity = dir * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-3f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (simulationSpace == SimulationSpace::Local) {
        const Vector3 origin = transform()->position();
        if (hasLastOrigin_)
            for (Particle& p : particles_) p.position += origin - lastOrigin_;
        lastOrigin_ = origin;
        hasLastOrigin_ = true;
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= 9.81f * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // The small slack keeps float steps that add up to a whole particle from losing it.
    emitCarry_ += static_cast<double>(std::max(emissionRate, 0.0f)) * dt;
    int n = static_cast<int>(emitCarry_ + 1e-6);
    emitCarry_ = std::max(emitCarry_ - n, 0.0);
    Emit(n);
}

void ParticleSystem::Update() {
    // Unseen, emitters still play and stop, but no particle is made or moved.
    if (RenderSettings::worldSeen) Simulate(Time::deltaTime());
}

}  // namespace engine
