/*
 * Reads a texture's colour file and its optional alpha file through the host and decodes them with
 * the host's PNG decoder. The pixels then go through a fixed pipeline into one RGBA image:
 * optional height-to-normal conversion, resizing toward powers of two, optional 180 degree turn,
 * and alpha taken from the alpha image. loadTextureImages drives the helpers in that order.
 * Unreadable files are replaced with the built-in image, while a failed decode or resize logs and
 * resets the result.
 */
#include "Model/ModelTextures.h"

#include <algorithm>
#include <cmath>

#include "Common/Log.h"
#include "Model/ModelHost.h"

namespace mv1 {

// A single static copy, handed out whenever a colour file, or an alpha file named in the request,
// cannot be read.
const std::vector<uint8_t>& fallbackImageFile() {
    // 8 x 8 opaque white PNG.
    static const std::vector<uint8_t> file = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4, 0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00,
        0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0x4f, 0x00, 0x30, 0x8c, 0x0c, 0x05, 0x00, 0x84, 0xb5,
        0xff, 0x01, 0xcd, 0x39, 0x65, 0xc7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    return file;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    // Paths written on other systems may use "\" between folders.
    std::string p = path;
    // Backslashes become '/' before reading, so the bare-name retry below also finds names after a
    // backslash.
    std::replace(p.begin(), p.end(), '\\', '/');
    if (MV1HostReadFile(p, out)) return true;
    const auto slash = p.find_last_of('/');
    if (slash == std::string::npos) return false;
    // Retry by bare name: "models/tex/wood.png" is tried again as "wood.png".
    return MV1HostReadFile(p.substr(slash + 1), out);
}

std::string alphaNameOf(const std::string& colour) {
    // Scans from the end. "tex/wood.png" gives "tex/wood_a.png", while "dir.v\file" stops at '\'
    // and gives "dir.v\file_a".
    for (size_t i = colour.size(); i-- > 0;) {
        const char c = colour[i];
        if (c == '.') return colour.substr(0, i) + "_a" + colour.substr(i);
        if (c == ':' || c == '\\') break;
    }
    return colour + "_a";
}

// Smallest power of two not below v, capped at 2^30. 300 gives 512, and any v of 1 or less gives
// 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

void scaleImage(Image& img, int w, int h) {
    if (w == img.width && h == img.height) return;
    Image out;
    out.width = w;
    out.height = h;
    out.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Maps pixel centres: when shrinking 4 pixels to 2, output x 0 samples 0.5 * 4 / 2 + 0.5 -
        // 0.5 = 0.5, which blends source pixels 0 and 1 equally. Clamping keeps edge samples
        // inside the source.
        const float sy =
            std::clamp((float(y) + 0.5f) * float(img.height) / float(h) - 0.5f, 0.0f, float(img.height - 1));
        const int y0 = int(sy), y1 = std::min(y0 + 1, img.height - 1);
        const float fy = sy - float(y0);
        for (int x = 0; x < w; ++x) {
            const float sx =
                std::clamp((float(x) + 0.5f) * float(img.width) / float(w) - 0.5f, 0.0f, float(img.width - 1));
            const int x0 = int(sx), x1 = std::min(x0 + 1, img.width - 1);
            const float fx = sx - float(x0);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int xx, int yy) { return float(img.rgba[(size_t(yy) * img.width + xx) * 4 + c]); };
                const float v = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                                (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
                // Rounds to the nearest value, so a 127.5 blend is stored as 128.
                out.rgba[(size_t(y) * w + x) * 4 + c] = uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f)));
            }
        }
    }
    img = std::move(out);
}

bool toPowerOfTwo(Image& img, int maxTextureSize) {
    if (img.width <= 0 || img.height <= 0) return false;
    // Sides are limited to half the device maximum: with 16384 a 300 x 200 image becomes 512 x
    // 256, and no side goes past 8192.
    const int limit = std::max(1, maxTextureSize / 2);
    const int w = std::min(limit, nextPowerOfTwo(img.width)), h = std::min(limit, nextPowerOfTwo(img.height));
    if (w != img.width || h != img.height) {
        if (nextPowerOfTwo(img.width) == img.width && nextPowerOfTwo(img.height) == img.height) return true;
        scaleImage(img, w, h);
    }
    return true;
}

void reverseImage(Image& img) {
    // Swapping pixel i with pixel n - 1 - i turns the image 180 degrees; for an odd count the
    // middle pixel stays.
    const size_t n = size_t(img.width) * img.height;
    for (size_t i = 0; i < n / 2; ++i)
        std::swap_ranges(img.rgba.begin() + i * 4, img.rgba.begin() + i * 4 + 4, img.rgba.begin() + (n - 1 - i) * 4);
}

bool heightToNormalMap(Image& img, float scale) {
    // Red is the height, and neighbours to the right and below wrap around the edges. A larger
    // scale gives flatter normals: a flat area gives (0, 0, 1), stored as 127, 127, 255 with alpha
    // 0.
    const float s = std::max(scale, 1e-6f);
    Image out = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
            // The check happens pixel by pixel on the source. Returning here discards out, so img
            // is left as it was.
            if (p[0] != p[1] || p[0] != p[2]) return false;  // a coloured picture is no height map
            const float h = p[0];
            const float hx = img.rgba[(size_t(y) * img.width + (x + 1) % img.width) * 4];
            const float hy = img.rgba[(size_t((y + 1) % img.height) * img.width + x) * 4];
            const float u = (hx - h) / 255.0f, v = (hy - h) / 255.0f;
            float n[3] = {-u * s, -v * s, s * s};
            const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            uint8_t* q = &out.rgba[(size_t(y) * img.width + x) * 4];
            for (int k = 0; k < 3; ++k) q[k] = uint8_t(std::clamp((n[k] / len + 1.0f) * 127.5f, 0.0f, 255.0f));
            q[3] = 0;
        }
    img = std::move(out);
    return true;
}

// Counts the distinct alpha values; more than one means the colour image carries real
// transparency.
int alphaLevels(const Image& img) {
    bool seen[256] = {};
    int levels = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (!seen[img.rgba[i]]) seen[img.rgba[i]] = true, ++levels;
    return levels;
}

int loadTextureImages(const TextureRequest& req, TextureImages& out) {
    out = TextureImages{};
    if (!req.colourPath.empty()) {
        bool ok = readWholeFile(req.colourPath, out.colourFile);
        std::string lower = req.colourPath;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // A missing ".bmp" colour file is retried with the same name ending in ".bin".
        if (!ok && lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0)
            ok = readWholeFile(req.colourPath.substr(0, req.colourPath.size() - 3) + "bin", out.colourFile);
        if (!ok) {
            out.colourFile = fallbackImageFile();
            out.fallbackUsed = true;
        }
    }
    if (!req.alphaPath.empty()) {
        // An alpha file named in the request that cannot be read is logged and replaced with the
        // fallback image.
        if (!readWholeFile(req.alphaPath, out.alphaFile)) {
            kwlog::write(kwlog::Level::Error, kwlog::Area::Model,
                         "Load Texture Error : Alpha Channel Image : Read Error : " + req.alphaPath);
            out.alphaFile = fallbackImageFile();
        }
    } else if (!req.colourPath.empty()) {
        // An alpha file derived from the colour name is optional, so its absence just leaves no
        // alpha image.
        if (!readWholeFile(alphaNameOf(req.colourPath), out.alphaFile)) out.alphaFile.clear();
    }
    if (out.colourFile.empty() && out.alphaFile.empty()) {
        // Neither image is named: nothing to derive from, so the texture is plain white.
        out.colourFile = fallbackImageFile();
        out.fallbackUsed = true;
    }

    // Any failing step logs and clears out, so a caller never sees a half-filled result.
    auto failWith = [&](const char* step) {
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model, std::string("MV1CreateTextureColorBaseImage : ") + step);
        kwlog::write(kwlog::Level::Error, kwlog::Area::Model,
                     "Load Texture Error : テクスチャ用の BASEIMAGE の作成に失敗しました");
        out = TextureImages{};
        return -1;
    };
    // Fails when the host has no PNG decoder.
    auto decode = [](const std::vector<uint8_t>& file, Image& image) {
        const auto png = MV1Host().decodePng;
        return png && png(file.data(), file.size(), image.width, image.height, image.rgba);
    };
    Image colour, alpha;
    if (!out.colourFile.empty() && !decode(out.colourFile, colour)) return failWith("Error 1");
    const bool haveAlpha = !out.alphaFile.empty();
    if (haveAlpha && !decode(out.alphaFile, alpha)) return failWith("Error 2");
    if (req.bump && !out.colourFile.empty()) heightToNormalMap(colour, req.bumpScale);
    if (!out.colourFile.empty()) {
        if (!toPowerOfTwo(colour, req.maxTextureSize)) return failWith("Error 5");
        if (req.reverse) reverseImage(colour);
    }
    if (haveAlpha) {
        if (!toPowerOfTwo(alpha, req.maxTextureSize)) return failWith("Error 6");
        if (req.reverse) reverseImage(alpha);
        // With only an alpha image, the colour becomes opaque white at the alpha image's size.
        if (out.colourFile.empty()) {
            colour = {alpha.width, alpha.height, std::vector<uint8_t>(alpha.rgba.size(), 0xFF)};
        } else {
            // The smaller image is scaled up to the larger one's size, so both buffers line up
            // pixel for pixel.
            if (alpha.width < colour.width || alpha.height < colour.height) scaleImage(alpha, colour.width, colour.height);
            else scaleImage(colour, alpha.width, alpha.height);
        }
        // Index i is each pixel's red byte, so the alpha image's red channel becomes the colour's
        // alpha.
        for (size_t i = 0; i < colour.rgba.size(); i += 4) colour.rgba[i + 3] = alpha.rgba[i];
        out.hasAlpha = true;
    } else {
        out.hasAlpha = alphaLevels(colour) > 1;
    }
    out.pixels = std::move(colour);
    return 0;
}

}  // namespace mv1
