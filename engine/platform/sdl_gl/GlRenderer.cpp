/*
 * Draws a frame with OpenGL. RenderFrame gathers the shown components into frame_, picks the
 * window or an off-screen target for the 3D view, runs DrawCamera for each camera pass and puts
 * flares and UI on top. Meshes, textures and camera targets are cached under their object's
 * address, with a handle that tells when the object is gone; ReleaseUnused sweeps such entries
 * out. GL state carries over from step to step, so the order of calls and the settings restored at
 * the end of a step matter.
 */
#include "engine/platform/sdl_gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl_gl/GlCameraPlan.h"
#include "engine/platform/sdl_gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kInstanceFloats = 24;  // model matrix, colour, emission
constexpr int kBatchesPerFlush = 12;
constexpr const char* kGlslVersion = "#version 330 core\n";
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFontSize = 40;
}  // namespace

// If the font cannot be read, the result is an unbaked font, not null, so the constructor can call
// it without a check.
std::unique_ptr<GlFont> GlRenderer::BakeFont() {
    auto font = std::make_unique<GlFont>();
    font->Bake(kFontPath, kFontSize);
    return font;
}

// Takes a font baked beforehand, or bakes one here if it got none or a failed one. The GL context
// must be current.
GlRenderer::GlRenderer(std::unique_ptr<GlFont> font) : font_(font && font->baked() ? std::move(font) : BakeFont()) {
    if (font_->MakeTexture()) {
        // Layout (text widths) then agrees with what is drawn.
        Text::SetMeasure([this](const std::vector<Text::Run>& runs, float size, float maxWidth) {
            std::vector<GlFont::Run> glRuns;
            for (const Text::Run& run : runs) glRuns.push_back({run.text, run.sprite, run.color});
            const GlFont::Layout lay = font_->LayOut(glRuns, size, maxWidth);
            return Text::Extent{lay.width, lay.lines};
        });
    } else {
        Debug::LogWarning("renderer: no font, texts are not drawn");
    }
    const std::uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // The default minifying filter needs mipmaps, and this texture has none; without this line it
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &emptyVao_);
    GLint depthBits = 0;
    // Asks the window's own framebuffer, so it has to be bound. Without depth bits, RenderFrame
    // sends even a full-size 3D view through target_, which has a depth buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    windowDepth_ = depthBits > 0;
}

GlRenderer::~GlRenderer() {
    // The measuring function captured this renderer and uses its font, so it is taken back before
    // either goes.
    Text::SetMeasure(nullptr);
    target_.Release();
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Returns the mesh's GPU copy, made on first use, or null for a mesh that is invalid or has no
// indices. A live entry is returned as it is, without comparing its data to the mesh.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end() && !it->second.source.expired()) return &it->second;
    if (!mesh->IsValid() || mesh->indices.empty()) return nullptr;
    GpuMesh g;
    if (it != meshes_.end()) g = it->second;  // same address, new mesh: reuse the buffers
    g.source = mesh;
    // Interleaved: position, normal, colour, uv.
    std::vector<float> data;
    data.reserve(mesh->vertices.size() * 12);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vector3 p = mesh->vertices[i];
        // Normals, colours and uvs may be missing or shorter than the vertices; the gaps get up,
        // white and zero, so each vertex still fills its 12 floats.
        Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3::Up();
        Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::White();
        Vector2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vector2{};
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 4, 2};
    std::size_t offset = 0;
    // Attributes 0 to 3 start at bytes 0, 12, 24 and 40 of a 48-byte vertex.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
    }
    // Attributes 4 to 9 are six vec4s, the 24 floats of one instance, and step once per instance.
    // DrawBatches points them at the instance buffer before it draws.
    for (GLuint a = 4; a < 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh->indices.size());
    Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    // A sphere around the bounding box: a box of 2 by 2 by 1 has the diagonal 3, so the radius is
    // 1.5.
    g.center = (lo + hi) * 0.5f;
    g.radius = (hi - lo).Magnitude() * 0.5f;
    GpuMesh& slot = meshes_[mesh.get()];
    slot = g;
    return &slot;
}

// Returns the GL texture to bind, uploading the pixels on first use, when the version has changed,
// or when a new texture has taken a dead one's address.
GLuint GlRenderer::TextureOf(const TexturePtr& t) {
    if (!t) return white_;
    // A texture some camera draws into shows that camera's picture instead of its own pixels.
    if (auto target = targets_.find(t.get()); target != targets_.end()) return target->second.color;
    GpuTexture& g = textures_[t.get()];
    if (g.id && !g.source.expired() && g.version == t->version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    // Source and version are stored with the upload; the next call compares them to decide whether
    // the pixels are still current.
    g.source = t;
    g.version = t->version();
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
    return g.id;
}

// Moves the mesh's bounding sphere into the world. The columns of the matrix give the scale per
// axis, and the largest one is used so that the sphere still encloses the mesh: radius 2 under a
// scale of (1, 3, 2) becomes 6.
GlRenderer::Drawable GlRenderer::Place(GpuMesh* mesh, const MeshRenderer* renderer, const GameObject* g) {
    Drawable d{mesh, renderer, g->transform()->localToWorldMatrix(), g->layer, {}, 0};
    const Matrix4x4& w = d.world;
    float sx = Vector3{w.at(0, 0), w.at(1, 0), w.at(2, 0)}.Magnitude();
    float sy = Vector3{w.at(0, 1), w.at(1, 1), w.at(2, 1)}.Magnitude();
    float sz = Vector3{w.at(0, 2), w.at(1, 2), w.at(2, 2)}.Magnitude();
    d.center = w.MultiplyPoint(mesh->center);
    d.radius = mesh->radius * std::max({sx, sy, sz});
    return d;
}

namespace {
// Drawn only while it is enabled and its object active, as a walk through the scenes would find it.
bool Shown(const Component* c) {
    const GameObject* g = c->gameObject();
    return c->enabled() && !c->IsDestroyed() && !g->IsDestroyed() && g->activeInHierarchy();
}
}  // namespace

// Fills frame_ once per frame for all cameras; layers and the view are tested later, per camera.
// The lists hold plain pointers, so they are good for this frame only.
void GlRenderer::Collect() {
    // Each kind from its own list, in scene order; the vectors keep their memory between frames.
    frame_.drawables.clear();
    frame_.particles.clear();
    frame_.texts.clear();
    frame_.sprites.clear();
    frame_.flares.clear();
    frame_.lights.clear();
    Listed<MeshRenderer>::ForEach([&](MeshRenderer* r) {
        // DrawBatches uses the material without a null check and relies on this test.
        if (!Shown(r) || !r->mesh || !r->material()) return;
        if (GpuMesh* m = Upload(r->mesh)) frame_.drawables.push_back(Place(m, r, r->gameObject()));
    });
    Listed<ParticleSystem>::ForEach([&](ParticleSystem* p) {
        if (Shown(p) && p->particleCount() > 0) frame_.particles.push_back(p);
    });
    Listed<TextMesh>::ForEach([&](TextMesh* t) {
        if (Shown(t) && !t->text.empty()) frame_.texts.push_back(t);
    });
    Listed<SpriteRenderer>::ForEach([&](SpriteRenderer* sr) {
        if (Shown(sr) && sr->color.a > 0) frame_.sprites.push_back(sr);
    });
    Listed<LensFlare>::ForEach([&](LensFlare* f) {
        if (Shown(f)) frame_.flares.push_back(f);
    });
    Listed<Light>::ForEach([&](Light* l) {
        if (Shown(l)) frame_.lights.push_back(l);
    });
}

// Frees the GL objects of meshes, textures and camera targets that no longer exist. RenderFrame
// calls it before Collect, so that no mesh pointer gathered for the frame is erased under it.
void GlRenderer::ReleaseUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.source.expired()) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depth);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws one camera into the GPU target that stands for its texture, creating the target on first
// use. It leaves the window's framebuffer bound.
void GlRenderer::DrawIntoTarget(const Camera& cam) {
    const TexturePtr& t = cam.targetTexture;
    const int w = std::max(t->width(), 1), h = std::max(t->height(), 1);
    RenderTarget& r = targets_[t.get()];
    // A new size or a new texture at the same address gives the existing GL objects fresh storage;
    // their names are kept.
    if (!r.fbo || r.width != w || r.height != h || r.source.expired()) {
        if (!r.fbo) {
            glGenFramebuffers(1, &r.fbo);
            glGenTextures(1, &r.color);
            glGenRenderbuffers(1, &r.depth);
        }
        r.source = t;
        r.width = w;
        r.height = h;
        glBindTexture(GL_TEXTURE_2D, r.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, r.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, r.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Debug::LogWarning("renderer: a camera's target texture cannot be drawn into");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, r.fbo);
    glViewport(0, 0, w, h);
    const bool sky = cam.clearFlags == CameraClearFlags::Skybox && Sky().valid();
    // This colour stays for a camera that clears only depth or nothing. For a SolidColor camera,
    // DrawCamera clears again with the camera's own colour.
    const Color bg = sky ? SkyTop() : RenderSettings::fog ? RenderSettings::fogColor : cam.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Tells DrawSky that the top colour is already there; it is reset below so that it does not
    // reach another camera.
    skyTopCleared_ = sky;
    DrawCamera(cam, sky, w, h);
    skyTopCleared_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Zeroing the names makes a second call harmless and lets fbo tell whether a target exists.
void GlRenderer::SceneTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
    width = height = 0;
}

// Makes the target w by h, and does nothing if it already is. On false the target is empty, so the
// caller has to draw to the window, and the next call tries afresh.
bool GlRenderer::SceneTarget::Fit(int w, int h) {
    if (fbo && w == width && h == height) return true;
    Release();
    glGenFramebuffers(1, &fbo);
    glGenTextures(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindTexture(GL_TEXTURE_2D, color);
    // Stored in the window's own byte order: a software rasteriser then copies or stretches it
    // in its 8-bit fast path instead of running the general shader on every pixel.
    // (GLES without BGRA textures: GL_RGBA here.)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 exists; saying so keeps the texture complete under a filter that would use
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Releasing here keeps a half-built target from passing the size test at the top next time.
    if (!complete) {
        Release();
        return false;
    }
    width = w;
    height = h;
    return true;
}

// Draws one frame in a fixed order: collect, cameras with a target texture, screen cameras,
// stretch to the window, flares, UI. The scale applies to the 3D view alone.
void GlRenderer::RenderFrame(int width, int height, float scale) {
    stats_ = {};
    stream_.BeginFrame();
    // The caches are swept on every 120th frame, which spares the other frames a walk through all
    // entries.
    if (++frameCounter_ % 120 == 0) ReleaseUnused();
    Collect();
    ListUi(width, height);
    // Under an opaque backdrop (the splash, loading pictures) nothing of the scene shows.
    const bool hidden = backdrop_ >= 0;
    // The 3D view at `scale` of the window, stretched over it; flares and UI at full size on top.
    // A view with nothing in it but its clear (the splash, menus without a model) is drawn
    // straight to the window: the stretch would cost more than it saves.
    const bool empty3d = hidden || (frame_.drawables.empty() && frame_.particles.empty() &&
                                    frame_.texts.empty() && frame_.sprites.empty());
    viewDrawn_ = !empty3d;
    if (empty3d) scale = 1;
    // Rounded to the nearest pixel and kept at 1 or more: 1366 at scale 0.75 is 1024.5 and gives
    // 1025.
    const int sceneW = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int sceneH = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // A scaled view goes through the target and is stretched; so does a full-size one on a
    // window without a depth buffer (see SdlGlPlatform), which is then copied over.
    const bool scaled = sceneW != width || sceneH != height;
    // The order of the tests matters: Fit allocates, so it runs only when the target is wanted. At
    // scale 0.5 the view goes through the target; at scale 1 it does so only if the window lacks
    // depth.
    const bool viaTarget = !empty3d && (scaled || !windowDepth_) && target_.Fit(sceneW, sceneH);
    // A target that is not used this frame is freed rather than kept.
    if (!viaTarget && target_.fbo) target_.Release();
    if (!empty3d && !viaTarget && !windowDepth_ && !warnedNoTarget_) {
        Debug::LogWarning("renderer: no target for the 3D view; it is drawn without depth");
        warnedNoTarget_ = true;
    }
    // If the target could not be made, the view falls back to the full window size, whatever the
    // scale asked for.
    const int viewW = viaTarget ? sceneW : width, viewH = viaTarget ? sceneH : height;
    std::vector<Camera*>& cams = cameras_;
    Camera::GetAllCameras(cams);
    if (!hidden) {
        // Cameras that draw into textures first, so the screen's cameras show what they saw.
        for (const Camera* cam : cams)
            if (cam->targetTexture && cam->DrawsThisFrame()) DrawIntoTarget(*cam);
        // DrawIntoTarget leaves the window bound, so the view's target is bound only after those
        // cameras are done.
        if (viaTarget) glBindFramebuffer(GL_FRAMEBUFFER, target_.fbo);
        glViewport(0, 0, viewW, viewH);
        glDisable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Meshes are wound counter-clockwise seen from outside in the engine's left-handed world,
        // which the view flip turns clockwise on screen.
        glFrontFace(GL_CW);
        // Depth writes have to be on before the clear below, because glClear leaves the depth
        // buffer alone while they are masked.
        glDepthMask(GL_TRUE);
        if (cams.empty() && !warnedNoCamera_) {
            Debug::LogWarning("renderer: no enabled camera in the loaded scenes; only the UI is drawn");
            warnedNoCamera_ = true;
        }
        // Rearms the warning, so that losing the last camera again is reported again.
        if (!cams.empty()) warnedNoCamera_ = false;
        GlCameraPlan::Of(cams, passes_);
        // A first pass with a sky: the clear paints the sky's top colour, so that pass's sky
        // leaves the top band as it is (a clear costs a software rasteriser almost nothing, a
        // shaded pixel a few ns).
        const bool skyFirst = !passes_.empty() && passes_.front().sky && Sky().valid();
        const Color bg = skyFirst ? SkyTop() : Color::Black();
        glClearColor(bg.r, bg.g, bg.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const GlCameraPlan::Pass& pass : passes_) {
            // Only the first pass finds the clear colour untouched; a later one draws over what
            // came before and needs the whole sky.
            skyTopCleared_ = skyFirst && &pass == &passes_.front();
            DrawCamera(*pass.camera, pass.sky, viewW, viewH);
        }
        skyTopCleared_ = false;
        // Stretched before flares and UI are drawn, so those land on the window at full size.
        if (viaTarget) DrawViewToWindow(width, height);
    } else {
        glViewport(0, 0, width, height);
    }

    // Flares and UI lie over the picture in the order drawn, without a depth test and with
    // ordinary alpha blending.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (Camera* main = Camera::main(); main && !hidden) DrawFlares(*main, width, height);
    DrawUi(width, height);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Draws target_'s colour over the whole window with one triangle, and leaves the window bound.
void GlRenderer::DrawViewToWindow(int width, int height) {
    // A plain textured triangle: the rasteriser's own framebuffer blit costs about twice as much.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (!upscaleBuilt_) {
        upscale_ = GlProgram(gl_shaders::kUpscaleVs, gl_shaders::kUpscaleFs, "upscale");
        upscaleBuilt_ = true;
    }
    // The window is bound before this test, so flares and UI still reach it when the program could
    // not be built.
    if (!upscale_.valid()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    upscale_.Use();
    upscale_.Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_.color);
    // Same size: texel for pixel, which the rasteriser runs as a plain copy.
    const GLint filter = target_.width == width && target_.height == height ? GL_NEAREST : GL_LINEAR;
    // Set for each draw because Fit picks no filter, and because the same target can be copied in
    // one frame and stretched in the next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The core profile refuses to draw without a vertex array, even when no attribute is read.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
}

// Prepares the buffers for one camera. Skybox clears only depth, since DrawSky fills in the colour
// later; Nothing keeps depth too, so what comes next is tested against the earlier camera's
// geometry.
void GlRenderer::Clear(const Camera& cam) {
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor: {
            Color c = cam.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Skybox:
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

Color GlRenderer::SkyTop() { return RenderSettings::skyboxTint; }

void GlRenderer::DrawSky() {
    // Drawn after the opaque geometry, on the far plane: the depth test leaves it only the
    // pixels nothing covers.
    const Color top = SkyTop();
    // Without fog the horizon lies halfway between the top colour and white: (0.2, 0.4, 0.8) gives
    // (0.6, 0.7, 0.9).
    const Color horizon = RenderSettings::fog ? RenderSettings::fogColor : Color::Lerp(top, Color::White(), 0.5f);
    glDepthMask(GL_FALSE);
    // Cleared depth equals the far plane, so a plain less-than test would reject the sky
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    sky_.Use();
    sky_.Set("uTop", top);
    sky_.Set("uHorizon", horizon);
    glBindVertexArray(emptyVao_);
    // Three bands of two triangles, from the bottom: horizon colour, the gradient, top colour.
    glDrawArrays(GL_TRIANGLES, 0, skyTopCleared_ ? 12 : 18);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
}

// Draws the whole scene for one camera into the bound framebuffer. Opaque meshes and the sky come
// first, then blended things, which are tested against depth but do not write it.
void GlRenderer::DrawCamera(const Camera& cam, bool withSky, int width, int height) {
    View v{};
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    v.view = cam.worldToCameraMatrix();
    v.proj = cam.projectionMatrix(aspect);
    v.viewProj = v.proj * v.view;
    Matrix4x4 inv = v.view.InverseAffine();
    // The view matrix takes world to camera, so the last column of its inverse is the camera's
    // position in the world.
    v.position = {inv.at(0, 3), inv.at(1, 3), inv.at(2, 3)};
    // The rows of the view's rotation are the camera's axes in world space: the first is right,
    // the second up.
    v.right = Vector3{v.view.at(0, 0), v.view.at(0, 1), v.view.at(0, 2)}.Normalized();
    v.up = Vector3{v.view.at(1, 0), v.view.at(1, 1), v.view.at(1, 2)}.Normalized();
    v.orthographic = cam.orthographic;
    // Half the picture's height and width at distance 1, used by Visible. A field of view of 90
    // degrees gives 1, and 1.78 across at 16:9.
    v.tanHalfY = std::tan(cam.fieldOfView * kDeg2Rad * 0.5f);
    v.tanHalfX = v.tanHalfY * aspect;
    v.nearZ = cam.nearClipPlane;
    v.farZ = cam.farClipPlane;
    v.width = width;
    v.height = height;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Clear(cam);
    // The sky is drawn once on either path: DrawBatches places it between its opaque and blended
    // passes, or DrawSky runs alone when there are no meshes or no working scene shader.
    bool sky = withSky && Sky().valid();
    // The scene shader is built when there is a mesh to draw: the splash has none.
    if (!frame_.drawables.empty() && SceneProgram(0, false, 0).valid())
        DrawBatches(v, cam, sky);
    else if (sky)
        DrawSky();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    quadMvp_ = v.viewProj;
    DrawSprites(cam);
    DrawParticles(v, cam);
    DrawTexts(v, cam);
    // Depth writes go back on, or the next camera's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Maps pixels with the origin at the bottom left to clip space. For a width of 800, x 0 gives -1,
// 400 gives 0 and 800 gives 1.
Matrix4x4 GlRenderer::PixelProjection(int width, int height) {
    Matrix4x4 m;
    m.at(0, 0) = 2.0f / static_cast<float>(std::max(width, 1));
    m.at(1, 1) = 2.0f / static_cast<float>(std::max(height, 1));
    m.at(0, 3) = -1;
    m.at(1, 3) = -1;
    return m;
}

// Tests the bounding sphere against the view volume. It may keep a sphere just past a corner, but
// does not drop one that reaches into a perspective view.
bool GlRenderer::Visible(const View& v, const Drawable& d) const {
    if (v.orthographic) return true;  // rare (menus); not worth a second culling shape
    Vector3 c = v.view.MultiplyPoint(d.center);
    float r = d.radius;
    float z = -c.z;  // distance in front of the camera
    if (z + r < v.nearZ || z - r > v.farZ) return false;
    // Compares the sphere's distance to a side plane with its radius; fabs folds both sides into
    // one test. At z 10 with tanHalf 1, a centre at x 13 is 3 / 1.41 = 2.12 outside, so radius 1
    // is culled and radius 3 kept.
    auto outside = [&](float lateral, float tanHalf) {
        float inv = 1.0f / std::sqrt(1 + tanHalf * tanHalf);
        return (std::fabs(lateral) - z * tanHalf) * inv > r;
    };
    return !outside(c.x, v.tanHalfX) && !outside(c.y, v.tanHalfY);
}

// Picks the sun and the local lights for one camera. It has to run before TouchedByLocalLight,
// SetSceneUniforms and the choice of shader, which all read locals_ or the sun.
void GlRenderer::PickLights(const View& v) {
    sunDir_ = {0, -1, 0};
    sun_ = Color::Black();
    locals_.clear();
    bool haveSun = false;
    std::vector<NearLight>& near = nearLights_;
    near.clear();
    for (const Light* l : frame_.lights) {
        if (l->type == LightType::Directional) {
            // The first directional light in the list is the sun; further ones are ignored.
            // Without any, sun_ stays black.
            if (haveSun) continue;
            haveSun = true;
            sunDir_ = l->transform()->forward().Normalized();
            sun_ = l->color * l->intensity;
        } else if (l->intensity > 0 && l->range > 0) {
            // Sorted by the distance to the edge of a light's reach, negative inside it: 10 away
            // with range 15 gives -5 and comes before 4 away with range 2, which gives 2.
            near.push_back({l, Vector3::Distance(l->transform()->position(), v.position) - l->range});
        }
    }
    // The lights nearest the camera win the few slots the shader has.
    std::sort(near.begin(), near.end(), [](const NearLight& a, const NearLight& b) { return a.d < b.d; });
    for (std::size_t i = 0; i < near.size() && i < static_cast<std::size_t>(gl_shaders::kMaxLocalLights); ++i)
        locals_.push_back(near[i].l);
}

// Compares spheres only: a spot light counts with its whole range, whatever way its cone points.
bool GlRenderer::TouchedByLocalLight(const Drawable& d) const {
    if (locals_.empty()) return false;
    for (const Light* l : locals_)
        if (Vector3::Distance(d.center, l->transform()->position()) < d.radius + l->range) return true;
    return false;
}

GlProgram& GlRenderer::Sky() {
    // Built on first use: the splash and menus show none, and start-up is shorter without it.
    if (!skyBuilt_) {
        sky_ = GlProgram(gl_shaders::kSkyVs, gl_shaders::kSkyFs, "sky");
        skyBuilt_ = true;
    }
    return sky_;
}

// Returns the shader build for this mix of features, compiling it on first use. Failed builds are
// stored too, so they are not tried again; callers check valid().
GlProgram& GlRenderer::SceneProgram(int lights, bool textured, int fogMode) {
    // fogMode runs from 0 to 3, so it fits below the factor 4 and no two mixes share a key: 3
    // lights, textured, fog 2 gives (6 + 1) * 4 + 2 = 30.
    int key = (lights * 2 + (textured ? 1 : 0)) * 4 + fogMode;
    auto it = scenePrograms_.find(key);
    if (it != scenePrograms_.end()) return it->second;
    std::string defs = kGlslVersion + std::string("#define FOG_MODE ") + std::to_string(fogMode) + "\n";
    if (lights > 0) defs += "#define LOCAL_LIGHTS " + std::to_string(lights) + "\n";
    if (textured) defs += "#define TEXTURED\n";
    return scenePrograms_
        .emplace(key, GlProgram(defs + gl_shaders::kSceneVs, defs + gl_shaders::kSceneFs, "scene"))
        .first->second;
}

// Sets what is the same for all of a camera's batches. The values stay in the program, so
// DrawBatches calls this once per program and camera.
void GlRenderer::SetSceneUniforms(GlProgram& p, const View& v, bool withLights) {
    p.Use();
    p.Set("uViewProj", v.viewProj);
    p.Set("uView", v.view);
    p.Set("uTex", 0);
    p.Set("uSunDir", sunDir_);
    // Sent as three floats by hand, because Set with a Color sends four and GL rejects that for a
    // vec3.
    glUniform3f(p.Loc("uSunColor"), sun_.r, sun_.g, sun_.b);
    Color amb = RenderSettings::ambientLight;
    glUniform3f(p.Loc("uAmbient"), amb.r, amb.g, amb.b);
    if (withLights) {
        // Room for four lights. PickLights caps locals_ at kMaxLocalLights, so raising that above
        // 4 means growing these arrays too.
        float pos[16] = {}, dir[16] = {}, col[12] = {};
        for (std::size_t i = 0; i < locals_.size(); ++i) {
            const Light* l = locals_[i];
            Vector3 q = l->transform()->position(), f = l->transform()->forward().Normalized();
            Color c = l->color * l->intensity;
            // A spot angle of 60 degrees gives cos 30 = 0.87. Other lights get -2, below any
            // cosine, so a cone test passes in every direction.
            float cosOuter = l->type == LightType::Spot ? std::cos(l->spotAngle * 0.5f * kDeg2Rad) : -2.0f;
            // w carries 1 / range so the shader multiplies instead of dividing.
            const float k = gl_shaders::kConeSharpness;
            float pv[4] = {q.x, q.y, q.z, 1.0f / std::max(l->range, 0.01f)};
            // With direction and threshold both scaled by k, their dot product minus w is already
            // k times the difference of the cosines.
            float dv[4] = {f.x * k, f.y * k, f.z * k, cosOuter * k};
            std::copy(pv, pv + 4, pos + i * 4);
            std::copy(dv, dv + 4, dir + i * 4);
            col[i * 3] = c.r, col[i * 3 + 1] = c.g, col[i * 3 + 2] = c.b;
        }
        auto n = static_cast<GLsizei>(locals_.size());
        glUniform4fv(p.Loc("uLightPos"), n, pos);
        glUniform4fv(p.Loc("uLightDir"), n, dir);
        glUniform3fv(p.Loc("uLightColor"), n, col);
    }
    glUniform3f(p.Loc("uFogParams"), RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance);
    Color fc = RenderSettings::fogColor;
    glUniform3f(p.Loc("uFogColor"), fc.r, fc.g, fc.b);
}

// Draws the camera's meshes with instancing: cull, sort, group by key, upload all instances at
// once, then draw opaque, transparent and additive batches in that order. The sky goes in after
// the opaque ones.
void GlRenderer::DrawBatches(const View& v, const Camera& cam, bool sky) {
    PickLights(v);
    std::vector<Item>& items = items_;
    items.clear();
    for (const Drawable& d : frame_.drawables) {
        if (!cam.DrawsLayer(d.layer)) continue;
        if (!Visible(v, d)) {
            ++stats_.culled;
            continue;
        }
        const Material* m = d.renderer->material();
        // Additive wins when a material is marked both additive and transparent.
        int pass = m->additive ? 2 : m->transparent ? 1 : 0;
        // 0 stands for no texture and selects the untextured shader.
        GLuint tex = m->mainTexture ? TextureOf(m->mainTexture) : 0;
        // The middle of the depth range the bounds cover in front of the camera: a long road
        // piece reaching back past the camera then sorts by its visible part, after the cockpit.
        float z = -v.view.MultiplyPoint(d.center).z;
        // With z 20, radius 40, near 0.1 and far 1000 the visible range is 0.1 to 60, so the depth
        // is 30.05 rather than the centre's 20.
        float depth = (std::max(z - d.radius, v.nearZ) + std::min(z + d.radius, v.farZ)) * 0.5f;
        // Colour and emission stay out of the key because they travel with each instance, so
        // objects that differ only in these still share a draw.
        items.push_back({{d.mesh, tex, pass, m->unlit}, depth, &d, 0});
    }
    if (items.empty()) {
        if (sky) DrawSky();
        return;
    }
    // Opaque front to back so the depth test spares hidden pixels; blended back to front.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        int pa = std::get<2>(a.key), pb = std::get<2>(b.key);
        if (pa != pb) return pa < pb;
        return pa == 0 ? a.depth < b.depth : a.depth > b.depth;
    });
    // Batches in order of their first (nearest or farthest) instance. A frame has a few dozen,
    // so a look back through them beats a map that allocates.
    std::vector<Batch>& batches = batches_;
    // The linear search keeps the sorted order: a new key goes to the end, and a known one joins
    // its earlier batch.
    batches.clear();
    for (Item& it : items) {
        std::size_t b = batches.size();
        for (std::size_t i = 0; i < batches.size(); ++i)
            if (batches[i].key == it.key) {
                b = i;
                break;
            }
        if (b == batches.size()) batches.push_back({it.key, 0, 0, false});
        Batch& batch = batches[b];
        ++batch.count;
        // Some instance lies within a local light's reach.
        batch.lit = batch.lit || (!std::get<3>(it.key) && TouchedByLocalLight(*it.d));
        // An index rather than a pointer, since batches may still grow and move.
        it.batch = b;
    }
    // One upload for every instance of this camera; each batch draws from its own offset.
    std::size_t total = 0;
    // Offsets count floats: batches of 2 and 3 instances start at 0 and 48, and the total is 120.
    for (Batch& b : batches) {
        b.offset = total;
        total += b.count * kInstanceFloats;
    }
    std::vector<float>& all = instances_;
    all.resize(total);
    for (Batch& b : batches) b.count = 0;  // refilled as the cursor of each batch
    // Items are still sorted, so the instances within a batch keep their depth order. The second
    // instance of a batch at offset 48 is written at 72.
    for (const Item& it : items) {
        Batch& b = batches[it.batch];
        float* out = all.data() + b.offset + b.count++ * kInstanceFloats;
        const Material* m = it.d->renderer->material();
        std::copy(it.d->world.m, it.d->world.m + 16, out);
        const Color c = m->color(), e = m->emission();
        const float tail[8] = {c.r, c.g, c.b, c.a, e.r, e.g, e.b, e.a};
        std::copy(tail, tail + 8, out + 16);
    }
    const int fogMode = !RenderSettings::fog                              ? 0
                        : RenderSettings::fogMode == FogMode::Linear      ? 1
                        : RenderSettings::fogMode == FogMode::Exponential ? 2
                                                                          : 3;
    const int lights = static_cast<int>(locals_.size());
    std::vector<GlProgram*>& prepared = prepared_;  // uniforms set for this camera
    // Cleared for each camera, because view, lights and matrices differ and every program needs
    // them anew.
    prepared.clear();
    GlProgram* current = nullptr;
    int sinceFlush = 0;
    glEnable(GL_CULL_FACE);  // meshes only: quads and UI are not wound consistently
    const GLuint instances = stream_.Upload(all.data(), all.size() * sizeof(float));
    glActiveTexture(GL_TEXTURE0);
    for (int pass = 0; pass < 3; ++pass) {
        // This step runs even without transparent batches, so the sky is drawn and the additive
        // pass finds blending on and depth writes off.
        if (pass == 1) {
            if (sky) {
                DrawSky();
                // DrawSky bound its own program, so the next batch has to bind one again.
                current = nullptr;
            }
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else if (pass == 2) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        for (const Batch& batch : batches) {
            auto [mesh, tex, keyPass, unlit] = batch.key;
            if (keyPass != pass) continue;
            auto count = static_cast<GLsizei>(batch.count);
            const std::size_t offset = batch.offset;
            glBindVertexArray(mesh->vao);
            // Attributes 0 to 3 keep the mesh's own buffer; the pointers set next capture this one
            // for 4 to 9. The offset is in floats, hence the factor.
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            const GLsizei stride = kInstanceFloats * sizeof(float);
            for (GLuint a = 0; a < 6; ++a)
                glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>((offset + a * 4) * sizeof(float)));
            glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
            GlProgram* want = &SceneProgram(batch.lit ? lights : 0, tex != 0, fogMode);
            if (batch.lit && !want->valid()) want = &SceneProgram(0, tex != 0, fogMode);  // sun-lit only
            // The batch is skipped if even the build without local lights failed.
            if (!want->valid()) continue;
            if (want != current) {
                current = want;
                // A program already prepared for this camera only needs binding. The pointers kept
                // here rely on scenePrograms_ leaving its elements in place as it grows.
                if (std::find(prepared.begin(), prepared.end(), want) == prepared.end()) {
                    SetSceneUniforms(*want, v, batch.lit);
                    prepared.push_back(want);
                } else {
                    current->Use();
                }
            }
            // Set for every batch, since lit and unlit batches can share a program.
            current->Set("uUnlit", unlit ? 1.0f : 0.0f);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
            ++stats_.drawCalls;
            stats_.instances += count;
            // A software rasteriser starts on what was flushed; in slices, its threads draw the
            // first batches while this one still shades and bins the vertices of the rest.
            if (++sinceFlush == kBatchesPerFlush) {
                glFlush();
                sinceFlush = 0;
            }
        }
    }
    // Unbound so that later buffer bindings cannot change the last mesh's vertex array.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // DrawCamera enables blending right after this without choosing a function, so the additive
    // one must not be left behind.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
