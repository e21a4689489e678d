#include "engine/platform/sdl_gl/GlQuadBatch.h"

#include <cstddef>

namespace engine {

GlQuadBatch::GlQuadBatch(GlStreamBuffers& stream) : stream_(stream) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    for (GLuint a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() { glDeleteVertexArrays(1, &vao_); }

void GlQuadBatch::Add(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uv0, Vector2 uv1, Color col, Mode mode,
                      GLuint texture) {
    auto m = static_cast<float>(mode);
    auto V = [&](Vector3 p, float u, float v) { return Vertex{p.x, p.y, p.z, u, v, col.r, col.g, col.b, col.a, m}; };
    BeginRun(texture);
    Vertex va = V(a, uv0.x, uv0.y), vb = V(b, uv1.x, uv0.y), vc = V(c, uv1.x, uv1.y), vd = V(d, uv0.x, uv1.y);
    verts_.insert(verts_.end(), {va, vb, vc, va, vc, vd});
    runs_.back().count += 6;
}

void GlQuadBatch::BeginRun(GLuint texture) {
    // Untextured quads join any run; a texture starts a new run unless the last one uses it.
    if (runs_.empty() || (texture != 0 && runs_.back().texture != texture && runs_.back().texture != 0))
        runs_.push_back({texture, verts_.size(), 0});
    else if (texture != 0)
        runs_.back().texture = texture;
}

void GlQuadBatch::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, Color col,
                              Mode mode, GLuint texture) {
    BeginRun(texture);
    auto m = static_cast<float>(mode);
    auto V = [&](Vector3 p, Vector2 uv) { return Vertex{p.x, p.y, p.z, uv.x, uv.y, col.r, col.g, col.b, col.a, m}; };
    verts_.insert(verts_.end(), {V(a, uvA), V(b, uvB), V(c, uvC)});
    runs_.back().count += 3;
}

void GlQuadBatch::AddRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, Mode mode, GLuint texture) {
    Add({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}, uv0,
        uv1, color, mode, texture);
}

void GlQuadBatch::Flush(GLuint fallbackTexture) {
    if (verts_.empty()) return;
    glBindVertexArray(vao_);
    stream_.Upload(verts_.data(), verts_.size() * sizeof(Vertex));
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glActiveTexture(GL_TEXTURE0);
    for (const Run& r : runs_) {
        glBindTexture(GL_TEXTURE_2D, r.texture ? r.texture : fallbackTexture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    }
    glBindVertexArray(0);
    verts_.clear();
    runs_.clear();
}

}  // namespace engine
