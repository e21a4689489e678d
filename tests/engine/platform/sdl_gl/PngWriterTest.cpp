#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "engine/platform/sdl_gl/PngWriter.h"

using namespace engine;

namespace {
// Reads an RGBA PNG back, top row first.
bool ReadPng(const std::string& path, int& w, int& h, std::vector<std::uint8_t>& px) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    w = static_cast<int>(img.width), h = static_cast<int>(img.height);
    px.resize(PNG_IMAGE_SIZE(img));
    return png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
}
}  // namespace

TEST(PngWriter, WritesRowsFlippedFromGlOrder) {
    std::string path = testing::TempDir() + "/lanesplit_png_test.png";
    // 2 × 2, bottom row (as GL reads first) red, top row blue.
    std::vector<std::uint8_t> gl = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    ASSERT_TRUE(WritePng(path, 2, 2, gl, true));
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(ReadPng(path, w, h, px));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px[2], 255);   // top-left is blue
    EXPECT_EQ(px[7], 128);   // alpha kept
    EXPECT_EQ(px[8], 255);   // bottom-left is red
    std::remove(path.c_str());
}

TEST(PngWriter, RefusesBadInputAndUnwritablePaths) {
    std::vector<std::uint8_t> px(16, 0);
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 2, 2, px, false));
    EXPECT_FALSE(WritePng(testing::TempDir() + "/short.png", 4, 4, px, false));  // too few pixels
    EXPECT_FALSE(WritePng(testing::TempDir() + "/zero.png", 0, 2, px, false));
}
