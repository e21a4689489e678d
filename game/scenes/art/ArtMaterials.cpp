/*
 * Hands out the materials that the procedural meshes are drawn with. The shared getters keep their
 * material in a function-local static: Make builds it on the first call and the same pointer comes
 * back afterwards, so recolouring it through one caller changes everything drawn with it. The
 * mirror and glow materials also fetch their texture while being built. Of the public getters,
 * only BikePaint returns a fresh material on each call.
 */
#include "game/scenes/art/ArtMaterials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace game {

engine::MaterialPtr ArtMaterials::Make(const std::string& name, bool unlit, bool transparent, bool additive) {
    auto m = std::make_shared<engine::Material>(unlit ? "Unlit" : "Standard", name);
    m->SetColorMain(engine::Color::White());
    m->unlit = unlit;
    // Additive implies transparent, so Glow can pass transparent as false and still get both the
    // flag and render queue 3000.
    m->transparent = transparent || additive;
    m->additive = additive;
    if (m->transparent) m->renderQueue = 3000;
    return m;
}

engine::MaterialPtr ArtMaterials::Road() {
    static auto m = Make("Road", false, false, false);
    return m;
}

engine::MaterialPtr ArtMaterials::Scenery(Location location) {
    // The location's numeric value is the index, so this order has to follow the order of the
    // Location enumerators.
    static const std::array<engine::MaterialPtr, 4> byLocation = {
        Make("Scenery_Highway", false, false, false), Make("Scenery_Desert", false, false, false),
        Make("Scenery_City", false, false, false), Make("Scenery_Winter", false, false, false)};
    auto i = static_cast<std::size_t>(location);
    // A negative value becomes huge in the unsigned cast above, so this one test covers both ends
    // of the range; anything outside it falls back to the first entry, the highway.
    return i < byLocation.size() ? byLocation[i] : byLocation[0];
}

engine::MaterialPtr ArtMaterials::CarBody() {
    static auto m = Make("CarBody", false, false, false);
    return m;
}

engine::MaterialPtr ArtMaterials::Glass() {
    static auto m = [] {
        auto g = Make("Glass", false, false, false);
        g->SetFloat("_Glossiness", 0.9f);
        return g;
    }();
    return m;
}

engine::MaterialPtr ArtMaterials::MirrorGlass() {
    static auto m = [] {
        auto g = Make("MirrorGlass", true, false, false);
        // This is the same texture object that RearView() gives other callers, so whatever is
        // drawn into it shows on the glass with no further hand-over.
        g->mainTexture = RearView();
        return g;
    }();
    return m;
}

engine::TexturePtr ArtMaterials::RearView() {
    static auto t = std::make_shared<engine::Texture2D>(256, 60, "RearView");  // each half as wide as a glass
    return t;
}

engine::MaterialPtr ArtMaterials::Visor() {
    static auto m = Make("Visor", false, true, false);
    return m;
}

engine::MaterialPtr ArtMaterials::LitWindows() {
    static auto m = Make("LitWindows", false, false, false);
    return m;
}

std::vector<engine::MaterialPtr> ArtMaterials::LocationMaterials(Location location) {
    if (location == Location::City) return {Scenery(location), LitWindows()};
    return {Scenery(location)};
}

engine::MaterialPtr ArtMaterials::Lamp() {
    static auto m = Make("Lamp", true, false, false);
    return m;
}

engine::MaterialPtr ArtMaterials::Glow() {
    static auto m = [] {
        auto g = Make("Glow", true, false, true);
        g->mainTexture = SoftDisc();
        return g;
    }();
    return m;
}

// White, its alpha falling off from the centre to nothing at the rim: a halo quad then reads as
// light spilling round a lamp rather than as a lit card.
engine::TexturePtr ArtMaterials::SoftDisc() {
    constexpr int kSize = 32;
    auto t = std::make_shared<engine::Texture2D>(kSize, kSize, "SoftDisc");
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1 on both axes: x = 0 gives -0.969, x = 15 gives
            // -0.031 and x = 31 gives 0.969.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            // The corners lie about 1.37 from the centre, which would make this -0.37; without the
            // clamp, the squaring below would turn that into a visible alpha of 0.14.
            const float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            t->SetPixel(x, y, {1, 1, 1, fall * fall});
        }
    t->Apply();
    return t;
}

engine::MaterialPtr ArtMaterials::Shadow() {
    static auto m = [] {
        auto s = Make("Shadow", true, true, false);
        // Replaces Make's opaque white with black at 45% alpha, so the ground still shows through.
        s->SetColorMain({0, 0, 0, 0.45f});
        return s;
    }();
    return m;
}

engine::MaterialPtr ArtMaterials::Cockpit() {
    static auto m = Make("Cockpit", false, false, false);
    return m;
}

engine::MaterialPtr ArtMaterials::BikeParts() {
    static auto m = Make("BikeParts", false, false, false);
    return m;
}

// There is no static here on purpose of ownership: each call yields a separate material, so two
// bikes given the same name still do not share paint.
engine::MaterialPtr ArtMaterials::BikePaint(const std::string& name) { return Make(name, false, false, false); }

engine::MaterialPtr ArtMaterials::Glove() {
    // Plain black leather until the rider's own glove material replaces it.
    static auto m = [] {
        auto g = Make("Glove", false, false, false);
        g->SetColorMain({0.3f, 0.3f, 0.33f, 1});
        return g;
    }();
    return m;
}

engine::MaterialPtr ArtMaterials::Glove(int number) {
    // All ten gloves are made together on the first call, even if that call asks for a number
    // outside the range.
    static const std::array<engine::MaterialPtr, kGloveCount> gloves = [] {
        // Black, brown leather, red, blue, white, yellow, green, orange, purple, carbon grey.
        static constexpr engine::Color kColours[kGloveCount] = {
            {0.2f, 0.2f, 0.23f, 1},  {0.42f, 0.26f, 0.15f, 1}, {0.7f, 0.1f, 0.1f, 1},   {0.12f, 0.25f, 0.65f, 1},
            {0.85f, 0.85f, 0.85f, 1}, {0.85f, 0.7f, 0.1f, 1},  {0.15f, 0.5f, 0.2f, 1},  {0.9f, 0.4f, 0.05f, 1},
            {0.4f, 0.15f, 0.55f, 1}, {0.35f, 0.36f, 0.4f, 1}};
        std::array<engine::MaterialPtr, kGloveCount> made;
        for (int i = 0; i < kGloveCount; ++i) {
            // Names count from 1 while slots count from 0: the red at index 2 becomes "GloveMat3".
            made[static_cast<std::size_t>(i)] = Make("GloveMat" + std::to_string(i + 1), false, false, false);
            made[static_cast<std::size_t>(i)]->SetColorMain(kColours[i]);
        }
        return made;
    }();
    // Must come before the subtraction below: 0 would otherwise wrap to a huge index. 1 maps to
    // slot 0 and 10 to slot 9.
    if (number < 1 || number > kGloveCount) return nullptr;
    return gloves[static_cast<std::size_t>(number - 1)];
}

}  // namespace game
