/*
 * Compiles and links a vertex and a fragment shader into one owned GL program; a failure is logged
 * and leaves id 0. Uniform locations are looked up once and kept. Values go to the program in use,
 * so Use has to come before Set.
 */
#include "engine/platform/sdl_gl/GlProgram.h"

#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
GLuint Compile(GLenum type, const char* src, const char* label) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError(std::string("GL: shader ") + label + " failed: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::GlProgram(const std::string& vs, const std::string& fs, const char* label) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs.c_str(), label), f = Compile(GL_FRAGMENT_SHADER, fs.c_str(), label);
    if (v && f) {
        id_ = glCreateProgram();
        glAttachShader(id_, v);
        glAttachShader(id_, f);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Debug::LogError(std::string("GL: program ") + label + " failed to link: " + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // GL keeps an attached shader until its program goes, so both can be given up here. This also
    // frees the one that compiled when the other failed.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

// The source is left with id 0, so its destructor does not delete the program this object now
// owns.
GlProgram::GlProgram(GlProgram&& o) noexcept : id_(std::exchange(o.id_, 0)), locs_(std::move(o.locs_)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    if (this != &o) {
        if (id_) glDeleteProgram(id_);
        id_ = std::exchange(o.id_, 0);
        locs_ = std::move(o.locs_);
    }
    return *this;
}

GLint GlProgram::Loc(const char* name) {
    auto it = locs_.find(name);
    if (it != locs_.end()) return it->second;
    // A name that is no active uniform gives -1; that is cached too, and GL ignores writes to it.
    GLint l = glGetUniformLocation(id_, name);
    locs_.emplace(name, l);
    return l;
}

}  // namespace engine
