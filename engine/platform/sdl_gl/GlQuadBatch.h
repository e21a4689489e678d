#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl_gl/GlApi.h"
#include "engine/platform/sdl_gl/GlStreamBuffers.h"

namespace engine {

// Collects textured, coloured quads (particles, 3D text, flares, UI) and draws them in one
// call per texture run.
class GlQuadBatch {
public:
    enum Mode { Solid = 0, FontAlpha = 1, Textured = 2, SoftDisc = 3 };
    explicit GlQuadBatch(GlStreamBuffers& stream);
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Corners in order around the quad; uv (u0, v0) at a, (u1, v1) at c.
    void Add(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uv0, Vector2 uv1, Color color, Mode mode,
             GLuint texture = 0);
    // A triangle with a uv per corner.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, Color color, Mode mode,
                     GLuint texture = 0);
    // Screen-space rectangle (pixels, origin bottom-left).
    void AddRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, Mode mode, GLuint texture = 0);
    bool empty() const { return verts_.empty(); }
    // Uploads and draws everything with the bound quad program, then clears.
    void Flush(GLuint fallbackTexture);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a, mode;
    };
    struct Run {
        GLuint texture;
        std::size_t first, count;
    };
    void BeginRun(GLuint texture);
    std::vector<Vertex> verts_;
    std::vector<Run> runs_;
    GlStreamBuffers& stream_;
    GLuint vao_ = 0;
};

}  // namespace engine
