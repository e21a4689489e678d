#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// A particle emitter simulated on the game clock, so the same seed gives the same particles
// headless and on screen. Particles start inside a box around the emitter (in its local axes)
// and fly along its forward, spread by `spreadAngle`.
class ParticleSystem : public Component {
public:
    // World: particles stay where they were emitted. Local: they travel with the emitter's
    // position, so an effect carried by a moving object keeps its shape around it.
    enum class SimulationSpace { World, Local };

    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 0.1f;
        Color color = Color::White();
    };

    float emissionRate = 10;  // particles per second while playing
    float startSpeed = 5;
    float startLifetime = 1;
    float startSize = 0.1f;
    Color startColor = Color::White();
    int maxParticles = 1000;
    float gravityModifier = 0;
    float spreadAngle = 10;  // degrees around forward
    Vector3 shapeBoxSize{};
    // Streaks stretch along their velocity (rain, speed lines).
    float stretch = 0;
    SimulationSpace simulationSpace = SimulationSpace::World;
    bool playOnAwake = true;
    std::uint32_t seed = 1;
    MaterialPtr material;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds (called from Update with the frame time).
    void Simulate(float dt);
    void Awake() override;
    void Update() override;

private:
    float Uniform();  // [0, 1)
    std::uint32_t state_ = 0;
    bool playing_ = false;
    double emitCarry_ = 0;
    bool hasLastOrigin_ = false;
    Vector3 lastOrigin_{};
    std::vector<Particle> particles_;
    Listed<ParticleSystem> listed_{this};
};

}  // namespace engine
