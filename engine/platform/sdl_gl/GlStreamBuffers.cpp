/*
 * Hands out pooled buffers in order of upload; next_ counts those taken since BeginFrame, and a
 * new one is made when all are taken.
 */
#include "engine/platform/sdl_gl/GlStreamBuffers.h"

#include <algorithm>

namespace engine {

GlStreamBuffers::~GlStreamBuffers() {
    for (Buffer& b : buffers_) glDeleteBuffers(1, &b.id);
}

GLuint GlStreamBuffers::Upload(const void* data, std::size_t bytes) {
    if (next_ == buffers_.size()) {
        Buffer b;
        glGenBuffers(1, &b.id);
        buffers_.push_back(b);
    }
    Buffer& b = buffers_[next_++];
    glBindBuffer(GL_ARRAY_BUFFER, b.id);
    if (bytes > b.capacity) {
        // At least doubles: 1200 bytes into a capacity of 1000 makes it 2000.
        b.capacity = std::max(bytes, b.capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    return b.id;
}

}  // namespace engine
