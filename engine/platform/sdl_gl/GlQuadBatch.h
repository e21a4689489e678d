#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/sdl_gl/GlApi.h"
#include "engine/platform/sdl_gl/GlProgram.h"
#include "engine/platform/sdl_gl/GlStreamBuffers.h"

namespace engine {

// For a letter's outline (GlQuadBatch::FontEdge): the letter's rectangle in the atlas (min u,
// min v, max u, max v), outside which it covers nothing, and the outline's width in uv.
struct GlQuadEdge {
    float box[4] = {0, 0, 0, 0};
    float step[2] = {0, 0};
};

// Collects textured, coloured quads (particles, 3D text, flares, UI) and draws them in one
// call per run of one texture and mode, each mode with its own shader build.
class GlQuadBatch {
public:
    // FontEdge: a letter's outline in one quad, its coverage taken at eight offsets (Edge).
    // TexturedSharp: Textured from the full-size image only, without blending in its smaller
    // copies (for an image drawn at more than half its size: a software rasteriser then saves a
    // second fetch on every pixel, and the picture is as sharp).
    enum Mode { Solid = 0, FontAlpha = 1, Textured = 2, SoftDisc = 3, FontEdge = 4, TexturedSharp = 5 };
    using Edge = GlQuadEdge;
    explicit GlQuadBatch(GlStreamBuffers& stream);
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Corners in order around the quad; uv (u0, v0) at a, (u1, v1) at c.
    void Add(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 uv0, Vector2 uv1, Color color, Mode mode,
             GLuint texture = 0, const Edge& edge = {});
    // A triangle with a uv per corner.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, Color color, Mode mode,
                     GLuint texture = 0);
    // Screen-space rectangle (pixels, origin bottom-left).
    void AddRect(Rect r, Vector2 uv0, Vector2 uv1, Color color, Mode mode, GLuint texture = 0, const Edge& edge = {});
    bool empty() const { return verts_.empty(); }
    // Uploads and draws everything through `mvp` in the order added, then clears. Leaves a quad
    // program bound.
    void Flush(const Matrix4x4& mvp, GLuint fallbackTexture);

private:
    struct Vertex {
        float x, y, z, u, v, r, g, b, a;
        Edge edge;
    };
    struct Run {
        GLuint texture;
        Mode mode;
        std::size_t first, count;
    };
    struct Program {
        GlProgram program;
        bool built = false;
        Matrix4x4 mvp;  // last set
        bool mvpSet = false;
    };
    void BeginRun(GLuint texture, Mode mode);
    // The build for `mode`, made on first use; invalid when the driver refused it.
    GlProgram& Use(Mode mode, const Matrix4x4& mvp);
    std::vector<Vertex> verts_;
    std::vector<Run> runs_;
    std::array<Program, 5> programs_;  // TexturedSharp draws with Textured's
    GlStreamBuffers& stream_;
    GLuint vao_ = 0, sharp_ = 0;
};

}  // namespace engine
