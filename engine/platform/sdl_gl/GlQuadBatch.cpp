/*
 * Gathers quads and triangles as plain vertices, split into runs that share a mode and a texture,
 * then uploads them together and draws run by run in the order added. Adding touches CPU memory
 * only; the constructor, Flush and the destructor call GL and need its context. Use builds a
 * mode's shader on the first flush that needs it and keeps it.
 */
#include "engine/platform/sdl_gl/GlQuadBatch.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/platform/sdl_gl/GlShaders.h"

namespace engine {

GlQuadBatch::GlQuadBatch(GlStreamBuffers& stream) : stream_(stream) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
    glBindVertexArray(0);
    // Images keep the texture's own wrapping (repeat).
    glGenSamplers(1, &sharp_);
    glSamplerParameteri(sharp_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sharp_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteSamplers(1, &sharp_);
    glDeleteVertexArrays(1, &vao_);
}

void GlQuadBatch::Add(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uv0, Vector2 uv1, Color col, Mode mode,
                      GLuint texture, const Edge& edge) {
    auto V = [&](Vector3 p, float u, float v) { return Vertex{p.x, p.y, p.z, u, v, col.r, col.g, col.b, col.a, edge}; };
    // BeginRun records the current vertex count as a new run's start, so it has to come before the
    // insert.
    BeginRun(texture, mode);
    Vertex va = V(a, uv0.x, uv0.y), vb = V(b, uv1.x, uv0.y), vc = V(c, uv1.x, uv1.y), vd = V(d, uv0.x, uv1.y);
    verts_.insert(verts_.end(), {va, vb, vc, va, vc, vd});
    runs_.back().count += 6;
}

// Same-mode quads with textures 0, 7, 0, 7, 9 give two runs: the first adopts 7 and holds four
// quads, the second holds the one with 9.
void GlQuadBatch::BeginRun(GLuint texture, Mode mode) {
    // Untextured quads join any run of their mode; a texture starts a new run unless the last
    // one uses it.
    if (runs_.empty() || runs_.back().mode != mode ||
        (texture != 0 && runs_.back().texture != texture && runs_.back().texture != 0))
        runs_.push_back({texture, mode, verts_.size(), 0});
    else if (texture != 0)
        runs_.back().texture = texture;
}

void GlQuadBatch::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, Color col,
                              Mode mode, GLuint texture) {
    BeginRun(texture, mode);
    // The edge is left out here and so stays zero.
    auto V = [&](Vector3 p, Vector2 uv) { return Vertex{p.x, p.y, p.z, uv.x, uv.y, col.r, col.g, col.b, col.a}; };
    verts_.insert(verts_.end(), {V(a, uvA), V(b, uvB), V(c, uvC)});
    runs_.back().count += 3;
}

void GlQuadBatch::AddRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, Mode mode, GLuint texture, const Edge& edge) {
    Add({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}, uv0,
        uv1, color, mode, texture, edge);
}

GlProgram& GlQuadBatch::Use(Mode mode, const Matrix4x4& mvp) {
    // TexturedSharp is 5 and programs_ has slots 0 to 4, so it must not get here; Flush passes
    // Textured in its place.
    Program& p = programs_[mode];
    if (!p.built) {
        const std::string defs = "#version 330 core\n#define MODE " + std::to_string(static_cast<int>(mode)) + "\n";
        p.program = GlProgram(defs + gl_shaders::kQuadVs, defs + gl_shaders::kQuadFs, "quad");
        // Set even if the build failed, so a refused shader is not compiled again on each flush.
        p.built = true;
        if (p.program.valid()) {
            p.program.Use();
            p.program.Set("uTex", 0);
        }
    }
    if (!p.program.valid()) return p.program;
    p.program.Use();
    // A uniform's value stays with its program, so an unchanged matrix needs no second upload.
    if (!p.mvpSet || !std::equal(mvp.m, mvp.m + 16, p.mvp.m)) {
        p.program.Set("uMvp", mvp);
        p.mvp = mvp;
        p.mvpSet = true;
    }
    return p.program;
}

void GlQuadBatch::Flush(const Matrix4x4& mvp, GLuint fallbackTexture) {
    if (verts_.empty()) return;
    glBindVertexArray(vao_);
    stream_.Upload(verts_.data(), verts_.size() * sizeof(Vertex));
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Each pointer captures the buffer bound at the time of the call, so they are set again after
    // every upload.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, edge.box)));
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, edge.step)));
    glActiveTexture(GL_TEXTURE0);
    for (const Run& r : runs_) {
        const bool sharp = r.mode == TexturedSharp;
        if (!Use(sharp ? Textured : r.mode, mvp).valid()) continue;
        glBindTexture(GL_TEXTURE_2D, r.texture ? r.texture : fallbackTexture);
        glBindSampler(0, sharp ? sharp_ : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
    // A bound sampler overrides the texture's own filtering, and would do so for later draws on
    // this unit too.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    verts_.clear();
    runs_.clear();
}

}  // namespace engine
