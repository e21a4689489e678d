/*
 * Drives the particles around the bike from its speed, its scraping flags and the weather. Init
 * looks up the parts of the scene's own effects; Start finds the bike, hangs the sparks on it and
 * creates rain or snow, so it needs Init's results. From then on each fixed step updates the
 * sparks and, while the world is seen, moves the streaks and weather along with the bike. Without
 * a bike that has a MotorMover, the fixed step does nothing.
 */
#include "game/ride/camera/EffectManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

namespace {
constexpr engine::Vector3 kSparksRight{0, 160, 180}, kSparksLeft{0, -160, 180};
constexpr engine::Vector3 kLensPosition{3330, 3330, 0.22f};

engine::ParticleSystem* ParticlesOf(engine::GameObject* g) {
    return g ? g->GetComponent<engine::ParticleSystem>() : nullptr;
}
// The child count is checked first, so GetChild(0) is never asked of a childless object.
engine::ParticleSystem* FirstChildParticles(engine::GameObject* g) {
    return g && g->transform()->childCount() > 0 ? ParticlesOf(g->transform()->GetChild(0)->gameObject()) : nullptr;
}
}  // namespace

void EffectManager::Init() {
    if (scrapeEffect) {
        scrapeEffectTrans = scrapeEffect->transform();
        scrapeEffectParticles = ParticlesOf(scrapeEffect);
    }
    if (speedEffect) {
        speedEffectTrans = speedEffect->transform();
        speedEffectParticles = ParticlesOf(speedEffect);
    }
}

void EffectManager::Start() {
    if (engine::GameObject* bike = engine::GameObject::FindWithTag("Motor")) {
        motorMover = bike->GetComponent<MotorMover>();
        motorTrans = bike->transform();
    }
    if (!motorMover) engine::Debug::LogWarning("ride effects: no bike tagged \"Motor\"; the effects stay idle");
    AttachSparks();
    // Rain wins when both flags are set, the same order as in UpdatePrecipitation.
    if (motorMover && GameStateManager::isRaining) CreateRain();
    else if (motorMover && GameStateManager::isSnowing) CreateSnow();
}

void EffectManager::AttachSparks() {
    if (scrapeEffectParticles) scrapeEffectParticles->Stop();
    if (motorTrans) scrapeParentTrans = motorTrans->Find("ScrapePos");
    if (!scrapeParentTrans || !scrapeEffectTrans) return;
    scrapeEffectTrans->SetParent(scrapeParentTrans, false);
    scrapeEffectTrans->SetLocalPosition({});
    scrapeEffectTrans->SetLocalEulerAngles(kSparksRight);
    scrapeEffectTrans->SetLocalScale({1, 1, 1});
    // Has to match the angles set above: FaceSparks returns early when the side equals this flag,
    // so a mismatch would leave the sparks turned the wrong way.
    isParentOnRight = true;
}

// Uses motorTrans unchecked: Start calls this only with a motorMover, and sets both from the same
// bike.
void EffectManager::CreateRain() {
    engine::GameObject* rain =
        rainTemplate.Instantiate(motorTrans->position() + rainShiftVec, engine::Quaternion::Identity());
    engine::GameObject* lens = cameraRainLensTemplate.Instantiate();
    if (lens) lens->transform()->SetLocalPosition(kLensPosition);
    if (rain) rainTrans = rain->transform();
    rainParticles = ParticlesOf(rain);
    rainSplashParticles = FirstChildParticles(rain);
    cameraRainLensParticles = FirstChildParticles(lens);
    AudioManager::Instance()->PlayRain();
}

void EffectManager::CreateSnow() {
    engine::GameObject* snow =
        snowTemplate.Instantiate(motorTrans->position() + snowShiftVec, engine::Quaternion::Identity());
    if (!snow) return;
    snowTrans = snow->transform();
    snowParticles = ParticlesOf(snow);
}

void EffectManager::FixedUpdate() {
    if (!motorMover) return;
    // Comes before the visibility check, so sparks start and stop even while the world is unseen.
    UpdateSparks();
    // Streaks, rain and snow follow the bike only to be looked at.
    if (!engine::RenderSettings::worldSeen) return;
    UpdateSpeedStreaks();
    UpdatePrecipitation();
}

void EffectManager::UpdateSpeedStreaks() {
    if (PlayerDataPref::GameGraphicSetting() == static_cast<int>(GraphicsQuality::Low) || GameStateManager::isRaining)
        return;
    if (speedEffectTrans) speedEffectTrans->SetPosition(motorTrans->position() + forwardVec * 50 + upVec * 2);
    // A fifth of the speed, cut to a whole number: 127 km/h gives 25.4, so 25. Outside the running
    // state the rate is 0.
    if (speedEffectParticles)
        speedEffectParticles->emissionRate =
            GameStateManager::gameState == GameState::Running ? std::trunc(motorMover->GetSpeedKmh() * 0.2f) : 0;
}

void EffectManager::UpdateSparks() {
    if (!scrapeEffectParticles) return;
    if (motorMover->isScrapingLeft || motorMover->isScrapingRight) {
        if (!scrapeEffectParticles->isPlaying()) scrapeEffectParticles->Play();
        // With both sides scraping, the right one wins.
        FaceSparks(motorMover->isScrapingRight);
    } else if (scrapeEffectParticles->isPlaying()) {
        scrapeEffectParticles->Stop();
    }
}

void EffectManager::FaceSparks(bool right) {
    if (right == isParentOnRight) return;
    isParentOnRight = right;
    if (scrapeParentTrans) {
        engine::Vector3 p = scrapeParentTrans->localPosition();
        // Forcing the sign rather than flipping it gives the right side whatever the sign was: 0.4
        // or -0.4 becomes -0.4 for the left.
        p.x = right ? std::fabs(p.x) : -std::fabs(p.x);
        scrapeParentTrans->SetLocalPosition(p);
    }
    if (scrapeEffectTrans) scrapeEffectTrans->SetLocalEulerAngles(right ? kSparksRight : kSparksLeft);
}

void EffectManager::UpdatePrecipitation() {
    const float kmh = motorMover->GetSpeedKmh();
    if (GameStateManager::isRaining) {
        if (rainTrans) rainTrans->SetPosition(motorTrans->position() + rainShiftVec);
        if (rainParticles) rainParticles->startSpeed = kmh * -0.066f;
        if (rainSplashParticles) {
            // Splashes thin out with speed: 1500 at standstill, 500 at 100 km/h, none from 150
            // km/h.
            rainSplashParticles->emissionRate = std::clamp(1500 - 10 * kmh, 0.0f, 1500.0f);
            // Stays at 0.3 up to 20 km/h, is 0.2 at 30 and stays at 0.1 from 40 on.
            rainSplashParticles->startLifetime = std::clamp(0.5f - 0.01f * kmh, 0.1f, 0.3f);
        }
    } else if (GameStateManager::isSnowing && snowTrans) {
        snowTrans->SetPosition(motorTrans->position() + snowShiftVec);
    }
}

}  // namespace game
