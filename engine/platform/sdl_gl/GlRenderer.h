#pragma once
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl_gl/GlCameraPlan.h"
#include "engine/platform/sdl_gl/GlFont.h"
#include "engine/platform/sdl_gl/GlProgram.h"
#include "engine/platform/sdl_gl/GlQuadBatch.h"
#include "engine/platform/sdl_gl/GlShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class LensFlare;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class SpriteRenderer;

// Draws the render model of the loaded scenes. Mesh renderers are grouped by mesh, texture and
// blend mode and each group is one instanced draw, so a scene of a few hundred parts costs a
// few dozen calls; particles, 3D text and flares go through one quad batch per pass.
class GlRenderer {
public:
    struct Stats {
        int drawCalls = 0, instances = 0, culled = 0;
    };

    // `font`: one baked already (BakeFont, which needs no context, so it can run while the
    // window opens); none, or one that did not bake, is read here.
    explicit GlRenderer(std::unique_ptr<GlFont> font = nullptr);
    // The UI font, read and laid out without GL.
    static std::unique_ptr<GlFont> BakeFont();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // `scale` (0 … 1] of the window's size for the 3D view; 1 draws it straight to a window with
    // a depth buffer (on one without, it is drawn into a target and copied over).
    void RenderFrame(int width, int height, float scale = 1);
    GlFont& font() { return *font_; }
    // Whether the last frame drew a 3D view (one the render scale applies to); under a backdrop
    // or with nothing in the scene it did not.
    bool viewDrawn() const { return viewDrawn_; }
    const Stats& stats() const { return stats_; }
    GLuint TextureOf(const TexturePtr& t);
    // An opaque plain image over the whole window, as the UI's backdrop: what lies under it is
    // hidden and not drawn.
    static bool Covers(const class Image& image, int width, int height);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        Vector3 center{};
        float radius = 0;
    };
    struct GpuTexture {
        std::weak_ptr<Texture2D> source;
        std::uint64_t version = 0;
        GLuint id = 0;
    };
    // A camera's target texture: drawn into, never uploaded from.
    struct RenderTarget {
        std::weak_ptr<Texture2D> source;
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct Drawable {
        GpuMesh* mesh;
        const MeshRenderer* renderer;
        Matrix4x4 world;
        int layer;
        Vector3 center;  // of the bounding sphere, in world space
        float radius;
    };
    struct Frame {
        std::vector<Drawable> drawables;
        std::vector<const ParticleSystem*> particles;
        std::vector<const TextMesh*> texts;
        std::vector<const SpriteRenderer*> sprites;
        std::vector<const LensFlare*> flares;
        std::vector<const Light*> lights;
    };
    struct View {
        Matrix4x4 view, proj, viewProj;
        Vector3 position, right, up;
        float tanHalfX, tanHalfY, nearZ, farZ;
        bool orthographic;
        int width, height;
    };
    // (mesh, texture, pass, unlit): pass 0 opaque, 1 alpha-blended, 2 additive.
    using BatchKey = std::tuple<GpuMesh*, GLuint, int, bool>;
    struct Item {
        BatchKey key;
        float depth;
        const Drawable* d;
        std::size_t batch;
    };
    struct Batch {
        BatchKey key;
        std::size_t count, offset;  // instances; first float in the frame's instance data
        bool lit;                   // some instance lies within a local light's reach
    };
    struct NearLight {
        const Light* l;
        float d;
    };

    void Collect();
    static Drawable Place(GpuMesh* mesh, const MeshRenderer* renderer, const GameObject* g);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    // `withSky`: this camera's own skybox or one handed on by a sky-only camera before it.
    void DrawCamera(const Camera& cam, bool withSky, int width, int height);
    // Draws a camera into its target texture, making or resizing the target as needed.
    void DrawIntoTarget(const Camera& cam);
    void Clear(const Camera& cam);
    void DrawSky();
    static Color SkyTop();
    // The clear before this camera painted the sky's top colour: its sky leaves the top band.
    bool skyTopCleared_ = false;
    // The 3D view from its target over the whole window, stretched when scaled.
    void DrawViewToWindow(int width, int height);
    GlProgram& Sky();
    // The sun and the local lights nearest the camera, for this camera's batches.
    void PickLights(const View& v);
    bool TouchedByLocalLight(const Drawable& d) const;
    // The scene shader build for this many local lights, texturing and fog mode; built on first use.
    GlProgram& SceneProgram(int lights, bool textured, int fogMode);
    void SetSceneUniforms(GlProgram& p, const View& v, bool withLights);
    // Opaque batches, then the sky when `sky`, then the blended ones.
    void DrawBatches(const View& v, const Camera& cam, bool sky);
    void DrawParticles(const View& v, const Camera& cam);
    void DrawTexts(const View& v, const Camera& cam);
    void DrawSprites(const Camera& cam);
    void DrawFlares(const Camera& cam, int width, int height);
    // This frame's UI draw list and its backdrop: the last opaque plain image over the whole
    // window, which hides the 3D view, the flares and the UI before it.
    void ListUi(int width, int height);
    // The UI model over the scene, in pixels with the origin bottom-left; from the backdrop on.
    void DrawUi(int width, int height);
    void DrawImage(const class Image& image);
    void DrawText(const class Text& text);
    void DrawFocusFrame(Rect r, int screenHeight);
    // A UI rectangle cut to the graphic's mask (uiClip_), when one clips it.
    void AddUiRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, GlQuadBatch::Mode mode, GLuint texture = 0,
                   const GlQuadBatch::Edge& edge = {});
    bool uiClipped_ = false;
    std::vector<class Graphic*> uiList_;
    int backdrop_ = -1;
    Rect uiClip_;
    bool Visible(const View& v, const Drawable& d) const;
    // Pixels (origin bottom-left) to clip space, for screen-space quads.
    static Matrix4x4 PixelProjection(int width, int height);
    void ReleaseUnused();

    GlProgram sky_, upscale_;
    bool skyBuilt_ = false, upscaleBuilt_ = false;
    std::map<int, GlProgram> scenePrograms_;
    std::unique_ptr<GlFont> font_;
    GlStreamBuffers stream_;
    GlQuadBatch quads_{stream_};
    Matrix4x4 quadMvp_;  // the 3D quads' view of the camera being drawn
    GLuint white_ = 0, emptyVao_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::unordered_map<const Texture2D*, RenderTarget> targets_;
    // Where the 3D view is drawn before it is copied or stretched over the window.
    struct SceneTarget {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool Fit(int w, int h);  // false: no such target here
        void Release();
    };

    Frame frame_;
    std::vector<Camera*> cameras_;
    std::vector<GlCameraPlan::Pass> passes_;
    SceneTarget target_;
    Vector3 sunDir_{0, -1, 0};
    Color sun_ = Color::Black();
    std::vector<const Light*> locals_;
    // Per-camera working lists, kept so that a frame allocates nothing once warmed up.
    std::vector<Item> items_;
    std::vector<Batch> batches_;
    std::vector<float> instances_;
    std::vector<GlProgram*> prepared_;
    std::vector<NearLight> nearLights_;
    Stats stats_;
    int frameCounter_ = 0;
    bool viewDrawn_ = false;
    bool warnedNoCamera_ = false;
    bool warnedNoTarget_ = false;
    bool windowDepth_ = false;  // the window has a depth buffer: a full-size view is drawn straight to it
};

}  // namespace engine
