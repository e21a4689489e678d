#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/platform/sdl_gl/GlApi.h"

namespace engine {

// A linked shader program with cached uniform locations. A failed compile logs the driver's
// message and leaves the program invalid (draws with it are skipped).
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const std::string& vertexSrc, const std::string& fragmentSrc, const char* label);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& o) noexcept;
    GlProgram& operator=(GlProgram&& o) noexcept;

    bool valid() const { return id_ != 0; }
    void Use() const { glUseProgram(id_); }
    GLint Loc(const char* name);
    void Set(const char* name, float v) { glUniform1f(Loc(name), v); }
    void Set(const char* name, int v) { glUniform1i(Loc(name), v); }
    void Set(const char* name, Vector3 v) { glUniform3f(Loc(name), v.x, v.y, v.z); }
    void Set(const char* name, Color c) { glUniform4f(Loc(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Matrix4x4& m) { glUniformMatrix4fv(Loc(name), 1, GL_FALSE, m.m); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locs_;
};

}  // namespace engine
