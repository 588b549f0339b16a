#pragma once
// Texture images of a model: the colour file and its optional alpha file are
// read, decoded, combined, made power-of-two sized and handed to the renderer.
#include <cstdint>
#include <string>
#include <vector>

namespace mv1 {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
};

struct TextureRequest {
    std::string colourPath;  // full paths ("" none)
    std::string alphaPath;
    bool bump = false;
    float bumpScale = 1;
    bool reverse = false;
    int maxTextureSize = 16384;  // the device's largest texture side
};

struct TextureImages {
    std::vector<uint8_t> colourFile, alphaFile;
    Image pixels;  // colour with the alpha image's red as alpha
    bool hasAlpha = false;
    bool fallbackUsed = false;
};

// 0, or -1 with a log line; a missing colour image is replaced, not a failure.
int loadTextureImages(const TextureRequest& request, TextureImages& out);

// Reads a data file; on failure tries the bare file name.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);
// name.png -> name_a.png; stops at ".", ":" or "\" (not "/"), else appends "_a".
std::string alphaNameOf(const std::string& colourPath);

// Pieces of the image work, open for tests.
const std::vector<uint8_t>& fallbackImageFile();
int nextPowerOfTwo(int v);
void scaleImage(Image& image, int width, int height);  // bilinear
bool toPowerOfTwo(Image& image, int maxTextureSize);    // false: could not
void reverseImage(Image& image);                        // 180 degrees
bool heightToNormalMap(Image& image, float scale);      // false: a coloured image, unchanged
int alphaLevels(const Image& image);

}  // namespace mv1
