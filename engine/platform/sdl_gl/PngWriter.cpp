/*
 * Checks the pixels, then writes them row by row through libpng; once the file is open, success
 * and failure share the clean-up at the end.
 */
#include "engine/platform/sdl_gl/PngWriter.h"

#include <png.h>

#include <cstdio>

#include "engine/core/Debug.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              bool bottomUp) {
    // The cast makes the whole product a size_t, so large dimensions do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        Debug::LogError("PNG: no pixels to write to " + path);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Debug::LogError("PNG: cannot open " + path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // libpng reports an error by jumping back here with a nonzero value, which leads to the else
    // branch.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            // Bottom-up with height 3, the rows go out as 2, 1, 0.
            int row = bottomUp ? height - 1 - y : y;
            png_write_row(png, rgba.data() + static_cast<std::size_t>(row) * width * 4);
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Buffered data may only reach the disk now, so a failed close counts as a failed write.
    bool closed = std::fclose(f) == 0;
    if (!ok || !closed) Debug::LogError("PNG: writing " + path + " failed");
    return ok && closed;
}

}  // namespace engine
