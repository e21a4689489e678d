/*
 * Makes the menu's icons without image files and puts them in the sprite library. The common ones
 * are painted shape by shape on a canvas, later shapes covering earlier ones. A bike's icon is
 * rendered from its model by a small software rasteriser: the surfaces are collected with their
 * colours, fitted to the image in side view, drawn with a depth buffer and averaged down. Both
 * registration calls can be repeated without drawing again.
 */
#include "game/scenes/art/IconArt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/BikeModelArt.h"
#include "game/scenes/art/DecalArt.h"
#include "game/menus/UiSprites.h"
#include "game/scenes/art/SpriteCanvas.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kGoldFace{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGoldEdge{0.72f, 0.5f, 0.08f, 1};
constexpr Color kWhite{1, 1, 1, 1};

void Coin(SpriteCanvas& c, Vector2 at, float r) {
    c.Circle(at, r, kGoldEdge);
    c.Circle(at, r * 0.8f, kGoldFace);
    c.Ring(at, r * 0.45f, r * 0.58f, kGoldEdge);
}

engine::TexturePtr AdIcon() {
    SpriteCanvas c(64, 64);
    c.RoundRect({4, 10}, {60, 54}, 9, {0.92f, 0.3f, 0.25f, 1});
    c.Polygon({{25, 20}, {25, 44}, {45, 32}}, kWhite);
    return c.Finish(UiSprites::kAd);
}

engine::TexturePtr StarIcon() {
    SpriteCanvas c(64, 64);
    std::vector<Vector2> p;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees and steps by 36, alternating between radius 29 and 12, which gives
        // five tips with the first pointing straight up at (32, 60).
        const float a = engine::kPi / 2 + engine::kPi * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? 29.0f : 12.0f;
        p.push_back({32 + r * std::cos(a), 31 + r * std::sin(a)});
    }
    c.Polygon(p, kGoldFace);
    return c.Finish(UiSprites::kStar);
}

engine::TexturePtr LockIcon() {
    SpriteCanvas c(64, 64);
    c.Ring({32, 38}, 9, 15, {0.85f, 0.86f, 0.9f, 1});
    // The body reaches up to the ring's centre at y = 38, so only the upper half of the ring is
    // left to see, as the shackle.
    c.RoundRect({12, 6}, {52, 38}, 5, {0.85f, 0.86f, 0.9f, 1});
    c.Circle({32, 24}, 5, {0.2f, 0.2f, 0.24f, 1});
    c.RoundRect({30, 12}, {34, 24}, 1, {0.2f, 0.2f, 0.24f, 1});
    return c.Finish(UiSprites::kLock);
}

// A heap of coins: a few for the small reward, many for the large one.
// The pile sits in the middle of its square: drawn into a daily reward's icon box it keeps clear
// of the day above it and the amount below.
engine::TexturePtr Pile(bool high, const std::string& name) {
    constexpr int kSize = 128;
    constexpr float kRadius = 14, kStepX = 23, kStepY = 21;
    const int rows = high ? 4 : 2;
    // Centre height of the lowest row, chosen so the pile is centred vertically: four rows are 63
    // + 28 = 91 high, leaving 18.5 above and below, so the row sits at 32.5. Two rows give 53.5.
    const float bottom = (kSize - (kStepY * static_cast<float>(rows - 1) + 2 * kRadius)) / 2 + kRadius;
    SpriteCanvas c(kSize, kSize);
    for (int row = 0; row < rows; ++row) {
        // Each row has one coin fewer than the one under it: 5, 4, 3, 2 for the large pile and 3,
        // 2 for the small. Centring every row shifts it by half a step, and steps shorter than a
        // coin's width of 28 make the coins overlap.
        const int count = rows - row + 1;
        for (int i = 0; i < count; ++i) {
            const float x = kSize / 2.0f + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kStepX;
            Coin(c, {x, bottom + kStepY * static_cast<float>(row)}, kRadius);
        }
    }
    return c.Finish(name);
}

engine::TexturePtr GloveIcon(int index) {
    // Icon indices start at 0 but the materials are asked for from 1. Without a material the icon
    // falls back to dark grey.
    const engine::MaterialPtr material = ArtMaterials::Glove(index + 1);
    const Color leather = material ? material->color() : Color{0.3f, 0.3f, 0.33f, 1};
    const Color seam = leather.Shaded(0.6f);
    SpriteCanvas c(96, 96);
    // Cuff, palm, four fingers and the thumb, with a knuckle guard.
    c.RoundRect({26, 4}, {70, 26}, 5, seam);
    c.RoundRect({24, 20}, {72, 60}, 12, leather);
    for (int i = 0; i < 4; ++i) {
        const float x = 26 + 11.5f * static_cast<float>(i);
        // The two middle fingers reach y = 85 and the outer two 79.
        c.RoundRect({x, 48}, {x + 10, 88 - 6 * std::abs(static_cast<float>(i) - 1.5f)}, 5, leather);
    }
    c.Polygon({{26, 30}, {8, 52}, {12, 60}, {30, 48}}, leather);
    // Drawn last so that it covers the roots of the fingers.
    c.RoundRect({28, 46}, {68, 54}, 4, seam);
    return c.Finish(UiSprites::Glove(index));
}

// Everything drawn of the model: its meshes with the colour each surface shows.
struct Surface {
    // Borrowed from the renderer, so the model has to outlive the list.
    const engine::Mesh* mesh;
    Color tint;
    bool unlit;
};

// Looks at the root's direct children only and skips those with no mesh or material and the
// transparent ones. Surfaces using the model's own paint or accent material, matched by pointer,
// take the requested paint, so one model can be pictured in a colour it is not wearing.
std::vector<Surface> SurfacesOf(const BikeModelParts& model, Color paint) {
    std::vector<Surface> out;
    for (engine::Transform* child : model.root->transform()->children()) {
        auto* r = child->gameObject()->GetComponent<engine::MeshRenderer>();
        if (!r || !r->mesh || !r->material() || r->material()->transparent) continue;
        const engine::Material* m = r->material();
        const bool painted = m == model.paint.get() || m == model.accent.get();
        out.push_back({r->mesh.get(), painted ? paint : m->color(), m->unlit});
    }
    return out;
}

}  // namespace

// Views the model from its right side: z runs across the image, y up it, and x is the depth.
// Vertices are used as stored, without the children's transforms, so the meshes need to share one
// space.
engine::TexturePtr IconArt::Snapshot(const BikeModelParts& model, Color paint, int width, int height) {
    const std::vector<Surface> surfaces = SurfacesOf(model, paint);
    // Drawn twice as large and averaged down, for smooth edges.
    const int w = width * 2, h = height * 2;
    float zMin = 1e9f, zMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
    for (const Surface& s : surfaces)
        for (const Vector3& v : s.mesh->vertices) zMin = std::min(zMin, v.z), zMax = std::max(zMax, v.z), yMin = std::min(yMin, v.y), yMax = std::max(yMax, v.y);
    // With nothing to draw, or no extent in z or y, the scale below would divide by zero; the
    // result is a blank image of the requested size.
    if (surfaces.empty() || zMax <= zMin || yMax <= yMin) return SpriteCanvas(width, height).Finish(model.root ? model.root->name() : "");
    const float margin = 0.06f;
    // The tighter direction sets the scale, so proportions are kept. For a 256 × 160 icon the work
    // image is 512 × 320; a model 2 long and 1.1 high gets min(225, 256) = 225 pixels a unit, and
    // the offset then centres it.
    const float scale = std::min(w * (1 - 2 * margin) / (zMax - zMin), h * (1 - 2 * margin) / (yMax - yMin));
    const Vector2 offset{(w - (zMax - zMin) * scale) / 2 - zMin * scale, (h - (yMax - yMin) * scale) / 2 - yMin * scale};
    // Starts at the lowest float, so the first surface to reach a pixel is always accepted.
    std::vector<float> depth(static_cast<std::size_t>(w * h), -std::numeric_limits<float>::max());
    std::vector<Color> colour(static_cast<std::size_t>(w * h), Color::Clear());
    const Vector3 light = Vector3{0.45f, 0.75f, 0.5f}.Normalized();
    for (const Surface& s : surfaces) {
        const engine::Mesh& mesh = *s.mesh;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
            const Vector3 p[3] = {mesh.vertices[i0], mesh.vertices[i1], mesh.vertices[i2]};
            Vector2 q[3];
            for (int k = 0; k < 3; ++k) q[k] = {p[k].z * scale + offset.x, p[k].y * scale + offset.y};
            // Twice the triangle's signed area. Triangles seen edge-on are dropped, since the
            // weights below divide by it.
            const float area = (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[2].x - q[0].x) * (q[1].y - q[0].y);
            if (std::abs(area) < 1e-6f) continue;
            // The first vertex's normal and colour serve for the whole triangle, so shading is
            // flat. A mesh without normals is treated as facing the viewer.
            const Vector3 n = mesh.normals.empty() ? Vector3::Right() : mesh.normals[i0];
            // Lit surfaces go from 0.5 when turned away from the light to 1.05 when facing it;
            // unlit ones keep their full colour.
            const float shade = s.unlit ? 1.0f : 0.5f + 0.55f * std::max(0.0f, Vector3::Dot(n, light));
            const Color vc = mesh.colors.empty() ? Color::White() : mesh.colors[i0];
            const Color c{vc.r * s.tint.r * shade, vc.g * s.tint.g * shade, vc.b * s.tint.b * shade, 1};
            // The triangle's bounding box, clamped to the image so that the buffer index stays in
            // range.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({q[0].x, q[1].x, q[2].x}))));
            const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({q[0].x, q[1].x, q[2].x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({q[0].y, q[1].y, q[2].y}))));
            const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({q[0].y, q[1].y, q[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    // Weights of the three corners at the pixel's centre; a negative one means the
                    // point is outside. Dividing by the signed area makes them positive inside for
                    // either winding, so triangles facing away are drawn too and depth alone
                    // decides what shows.
                    const float b0 = ((q[1].x - px) * (q[2].y - py) - (q[2].x - px) * (q[1].y - py)) / area;
                    const float b1 = ((q[2].x - px) * (q[0].y - py) - (q[0].x - px) * (q[2].y - py)) / area;
                    const float b2 = 1 - b0 - b1;
                    if (b0 < 0 || b1 < 0 || b2 < 0) continue;
                    // Seen from the right: the larger x, the nearer.
                    const float d = b0 * p[0].x + b1 * p[1].x + b2 * p[2].x;
                    const std::size_t at = static_cast<std::size_t>(y * w + x);
                    // At equal depth the surface drawn first stays.
                    if (d <= depth[at]) continue;
                    depth[at] = d;
                    colour[at] = c;
                }
        }
    }
    SpriteCanvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color sum = Color::Clear();
            for (int k = 0; k < 4; ++k) {
                // k walks the 2 × 2 block of samples: k / 2 picks the row and k % 2 the column.
                const Color& c = colour[static_cast<std::size_t>((2 * y + k / 2) * w + 2 * x + k % 2)];
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            // Colour is averaged over the covered samples only, so empty ones do not darken the
            // outline, and coverage becomes the opacity: three of four samples give 0.75.
            if (sum.a > 0) out.Blend(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1}, sum.a / 4);
        }
    return out.Finish(model.root->name());
}

void IconArt::RegisterCommon() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::SpriteLibrary;
    using S = UiSprites;
    const engine::TexturePtr ad = AdIcon();
    SpriteLibrary::Add(S::kAd, ad);
    // A sheet of a single frame, sharing the texture with the plain sprite.
    SpriteLibrary::AddSheet(S::kAdSheet, {ad});
    SpriteLibrary::Add(S::kStar, StarIcon());
    SpriteLibrary::Add(S::kLock, LockIcon());
    SpriteCanvas swatch(64, 64);
    // White, so that a tint shows as exactly the tint's colour.
    swatch.Circle({32, 32}, 30, kWhite);
    SpriteLibrary::Add(S::kSwatch, swatch.Finish(S::kSwatch));
    SpriteLibrary::Add(S::kLowGold, Pile(false, S::kLowGold));
    SpriteLibrary::Add(S::kHighGold, Pile(true, S::kHighGold));
    for (int i = 0; i < ArtMaterials::kGloveCount; ++i) SpriteLibrary::Add(S::Glove(i), GloveIcon(i));
    for (int i = 0; i < DecalArt::kCount; ++i) SpriteLibrary::Add(S::Decal(i), DecalArt::Texture(i));
}

void IconArt::RegisterMotoIcon(int uniqueId, const BikeModelParts& model, Color paint) {
    const std::string name = UiSprites::MotoIcon(uniqueId);
    // The first picture for an id is kept: a later call with another paint or model changes
    // nothing, and the costly snapshot is skipped.
    if (engine::SpriteLibrary::Find(name)) return;
    engine::SpriteLibrary::Add(name, Snapshot(model, paint, 256, 160));
}

}  // namespace game
