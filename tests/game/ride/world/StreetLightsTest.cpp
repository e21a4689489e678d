#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/ride/world/StreetLights.h"

using engine::GameObject;
using game::StreetLights;

namespace {

// Two road pieces' worth of lamps, one every kSpacing metres on alternate sides, and a camera
// riding past them.
class StreetLightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        lights = GameObject::Create("Road")->AddComponent<StreetLights>();
        for (int i = 0; i < 16; ++i) {
            GameObject* g = GameObject::Create("streetLight");
            g->transform()->SetPosition({i % 2 ? 6.0f : -6.0f, 7.3f, StreetLights::kSpacing * (0.5f + i)});
            lights->lamps.push_back(g->AddComponent<engine::Light>());
        }
    }
    void RideTo(float z) {
        camera->transform()->SetPosition({1.5f, 1.3f, z});
        world.Frame(1.0f / 60);
    }

    engine::Engine world;
    engine::Camera* camera = nullptr;
    StreetLights* lights = nullptr;
};

TEST_F(StreetLightsTest, AfterDarkTheLampsNearTheRiderShineAndFadeWithoutPopping) {
    lights->night = true;
    RideTo(0);
    std::vector<float> before;
    for (const auto& lamp : lights->lamps) before.push_back(lamp->intensity);
    int mostLit = 0;
    for (float z = 0; z < 350; z += 1) {
        RideTo(z);
        int lit = 0;
        for (size_t i = 0; i < lights->lamps.size(); ++i) {
            const float now = lights->lamps[i]->intensity;
            if (now > 0) ++lit;
            // A metre further on changes any lamp by a small step only: no lamp pops on or off.
            EXPECT_LT(std::fabs(now - before[i]), 0.2f) << "lamp " << i << " at z " << z;
            before[i] = now;
        }
        // The renderer lights a pixel with four lights at most, one of them the headlight.
        EXPECT_LE(lit, 3) << "at z " << z;
        mostLit = std::max(mostLit, lit);
    }
    EXPECT_GE(mostLit, 2);
    RideTo(StreetLights::kSpacing * 4.5f);  // right under a lamp
    EXPECT_FLOAT_EQ(lights->lamps[4]->intensity, StreetLights::kIntensity);
}

TEST_F(StreetLightsTest, ByDayNoLampShines) {
    for (float z : {0.0f, 60.0f, 200.0f}) {
        RideTo(z);
        for (const auto& lamp : lights->lamps) EXPECT_EQ(lamp->intensity, 0);
    }
}

}  // namespace
