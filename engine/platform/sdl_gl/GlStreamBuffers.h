#pragma once
#include <cstddef>
#include <vector>

#include "engine/platform/sdl_gl/GlApi.h"

namespace engine {

// Vertex data rewritten every frame (instances, quads). Each upload of a frame gets its own
// buffer from a pool that is reused from the next frame on, grown but never shrunk: no upload
// waits for draws still reading an earlier one, and the driver does not reallocate every frame.
class GlStreamBuffers {
public:
    GlStreamBuffers() = default;
    ~GlStreamBuffers();
    GlStreamBuffers(const GlStreamBuffers&) = delete;
    GlStreamBuffers& operator=(const GlStreamBuffers&) = delete;

    // Starts a frame: every buffer is free again.
    void BeginFrame() { next_ = 0; }
    // Copies `bytes` into a free buffer and leaves it bound to GL_ARRAY_BUFFER.
    GLuint Upload(const void* data, std::size_t bytes);

private:
    struct Buffer {
        GLuint id = 0;
        std::size_t capacity = 0;
    };
    std::vector<Buffer> buffers_;
    std::size_t next_ = 0;
};

}  // namespace engine
