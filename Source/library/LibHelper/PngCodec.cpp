#include "library/LibHelper/PngCodec.h"

#include <png.h>

namespace LibHelper::png {

namespace {
// Larger than any texture the GL implementations here accept.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxBytes = size_t{1} << 28;
}  // namespace

bool decode(const uint8_t* data, size_t size, Picture& out, std::string* error) {
    out = {};
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size < 8) return fail("not a PNG file");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return fail("image size out of range");
    }
    image.format = PNG_FORMAT_RGBA;
    const size_t bytes = PNG_IMAGE_SIZE(image);
    if (bytes > kMaxBytes) {
        png_image_free(&image);
        return fail("image too large");
    }
    std::vector<uint8_t> pixels(bytes);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        if (error) *error = why;
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

}  // namespace LibHelper::png
