#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/progress/PlayerDataPref.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/camera/EffectManager.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/RideScene.h"
#include "game/scenes/SoundBoardBuilder.h"

namespace game::testing {
namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

// A ride whose weather the test chooses, with the effects built as the riding scene builds them.
class EffectsTest : public RideTest {
protected:
    void TearDown() override {
        GameStateManager::isRaining = GameStateManager::isSnowing = false;
        RideTest::TearDown();
    }

    void StartEffects(bool rain, bool snow, GraphicsQuality quality = GraphicsQuality::High) {
        GameStateManager::isRaining = rain;
        GameStateManager::isSnowing = snow;
        PlayerDataPref::SetGameGraphicSetting(static_cast<int>(quality));
        SoundBoardBuilder::Ensure();
        StartRide();
        EndCountdown();
        RideScene::BuildEffects(*engine::SceneManager::GetActiveScene());
        fx = EffectManager::Instance();
        Steps(1);
    }

    // The speed the effects read in the next physics step.
    void RideAt(float kmh) { bike->curSpeed = kmh * GameStateManager::oneOverMsToKmhFactor; }
    // The physics step places the effects before the bike's frame moves it on.
    engine::Vector3 StepFrom() {
        const engine::Vector3 at = bike->transform()->position();
        Steps(1);
        return at;
    }

    void ExpectStreaksUntouched() {
        const engine::Vector3 at = fx->speedEffectTrans->position();
        RideAt(180);
        Steps(5);
        EXPECT_FLOAT_EQ(fx->speedEffectParticles->emissionRate, 0);
        ExpectNear(fx->speedEffectTrans->position(), at);
        EXPECT_EQ(fx->speedEffectParticles->particleCount(), 0);
    }

    EffectManager* fx = nullptr;
};

TEST_F(EffectsTest, RainTravelsWithTheBikeAndPlaysItsSound) {
    StartEffects(true, false);
    ASSERT_NE(fx->rainTrans, nullptr);
    ASSERT_NE(fx->rainParticles, nullptr);
    ASSERT_NE(fx->rainSplashParticles, nullptr);
    ASSERT_NE(fx->cameraRainLensParticles, nullptr);
    EXPECT_EQ(fx->snowTrans, nullptr);
    EXPECT_TRUE(AudioManager::Instance()->rainSource->isPlaying());
    ExpectNear(fx->cameraRainLensParticles->transform()->position(), {3330, 3330, 0.22f});
    for (float kmh : {60.0f, 90.0f}) {
        RideAt(kmh);
        ExpectNear(fx->rainTrans->position() - fx->rainShiftVec, StepFrom());
    }
    EXPECT_GT(bike->transform()->position().z, 1);
    EXPECT_GT(fx->rainParticles->particleCount(), 0);
}

// Rain falls faster toward the rider as the bike speeds up; splashes thin out and shorten, and
// from 150 km/h there are none.
TEST_F(EffectsTest, RainAndSplashesFollowTheSpeed) {
    StartEffects(true, false);
    struct Case {
        float kmh, startSpeed, splashRate, splashLife;
    };
    for (const Case& c : {Case{0, 0, 1500, 0.3f}, Case{25, -1.65f, 1250, 0.25f}, Case{100, -6.6f, 500, 0.1f},
                          Case{150, -9.9f, 0, 0.1f}, Case{220, -14.52f, 0, 0.1f}}) {
        SCOPED_TRACE(c.kmh);
        RideAt(c.kmh);
        Steps(1);
        EXPECT_NEAR(fx->rainParticles->startSpeed, c.startSpeed, 1e-3);
        EXPECT_NEAR(fx->rainSplashParticles->emissionRate, c.splashRate, 1e-2);
        EXPECT_NEAR(fx->rainSplashParticles->startLifetime, c.splashLife, 1e-4);
    }
    fx->rainSplashParticles->Clear();
    for (int i = 0; i < 30; ++i) {
        RideAt(150);
        Steps(1);
    }
    EXPECT_EQ(fx->rainSplashParticles->particleCount(), 0);
}

TEST_F(EffectsTest, SpeedStreaksRunAheadOfTheBikeAtARateOfItsSpeed) {
    StartEffects(false, false);
    ASSERT_NE(fx->speedEffectParticles, nullptr);
    RideAt(137);
    const engine::Vector3 at = StepFrom();
    EXPECT_FLOAT_EQ(fx->speedEffectParticles->emissionRate, 27);  // 137 x 0.2, truncated
    ExpectNear(fx->speedEffectTrans->position(), at + engine::Vector3{0, 2, 50});
    GameStateManager::gameState = GameState::Finished;
    Steps(1);
    EXPECT_FLOAT_EQ(fx->speedEffectParticles->emissionRate, 0);
}

// In rain, or at the lowest quality, the streaks keep their authored rate of nothing and stay put.
TEST_F(EffectsTest, RainLeavesTheStreaksAlone) {
    StartEffects(true, false);
    ExpectStreaksUntouched();
}

TEST_F(EffectsTest, LowQualityLeavesTheStreaksAlone) {
    StartEffects(false, false, GraphicsQuality::Low);
    ExpectStreaksUntouched();
}

TEST_F(EffectsTest, SnowTravelsWithTheBikeWithoutRainOrItsSound) {
    StartEffects(false, true);
    ASSERT_NE(fx->snowTrans, nullptr);
    ASSERT_NE(fx->snowParticles, nullptr);
    EXPECT_EQ(fx->rainTrans, nullptr);
    EXPECT_FALSE(AudioManager::Instance()->rainSource->isPlaying());
    RideAt(120);
    Steps(10);
    ExpectNear(fx->snowTrans->position() - fx->snowShiftVec, StepFrom());
    EXPECT_GT(fx->snowParticles->particleCount(), 0);
}

// The sparks hang on the bike's "ScrapePos", play only while a side scrapes, and turn to a new
// side once: while the side stays, they are left as they are.
TEST_F(EffectsTest, SparksFollowTheScrapingSide) {
    StartEffects(false, false);
    ASSERT_NE(fx->scrapeParentTrans, nullptr);
    EXPECT_EQ(fx->scrapeParentTrans->parent(), bike->transform());
    EXPECT_EQ(fx->scrapeEffectTrans->parent(), fx->scrapeParentTrans);
    EXPECT_FALSE(fx->scrapeEffectParticles->isPlaying());
    const float x = fx->scrapeParentTrans->localPosition().x;
    ASSERT_GT(x, 0);
    auto scrape = [&](bool left, bool right) {
        bike->isScrapingLeft = left;
        bike->isScrapingRight = right;
        // The bike's own frame clears the flags after the physics step has read them.
        Steps(1);
    };
    auto expectSide = [&](float sign, float yaw) {
        EXPECT_NEAR(fx->scrapeParentTrans->localPosition().x, sign * x, kEps);
        ExpectNear(fx->scrapeEffectTrans->localRotation() * engine::Vector3::Forward(),
                   engine::Quaternion::Euler(0, yaw, 180) * engine::Vector3::Forward());
    };
    scrape(false, true);
    EXPECT_TRUE(fx->scrapeEffectParticles->isPlaying());
    expectSide(1, 160);
    scrape(true, false);
    EXPECT_FALSE(fx->isParentOnRight);
    expectSide(-1, -160);

    fx->scrapeEffectTrans->SetLocalEulerAngles({10, 20, 30});
    fx->scrapeParentTrans->SetLocalPosition({5, 0.1f, 1.8f});
    scrape(true, false);
    EXPECT_NEAR(fx->scrapeParentTrans->localPosition().x, 5, kEps);
    ExpectNear(fx->scrapeEffectTrans->localEulerAngles(), engine::Vector3{10, 20, 30});

    scrape(false, false);
    EXPECT_FALSE(fx->scrapeEffectParticles->isPlaying());
}

// Riding into the left border with the stick held left scrapes it and the sparks show there.
TEST_F(EffectsTest, HoldingLeftIntoTheBorderThrowsSparksOnTheLeft) {
    StartEffects(false, false);
    engine::Input::SetKey(engine::KeyCode::LeftArrow, true);
    bool sparked = false;
    for (int i = 0; i < 300 && !sparked; ++i) {
        RideAt(60);
        Steps(1);
        sparked = fx->scrapeEffectParticles->isPlaying();
    }
    ASSERT_TRUE(sparked);
    EXPECT_FALSE(fx->isParentOnRight);
    EXPECT_LT(fx->scrapeParentTrans->position().x, bike->transform()->position().x);
    Steps(3);
    EXPECT_GT(fx->scrapeEffectParticles->particleCount(), 0);
}

// The riding scene starts its effects after the run controller has chosen the weather.
TEST_F(EffectsTest, ANightRideRainsFromItsStart) {
    RideScene::Register();
    ASSERT_TRUE(Utility::UseScene("map3Night"));
    engine::SceneManager::LoadScene("map3Night");
    Steps(2);
    ASSERT_TRUE(GameStateManager::isRaining);
    EffectManager* e = EffectManager::Instance();
    ASSERT_NE(e->rainTrans, nullptr);
    EXPECT_NEAR(e->rainTrans->position().z - GameManager::Instance()->motorMover->GetPosZ(), 40, 2);
}

TEST_F(EffectsTest, WithoutABikeTheEffectsStayIdle) {
    GameStateManager::isRaining = true;
    auto* lone = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    world.RunFrames(3, kStep);
    EXPECT_EQ(lone->motorMover, nullptr);
    EXPECT_EQ(lone->rainTrans, nullptr);
}

}  // namespace
}  // namespace game::testing
