/*
 * Checks the data that rendering reads: materials and their sharing, renderer visibility, fog,
 * animator parameters, textures and the sprite library. Most cases set a value and read it back,
 * with emphasis on what a missing name, a null or an index out of range returns. RenderSettings
 * and SpriteLibrary hold static state shared by the whole process, so their tests clear it both
 * before and after use. The visibility test is the one that needs an Engine, since its renderer
 * sits on a GameObject.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(Material, NamedColoursWithDefaultsAndSharing) {
    auto mat = std::make_shared<Material>("Standard", "paint");
    EXPECT_EQ(mat->color(), Color::White());
    // An unset named colour reads as Clear, whereas the main colour starts out White. HasColor
    // tells unset apart from a colour deliberately set to Clear.
    EXPECT_EQ(mat->GetColor("_EmissionColor"), Color::Clear());
    EXPECT_FALSE(mat->HasColor("_EmissionColor"));
    mat->SetColor("_EmissionColor", Color::Red());
    EXPECT_EQ(mat->GetColor("_EmissionColor"), Color::Red());
    // For a float that was not set, the caller's second argument comes back.
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glossiness", 0.5f), 0.5f);

    MeshRenderer a(nullptr, mat), b(nullptr, mat);
    // material() hands out the shared object, not a copy for this renderer, so tinting through `a`
    // also changes `b`.
    a.material()->SetColorMain(Color::Green());
    EXPECT_EQ(b.material()->color(), Color::Green());  // one shared material, one tint
    mat->mainTexture = std::make_shared<Texture2D>(2, 2);
    EXPECT_EQ(b.sharedMaterial()->mainTexture->width(), 2);
}

TEST(MeshRenderer, VisibleOnlyWithMeshMaterialAndActiveObject) {
    Engine engine;
    GameObject* g = GameObject::Create("r");
    auto* r = g->AddComponent<MeshRenderer>();
    EXPECT_FALSE(r->isVisible());
    // A mesh without vertices is enough: visibility asks whether a mesh is present, not what it
    // holds.
    r->mesh = std::make_shared<const Mesh>();
    r->SetMaterial(std::make_shared<Material>());
    EXPECT_TRUE(r->isVisible());
    r->SetMaterial(nullptr);
    EXPECT_FALSE(r->isVisible());
    r->SetMaterial(std::make_shared<Material>());
    // SetMaterial replaces the entry instead of appending, so repeated calls leave one material.
    EXPECT_EQ(r->materials.size(), 1u);
    g->SetActive(false);
    EXPECT_FALSE(r->isVisible());
}

TEST(RenderSettings, FogFactorPerMode) {
    struct Case {
        FogMode mode;
        float distance, expected;
    };
    RenderSettings::Reset();
    RenderSettings::fogDensity = 0.1f;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 30;
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(100), 1);  // fog off
    RenderSettings::fog = true;
    // Linear fog at 20 gives (30 - 20) / (30 - 10) = 0.5, and is clamped to 1 before the start and
    // 0 past the end. With density 0.1, both exponential modes give exp(-1) at distance 10, so the
    // row at 20 is what separates them: squared gives exp(-(0.1 * 20)^2) = exp(-4), where plain
    // would give exp(-2).
    Case cases[] = {{FogMode::Linear, 5, 1},          {FogMode::Linear, 20, 0.5f},
                    {FogMode::Linear, 40, 0},         {FogMode::Exponential, 10, std::exp(-1.0f)},
                    {FogMode::ExponentialSquared, 10, std::exp(-1.0f)}, {FogMode::ExponentialSquared, 20, std::exp(-4.0f)}};
    for (const Case& c : cases) {
        RenderSettings::fogMode = c.mode;
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.expected, 1e-5) << static_cast<int>(c.mode) << " at " << c.distance;
    }
    RenderSettings::fogMode = FogMode::Linear;
    // With start and end both at 10 the fog becomes a step: clear at 5, full at 15.
    RenderSettings::fogEndDistance = 10;  // degenerate range must not divide by zero
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(5), 1);
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(15), 0);
    RenderSettings::Reset();
}

TEST(Animator, HashedIdsAndNamesReachTheSameParameter) {
    Animator a;
    int id = Animator::StringToHash("Throttle");
    EXPECT_EQ(id, Animator::StringToHash("Throttle"));
    EXPECT_NE(id, Animator::StringToHash("Brake"));
    // Parameters need no declaration: the first set creates one, and a bool that was not set reads
    // as false.
    a.SetBool(id, true);
    EXPECT_TRUE(a.GetBool("Throttle"));
    EXPECT_FALSE(a.GetBool("Brake"));

    int crash = Animator::StringToHash("Crash");
    a.SetTrigger("Crash");
    a.SetTrigger(crash);
    EXPECT_EQ(a.TriggerCount(crash), 2);
    // The count reached 2, yet one consume clears the trigger, so two sets before a consume act as
    // one firing.
    EXPECT_TRUE(a.ConsumeTrigger(crash));
    EXPECT_FALSE(a.ConsumeTrigger(crash));  // a trigger fires once per set
    a.SetTrigger(crash);
    a.ResetTrigger("Crash");
    EXPECT_FALSE(a.IsTriggerSet(crash));
}

TEST(Texture2D, PixelsRoundTripAndIgnoreOutOfRange) {
    Texture2D t(4, 2);
    EXPECT_EQ(t.GetPixel(3, 1), Color::White());
    t.SetPixel(3, 1, {1, 0, 0, 0.5f});
    Color c = t.GetPixel(3, 1);
    EXPECT_FLOAT_EQ(c.r, 1);
    // The tolerance is one step of an 8-bit channel, as 0.5 falls between two of the 256 levels.
    EXPECT_NEAR(c.a, 0.5f, 1.0f / 255);
    t.SetPixel(4, 0, Color::Black());  // out of range: no write, no crash
    EXPECT_EQ(t.GetPixel(4, 0), Color::Clear());
    // Apply raises the version, which lets a holder of the texture notice new pixels by comparing
    // numbers.
    auto v = t.version();
    t.Apply();
    EXPECT_GT(t.version(), v);
    // Zero and negative sizes are raised to 1.
    EXPECT_EQ(Texture2D(0, -3).width(), 1);
}

TEST(SpriteLibrary, NamesAndSheetIndicesWithMisses) {
    SpriteLibrary::Clear();
    auto coin = std::make_shared<Texture2D>(8, 8, "coin");
    SpriteLibrary::Add("coin", coin);
    // A sheet may hold null entries. With two entries the valid indices are 0 and 1; other indices
    // and unknown sheets give nullptr.
    SpriteLibrary::AddSheet("icons", {nullptr, coin});
    EXPECT_EQ(SpriteLibrary::Find("coin"), coin);
    EXPECT_EQ(SpriteLibrary::Find("gem"), nullptr);
    EXPECT_EQ(SpriteLibrary::FindInSheet("icons", 1), coin);
    EXPECT_EQ(SpriteLibrary::FindInSheet("icons", 2), nullptr);
    EXPECT_EQ(SpriteLibrary::FindInSheet("icons", -1), nullptr);
    EXPECT_EQ(SpriteLibrary::FindInSheet("none", 0), nullptr);
    SpriteLibrary::Clear();
}
