#pragma once
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/common/SingletonComponent.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class MotorMover;

// The riding scene's particles around the bike: speed streaks ahead, sparks on the side that
// scrapes a border, and the rain or snow volume carried along with the bike.
class EffectManager : public SingletonComponent<EffectManager> {
public:
    engine::Prefab rainTemplate, cameraRainLensTemplate, snowTemplate;
    engine::ParticleSystem* cameraRainLensParticles = nullptr;
    engine::ParticleSystem* rainSplashParticles = nullptr;
    engine::ParticleSystem* rainParticles = nullptr;
    engine::Transform* rainTrans = nullptr;
    engine::Vector3 rainShiftVec{0, 6, 40};
    engine::Transform* snowTrans = nullptr;
    engine::Vector3 snowShiftVec{0, 8, 50};
    engine::ParticleSystem* snowParticles = nullptr;
    engine::GameObject* scrapeEffect = nullptr;
    engine::Transform* scrapeEffectTrans = nullptr;
    engine::ParticleSystem* scrapeEffectParticles = nullptr;
    engine::Transform* scrapeParentTrans = nullptr;
    engine::GameObject* speedEffect = nullptr;
    engine::Transform* speedEffectTrans = nullptr;
    engine::ParticleSystem* speedEffectParticles = nullptr;
    bool isParentOnRight = true;
    MotorMover* motorMover = nullptr;
    engine::Transform* motorTrans = nullptr;
    engine::Vector3 forwardVec{0, 0, 1}, upVec{0, 1, 0};

    void Start() override;
    void FixedUpdate() override;

private:
    void Init() override;
    void AttachSparks();
    void CreateRain();
    void CreateSnow();
    void UpdateSpeedStreaks();
    void UpdateSparks();
    void UpdatePrecipitation();
    // Puts the sparks on the scraping side; nothing changes while the side stays the same.
    void FaceSparks(bool right);
};

}  // namespace game
