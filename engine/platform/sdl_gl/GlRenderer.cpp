#include "engine/platform/sdl_gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl_gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
constexpr int kInstanceFloats = 24;  // model matrix, colour, emission
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

GlRenderer::GlRenderer()
    : scene_(gl_shaders::kSceneVs, gl_shaders::kSceneFs, "scene"),
      sky_(gl_shaders::kSkyVs, gl_shaders::kSkyFs, "sky"),
      quad_(gl_shaders::kQuadVs, gl_shaders::kQuadFs, "quad") {
    if (!font_.Load(kFontPath, 40)) Debug::LogWarning("renderer: no font, texts are not drawn");
    const std::uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &emptyVao_);
}

GlRenderer::~GlRenderer() {
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &emptyVao_);
}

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
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<std::size_t>(sizes[a]) * sizeof(float);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (GLuint a = 4; a < 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh->indices.size());
    Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    g.center = (lo + hi) * 0.5f;
    g.radius = (hi - lo).Magnitude() * 0.5f;
    GpuMesh& slot = meshes_[mesh.get()];
    slot = g;
    return &slot;
}

GLuint GlRenderer::TextureOf(const TexturePtr& t) {
    if (!t) return white_;
    GpuTexture& g = textures_[t.get()];
    if (g.id && !g.source.expired() && g.version == t->version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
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

void GlRenderer::Collect() {
    frame_ = Frame{};
    for (Scene* s : SceneManager::LoadedScenes()) {
        for (GameObject* g : s->Objects()) {
            if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
            for (const auto& c : g->components()) {
                if (c->IsDestroyed() || !c->enabled()) continue;
                Component* raw = c.get();
                if (auto* r = dynamic_cast<MeshRenderer*>(raw)) {
                    if (!r->mesh || !r->material()) continue;
                    if (GpuMesh* m = Upload(r->mesh))
                        frame_.drawables.push_back({m, r, g->transform()->localToWorldMatrix(), g->layer});
                } else if (auto* p = dynamic_cast<ParticleSystem*>(raw)) {
                    if (p->particleCount() > 0) frame_.particles.push_back(p);
                } else if (auto* t = dynamic_cast<TextMesh*>(raw)) {
                    if (!t->text.empty()) frame_.texts.push_back(t);
                } else if (auto* f = dynamic_cast<LensFlare*>(raw)) {
                    frame_.flares.push_back(f);
                } else if (auto* l = dynamic_cast<Light*>(raw)) {
                    frame_.lights.push_back(l);
                }
            }
        }
    }
}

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
}

void GlRenderer::RenderFrame(int width, int height) {
    stats_ = {};
    if (++frameCounter_ % 120 == 0) ReleaseUnused();
    Collect();
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<Camera*> cams = Camera::allCameras();
    for (Camera* cam : cams) DrawCamera(*cam, width, height);

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (Camera* main = Camera::main()) {
        View v{};
        v.view = main->worldToCameraMatrix();
        v.proj = main->projectionMatrix(static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
        v.viewProj = v.proj * v.view;
        v.width = width;
        v.height = height;
        DrawFlares(v);
    }
    if (quad_.valid()) DrawUi(width, height);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawSky(const Camera& cam) {
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor: {
            Color c = cam.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Skybox: {
            glClear(GL_DEPTH_BUFFER_BIT);
            if (!sky_.valid()) break;
            Color top = RenderSettings::skyboxTint;
            Color horizon = RenderSettings::fog ? RenderSettings::fogColor : Color::Lerp(top, Color::White(), 0.5f);
            glDepthMask(GL_FALSE);
            glDisable(GL_DEPTH_TEST);
            sky_.Use();
            sky_.Set("uTop", top);
            sky_.Set("uHorizon", horizon);
            glBindVertexArray(emptyVao_);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            ++stats_.drawCalls;
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void GlRenderer::DrawCamera(const Camera& cam, int width, int height) {
    View v{};
    float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    v.view = cam.worldToCameraMatrix();
    v.proj = cam.projectionMatrix(aspect);
    v.viewProj = v.proj * v.view;
    Matrix4x4 inv = v.view.InverseAffine();
    v.position = {inv.at(0, 3), inv.at(1, 3), inv.at(2, 3)};
    v.right = Vector3{v.view.at(0, 0), v.view.at(0, 1), v.view.at(0, 2)}.Normalized();
    v.up = Vector3{v.view.at(1, 0), v.view.at(1, 1), v.view.at(1, 2)}.Normalized();
    v.tanHalfY = std::tan(cam.fieldOfView * kDeg2Rad * 0.5f);
    v.tanHalfX = v.tanHalfY * aspect;
    v.nearZ = cam.nearClipPlane;
    v.farZ = cam.farClipPlane;
    v.width = width;
    v.height = height;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawSky(cam);
    if (scene_.valid()) DrawBatches(v, cam);
    if (quad_.valid()) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        quad_.Use();
        quad_.Set("uMvp", v.viewProj);
        quad_.Set("uTex", 0);
        DrawParticles(v, cam);
        DrawTexts(v, cam);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
}

bool GlRenderer::Visible(const View& v, const Drawable& d) const {
    Vector3 c = v.view.MultiplyPoint(d.world.MultiplyPoint(d.mesh->center));
    float sx = Vector3{d.world.at(0, 0), d.world.at(1, 0), d.world.at(2, 0)}.Magnitude();
    float sy = Vector3{d.world.at(0, 1), d.world.at(1, 1), d.world.at(2, 1)}.Magnitude();
    float sz = Vector3{d.world.at(0, 2), d.world.at(1, 2), d.world.at(2, 2)}.Magnitude();
    float r = d.mesh->radius * std::max({sx, sy, sz});
    float z = -c.z;  // distance in front of the camera
    if (z + r < v.nearZ || z - r > v.farZ) return false;
    auto outside = [&](float lateral, float tanHalf) {
        float inv = 1.0f / std::sqrt(1 + tanHalf * tanHalf);
        return (std::fabs(lateral) - z * tanHalf) * inv > r;
    };
    return !outside(c.x, v.tanHalfX) && !outside(c.y, v.tanHalfY);
}

void GlRenderer::SetSceneUniforms(const View& v) {
    scene_.Use();
    scene_.Set("uViewProj", v.viewProj);
    scene_.Set("uView", v.view);
    scene_.Set("uTex", 0);
    Vector3 sunDir{0, -1, 0};
    Color sun = Color::Black();
    struct Local {
        const Light* l;
        float d;
    };
    std::vector<Local> locals;
    bool haveSun = false;
    for (const Light* l : frame_.lights) {
        if (l->type == LightType::Directional) {
            if (haveSun) continue;
            haveSun = true;
            sunDir = l->transform()->forward().Normalized();
            sun = l->color * l->intensity;
        } else {
            locals.push_back({l, Vector3::Distance(l->transform()->position(), v.position) - l->range});
        }
    }
    std::sort(locals.begin(), locals.end(), [](const Local& a, const Local& b) { return a.d < b.d; });
    int n = std::min<int>(static_cast<int>(locals.size()), gl_shaders::kMaxLocalLights);
    float pos[16] = {}, dir[16] = {}, col[12] = {};
    for (int i = 0; i < n; ++i) {
        const Light* l = locals[i].l;
        Vector3 p = l->transform()->position(), f = l->transform()->forward().Normalized();
        Color c = l->color * l->intensity;
        float cosOuter = l->type == LightType::Spot ? std::cos(l->spotAngle * 0.5f * kDeg2Rad) : -2.0f;
        float pv[4] = {p.x, p.y, p.z, std::max(l->range, 0.01f)}, dv[4] = {f.x, f.y, f.z, cosOuter};
        std::copy(pv, pv + 4, pos + i * 4);
        std::copy(dv, dv + 4, dir + i * 4);
        col[i * 3] = c.r, col[i * 3 + 1] = c.g, col[i * 3 + 2] = c.b;
    }
    scene_.Set("uSunDir", sunDir);
    glUniform3f(scene_.Loc("uSunColor"), sun.r, sun.g, sun.b);
    Color amb = RenderSettings::ambientLight;
    glUniform3f(scene_.Loc("uAmbient"), amb.r, amb.g, amb.b);
    scene_.Set("uLightCount", n);
    glUniform4fv(scene_.Loc("uLightPos"), gl_shaders::kMaxLocalLights, pos);
    glUniform4fv(scene_.Loc("uLightDir"), gl_shaders::kMaxLocalLights, dir);
    glUniform3fv(scene_.Loc("uLightColor"), gl_shaders::kMaxLocalLights, col);
    int mode = !RenderSettings::fog                                    ? 0
               : RenderSettings::fogMode == FogMode::Linear            ? 1
               : RenderSettings::fogMode == FogMode::Exponential       ? 2
                                                                       : 3;
    scene_.Set("uFogMode", mode);
    glUniform3f(scene_.Loc("uFogParams"), RenderSettings::fogDensity, RenderSettings::fogStartDistance,
                RenderSettings::fogEndDistance);
    Color fc = RenderSettings::fogColor;
    glUniform3f(scene_.Loc("uFogColor"), fc.r, fc.g, fc.b);
}

void GlRenderer::DrawBatches(const View& v, const Camera& cam) {
    std::map<BatchKey, std::vector<float>> batches;
    for (const Drawable& d : frame_.drawables) {
        if (!cam.DrawsLayer(d.layer)) continue;
        if (!Visible(v, d)) {
            ++stats_.culled;
            continue;
        }
        const Material* m = d.renderer->material();
        int pass = m->additive ? 2 : m->transparent ? 1 : 0;
        GLuint tex = m->mainTexture ? TextureOf(m->mainTexture) : 0;
        std::vector<float>& out = batches[{d.mesh, tex, pass, m->unlit}];
        out.insert(out.end(), d.world.m, d.world.m + 16);
        Color c = m->color(), e = m->GetColor("_EmissionColor");
        out.insert(out.end(), {c.r, c.g, c.b, c.a, e.r, e.g, e.b, e.a});
    }
    if (batches.empty()) return;
    // One upload for every instance of this camera; each batch draws from its own offset.
    std::vector<float> all;
    std::vector<std::pair<const BatchKey*, std::size_t>> offsets;
    for (auto& [key, data] : batches) {
        offsets.emplace_back(&key, all.size());
        all.insert(all.end(), data.begin(), data.end());
    }
    SetSceneUniforms(v);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(float)), all.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else if (pass == 2) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        }
        for (auto& [key, offset] : offsets) {
            auto [mesh, tex, keyPass, unlit] = *key;
            if (keyPass != pass) continue;
            auto count = static_cast<GLsizei>(batches[*key].size() / kInstanceFloats);
            glBindVertexArray(mesh->vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            const GLsizei stride = kInstanceFloats * sizeof(float);
            for (GLuint a = 0; a < 6; ++a)
                glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>((offset + a * 4) * sizeof(float)));
            glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);
            scene_.Set("uUseTex", tex ? 1.0f : 0.0f);
            scene_.Set("uUnlit", unlit ? 1.0f : 0.0f);
            glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
            ++stats_.drawCalls;
            stats_.instances += count;
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine
