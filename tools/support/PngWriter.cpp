/*
 * Encodes packed RGBA8 pictures as PNG through libpng's simplified API, either in memory or
 * straight to a file. writePng calls encodePng and treats its empty result as failure.
 */
#include "PngWriter.h"

#include <png.h>

#include <filesystem>
#include <fstream>

namespace tools {

std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    // rgba must hold at least width*height*4 bytes (16 for 2x2); extra bytes are ignored, and an
    // empty result means failure.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the encoded size. The second writes into a
    // buffer of that size, and size then holds the bytes written.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    const std::string bytes = encodePng(width, height, rgba);
    if (bytes.empty()) return false;
    const std::filesystem::path p(path);
    // With no error code passed, a failure to create the folder throws.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace tools
