#include "library/LibHelper/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace LibHelper::png {

namespace {

// Larger than any texture the GL implementations here accept.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxBytes = size_t{1} << 28;

// Whether a file of `size` bytes can hold a picture of that many pixels: deflate makes at
// most 1032 bytes of each byte, and a pixel takes at least one bit. A larger picture is
// refused before its memory is allocated and cleared.
bool canHold(size_t size, uint64_t width, uint64_t height) { return width * height <= uint64_t(size) * 8 * 1032; }

struct Source {
    const uint8_t* data;
    size_t size, at;
};

struct Failure {
    std::jmp_buf jump;
    char message[128];
};

void onError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "bad PNG data");
    std::longjmp(failure->jump, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep to, size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "file ends early");
    std::memcpy(to, source->data + source->at, count);
    source->at += count;
}

enum class Result { Done, Failed, Unusual };

// The plain case, 8 bits or fewer per sample and no colour-space chunk that asks for a
// conversion, read with the checksums left unchecked: the decoder stays bounded and the
// pixels are what the file says. Other files go to the simplified reader, which converts.
// Only plain data lives in this frame: an error jumps back into it.
Result readPlain(Source& source, const std::function<uint8_t*(int, int)>& place, Failure& failure) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    if (!png) return Result::Unusual;
    png_infop info = png_create_info_struct(png);
    // volatile: the failure handler below is reached by longjmp and must see the value set after setjmp.
    png_bytep* volatile rows = nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return Result::Unusual;
    }
    if (setjmp(failure.jump)) {
        delete[] rows;
        png_destroy_read_struct(&png, &info, nullptr);
        return Result::Failed;
    }
    png_set_read_fn(png, &source, readBytes);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // An sRGB chunk (which libpng also reports as gamma and chromaticities) asks for nothing.
    const bool sRGB = png_get_valid(png, info, PNG_INFO_sRGB) != 0;
    if (depth > 8 || png_get_valid(png, info, PNG_INFO_iCCP) ||
        (!sRGB && png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return Result::Unusual;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) png_error(png, "image size out of range");
    if (size_t(width) * height * 4 > kMaxBytes) png_error(png, "image too large");
    if (!canHold(source.size, width, height)) png_error(png, "image larger than its data can hold");
    const bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (transparent) png_set_tRNS_to_alpha(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparent) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");
    uint8_t* pixels = place(int(width), int(height));
    if (!pixels) png_error(png, "no memory for the image");
    rows = new png_bytep[height];
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + size_t(y) * width * 4;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    delete[] rows;
    rows = nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    return Result::Done;
}

bool readConverted(const uint8_t* data, size_t size, const std::function<uint8_t*(int, int)>& place,
                   std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return fail(image.message);
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return fail("image size out of range");
    }
    image.format = PNG_FORMAT_RGBA;
    if (PNG_IMAGE_SIZE(image) > kMaxBytes) {
        png_image_free(&image);
        return fail("image too large");
    }
    if (!canHold(size, image.width, image.height)) {
        png_image_free(&image);
        return fail("image larger than its data can hold");
    }
    uint8_t* pixels = place(int(image.width), int(image.height));
    if (!pixels) {
        png_image_free(&image);
        return fail("no memory for the image");
    }
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        if (error) *error = why;
        return false;
    }
    return true;
}

}  // namespace

bool decodeInto(const uint8_t* data, size_t size, const std::function<uint8_t*(int, int)>& place,
                std::string* error) {
    if (!data || size < 8) {
        if (error) *error = "not a PNG file";
        return false;
    }
    if (png_sig_cmp(data, 0, 8) == 0) {
        Source source{data, size, 0};
        Failure failure{};
        switch (readPlain(source, place, failure)) {
            case Result::Done: return true;
            case Result::Failed:
                if (error) *error = failure.message;
                return false;
            case Result::Unusual: break;
        }
    }
    return readConverted(data, size, place, error);
}

bool decode(const uint8_t* data, size_t size, Picture& out, std::string* error) {
    out = {};
    Picture picture;
    const bool ok = decodeInto(
        data, size,
        [&picture](int width, int height) {
            picture.width = width;
            picture.height = height;
            picture.rgba.resize(size_t(width) * size_t(height) * 4);
            return picture.rgba.data();
        },
        error);
    if (ok) out = std::move(picture);
    return ok;
}

}  // namespace LibHelper::png
