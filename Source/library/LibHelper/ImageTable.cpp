#include "library/LibHelper/ImageTable.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "Common/Log.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/FreshMemory.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/PixelBlocks.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/PngCodec.h"
#include "library/LibHelper/TextureUploader.h"

namespace LibHelper::images {

uint64_t g_viewChanges = 0;

namespace {

uint64_t g_generation = 1;  // bumped whenever the GL context goes
size_t g_textureBytes = 0;   // held by the live textures of this context

void viewsChanged() { ++g_viewChanges; }

// A bound texture of one level, sampled nearest, from tightly packed rows (or blank).
GLuint newTexture(GLint internalFormat, GLenum format, int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

// One pixel store, shared by the tiles cut from it.
struct Texture {
    GLuint id = 0, framebuffer = 0, depth = 0;
    int width = 0, height = 0;
    bool coverage = false;        // one byte a pixel, sampled as white with that alpha
    std::vector<uint8_t> pixels;  // waiting for upload; empty once on the GPU
    std::string path;             // the file it came from, for reloading
    uint64_t generation = 0;

    ~Texture() {
        if (generation != g_generation || !isLibraryStarted()) return;
        if (id) g_textureBytes -= bytes();
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (id) glDeleteTextures(1, &id);
    }

    size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * (coverage ? 1 : 4); }

    // Takes a texture made on an upload thread.
    void adopt(uploader::Uploaded& uploaded) {
        uploader::adopt(uploaded);
        id = uploaded.texture;
        uploaded.texture = 0;
        generation = g_generation;
        g_textureBytes += bytes();
        viewsChanged();
    }

    // Makes the GL texture from `from`, else from the waiting pixels (or blank).
    bool upload(const uint8_t* from = nullptr) {
        if (id) return true;
        if (!isLibraryStarted()) return false;
        if (!from && !pixels.empty()) from = pixels.data();
        memory::prepareDriverAllocation(bytes() + memory::kDriverSlack);
        id = newTexture(GL_RGBA8, GL_RGBA, width, height, from);
        generation = g_generation;
        g_textureBytes += bytes();
        viewsChanged();
        pixels.clear();
        pixels.shrink_to_fit();
        return true;
    }
};

struct Image {
    std::shared_ptr<Texture> texture;  // null while loading
    int x = 0, y = 0, w = 0, h = 0;
    std::shared_ptr<const std::vector<Rect>> parts;  // what holds anything, when drawing it alone pays
};

// Handles are numbered from kFirstHandle up and never reused, so a handle is an
// index: a lookup per drawn sprite is one bounds check.
constexpr int kFirstHandle = 0x10001;  // far from 0, -1 and 1 (the back screen)

struct Slot {
    Image image;
    bool live = false;
};

struct Table {
    std::vector<Slot> slots;  // slot i holds handle kFirstHandle + i
    int next = kFirstHandle;
};

Table& table() {
    static Table t;
    return t;
}

int newHandle() { return table().next++; }

Image* find(int handle) {
    auto& slots = table().slots;
    const int64_t i = int64_t(handle) - kFirstHandle;
    if (i < 0 || i >= int64_t(slots.size()) || !slots[size_t(i)].live) return nullptr;
    return &slots[size_t(i)].image;
}

// Makes the handle live with the image.
void put(int handle, Image image) {
    auto& slots = table().slots;
    const size_t i = size_t(handle - kFirstHandle);
    if (i >= slots.size()) slots.resize(i + 1);
    slots[i] = Slot{std::move(image), true};
    viewsChanged();
}

void erase(int handle) {
    if (Image* image = find(handle)) {
        *image = Image{};
        table().slots[size_t(handle - kFirstHandle)].live = false;
        viewsChanged();
    }
}

struct Tile {
    int x, y, w, h;
};

// A picture decoded on a worker, waiting for the main thread: its pixels, or the
// texture an upload thread made of them, and the parts of its tiles that hold anything.
struct Decoded {
    pixels::Block block;
    uploader::Uploaded uploaded;
    int width = 0, height = 0;
    bool ok = false;
    std::vector<std::shared_ptr<const std::vector<Rect>>> parts;  // by tile
};

// A whole image (a tile of size 0) takes the size the file turns out to have.
std::vector<Tile> resolvedTiles(const std::vector<Tile>& tiles, const Decoded& picture) {
    auto all = tiles;
    if (all.size() == 1 && all[0].w == 0) all[0] = {0, 0, picture.width, picture.height};
    return all;
}

// Runs on a worker: reads and decodes the file.
void decodeFile(const std::string& path, Decoded& out, const std::vector<Tile>& tiles = {}) {
    std::vector<uint8_t> bytes;
    std::string why;
    out.ok = datafiles::read(resourcePath(path), bytes) &&
             png::decodeInto(
                 bytes.data(), bytes.size(),
                 [&out](int width, int height) -> uint8_t* {
                     out.width = width;
                     out.height = height;
                     return out.block.acquire(size_t(width) * size_t(height) * 4) ? out.block.data() : nullptr;
                 },
                 &why);
    if (out.ok)
        for (const Tile& t : resolvedTiles(tiles, out)) {
            const bool inside = t.x >= 0 && t.y >= 0 && t.w > 0 && t.h > 0 && t.x + t.w <= out.width &&
                                t.y + t.h <= out.height;
            out.parts.push_back(inside ? findParts(out.block.data(), out.width, t.x, t.y, t.w, t.h) : nullptr);
        }
    if (out.ok && async::onWorker() && uploader::upload(out.width, out.height, out.block.data(), out.uploaded))
        out.block.release();
    if (!out.ok) {
        out.block.release();
        // A broken archive is reported once, and its failed loads summed up by the resources.
        if (!(why.empty() && datafiles::archiveBroken()))
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "image %s: %s", path.c_str(),
                          why.empty() ? "cannot read" : why.c_str());
    }
}

// Main thread: hands the decoded picture to the handles still waiting for it and
// uploads it; the decoded pixels go.
void finishLoad(const std::vector<int>& handles, const std::vector<Tile>& tiles, const std::string& path,
                Decoded& picture) {
    bool ok = picture.ok;
    for (const Tile& t : tiles)
        if (ok &&
            (t.w <= 0 || t.h <= 0 || t.x < 0 || t.y < 0 || t.x + t.w > picture.width || t.y + t.h > picture.height)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "image %s: tiles outside the picture",
                          path.c_str());
            ok = false;
        }
    if (!ok) {
        for (int h : handles) erase(h);
        picture.block.release();
        uploader::discard(picture.uploaded);
        return;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = picture.width;
    texture->height = picture.height;
    texture->path = path;
    for (size_t i = 0; i < handles.size(); ++i) {
        Image* image = find(handles[i]);
        if (!image) continue;  // deleted while loading
        *image = Image{texture, tiles[i].x, tiles[i].y, tiles[i].w, tiles[i].h,
                       i < picture.parts.size() ? picture.parts[i] : nullptr};
    }
    viewsChanged();
    if (picture.uploaded.texture)
        texture->adopt(picture.uploaded);
    else if (isLibraryStarted())
        texture->upload(picture.block.data());
    else
        texture->pixels.assign(picture.block.data(), picture.block.data() + picture.block.size());
    picture.block.release();
}

std::vector<int> startLoad(const std::string& path, std::vector<Tile> tiles) {
    std::vector<int> handles;
    for (size_t i = 0; i < tiles.size(); ++i) {
        handles.push_back(newHandle());
        put(handles.back(), Image{});
    }
    auto picture = std::make_shared<Decoded>();
    async::submit([path, tiles, picture] { decodeFile(path, *picture, tiles); },
                  [handles, tiles, path, picture] {
                      finishLoad(handles, resolvedTiles(tiles, *picture), path, *picture);
                  });
    // Without asynchronous loading the job is done by now.
    for (int& h : handles)
        if (!find(h)) h = -1;
    return handles;
}


// Clears a texture to transparent through a framebuffer of its own.
void clearTexture(GLuint id) {
    gfx::finish();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

// A one-byte texture whose texels sample as (1, 1, 1, coverage), from `pixels`
// (rows top to bottom, tightly packed).
GLuint newCoverageTexture(int width, int height, const uint8_t* pixels) {
    const GLuint id = newTexture(GL_R8, GL_RED, width, height, pixels);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    return id;
}

}  // namespace

int create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    if (isLibraryStarted()) {
        // Cleared on the GL side: no blank copy of the picture is made on the CPU.
        texture->upload();
        clearTexture(texture->id);
    } else {
        texture->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    }
    const int handle = newHandle();
    put(handle, Image{texture, 0, 0, width, height, nullptr});
    return handle;
}

int createCoverage(int width, int height, const uint8_t* pixels) {
    if (!isLibraryStarted() || !pixels || width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->coverage = true;
    texture->id = newCoverageTexture(width, height, pixels);
    texture->generation = g_generation;
    g_textureBytes += texture->bytes();
    const int handle = newHandle();
    put(handle, Image{texture, 0, 0, width, height, nullptr});
    return handle;
}

bool updateCoverage(int handle, int x, int y, int w, int h, const uint8_t* coverage, int stride) {
    Image* image = find(handle);
    if (!image || !image->texture || !image->texture->coverage || !image->texture->id || !coverage || w <= 0 ||
        h <= 0 || stride < w || x < 0 || y < 0 || x + w > image->w || y + h > image->h)
        return false;
    glBindTexture(GL_TEXTURE_2D, image->texture->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, 0, image->x + x, image->y + y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return true;
}

bool remakeCoverage(int handle, int width, int height, const uint8_t* pixels) {
    Image* image = find(handle);
    if (!image || !image->texture || !image->texture->coverage || !image->texture->id || !pixels ||
        image->x != 0 || image->y != 0)
        return false;
    Texture& t = *image->texture;
    if (width < t.width || height < t.height || width > 16384 || height > 16384) return false;
    // A new texture, so nothing waits for the drawing already sent from the old one
    // (a software driver would before writing it); the old goes once that is done.
    const GLuint made = newCoverageTexture(width, height, pixels);
    gfx::retexture(t.id, made, float(t.width) / float(width), float(t.height) / float(height));
    glDeleteTextures(1, &t.id);
    g_textureBytes -= t.bytes();
    t.id = made;
    t.width = image->w = width;
    t.height = image->h = height;
    g_textureBytes += t.bytes();
    viewsChanged();
    return true;
}

std::vector<int> createRow(int width, int height, int count) {
    if (count <= 0 || width <= 0 || width > 16384 / count) return std::vector<int>(std::max(count, 0), -1);
    const int whole = create(width * count, height);
    std::vector<int> handles(static_cast<size_t>(count), -1);
    Image* image = find(whole);
    if (!image) return handles;
    const std::shared_ptr<Texture> texture = image->texture;
    destroy(whole);
    for (int i = 0; i < count; ++i) {
        handles[static_cast<size_t>(i)] = newHandle();
        put(handles[static_cast<size_t>(i)], Image{texture, i * width, 0, width, height, nullptr});
    }
    return handles;
}

bool update(int handle, int x, int y, int w, int h, const uint8_t* rgba, bool flushFirst) {
    Image* image = find(handle);
    if (!image || !image->texture || !rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > image->w ||
        y + h > image->h)
        return false;
    Texture& t = *image->texture;
    const int tx = image->x + x, ty = image->y + y;
    if (image->parts) {  // new pixels may lie outside the parts
        image->parts.reset();
        viewsChanged();
    }
    if (!t.id && !t.pixels.empty()) {
        for (int row = 0; row < h; ++row)
            std::memcpy(&t.pixels[(static_cast<size_t>(ty + row) * t.width + tx) * 4],
                        rgba + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
        return true;
    }
    if (!t.upload()) return false;
    if (flushFirst) gfx::finish();  // quads queued before this call still see the old pixels
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return true;
}

bool view(int handle, View& out) {
    Image* image = find(handle);
    if (!image || !image->texture || !image->texture->upload()) return false;
    const Texture& t = *image->texture;
    out = {t.id, t.width, t.height, image->x, image->y, image->w, image->h, image->parts.get()};
    return true;
}

namespace {

// Whether a pixel of the row from `first` to `last` (both included) has any alpha; eight
// pixels a step, read as 64-bit words.
bool anyAlpha(const uint8_t* line, int first, int last) {
    static const uint64_t alphaBytes = [] {
        const uint8_t pixels[8] = {0, 0, 0, 0xff, 0, 0, 0, 0xff};
        uint64_t mask = 0;
        std::memcpy(&mask, pixels, sizeof mask);
        return mask;
    }();
    const uint8_t* p = line + size_t(first) * 4;
    size_t left = size_t(last - first + 1);
    for (; left >= 8; left -= 8, p += 32) {
        uint64_t words[4];
        std::memcpy(words, p, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & alphaBytes) return true;
    }
    for (; left > 0; --left, p += 4)
        if (p[3] != 0) return true;
    return false;
}

}  // namespace

std::shared_ptr<const std::vector<Rect>> findParts(const uint8_t* rgba, int stride, int x, int y, int w, int h,
                                                   int cell) {
    constexpr int kSmallest = 128;  // smaller pictures cost little to fill whole
    if (w < kSmallest || h < kSmallest || cell <= 0) return nullptr;
    const int across = (w + cell - 1) / cell, down = (h + cell - 1) / cell;
    // By row, the cells whose columns, widened by a pixel, hold alpha in that row.
    std::vector<uint8_t> inked(size_t(h) * size_t(across), 0);
    for (int row = 0; row < h; ++row) {
        const uint8_t* line = rgba + (size_t(y + row) * size_t(stride) + size_t(x)) * 4;
        for (int c = 0; c < across; ++c)
            inked[size_t(row) * size_t(across) + size_t(c)] =
                anyAlpha(line, std::max(0, c * cell - 1), std::min(w - 1, (c + 1) * cell)) ? 1 : 0;
    }
    std::vector<uint8_t> needed(size_t(down) * size_t(across), 0);
    for (int row = 0; row < h; ++row)
        for (int c = 0; c < across; ++c) {
            if (!inked[size_t(row) * size_t(across) + size_t(c)]) continue;
            const int first = std::max(0, row - 1) / cell, last = std::min(h - 1, row + 1) / cell;
            for (int r = first; r <= last; ++r) needed[size_t(r) * size_t(across) + size_t(c)] = 1;
        }
    // Runs of needed cells along each row of cells; a run under one of the same span joins it.
    std::vector<Rect> rects;
    std::vector<int> open;  // rects that end at the current row of cells
    long long area = 0;
    for (int r = 0; r < down; ++r) {
        std::vector<int> next;
        const int top = r * cell, bottom = std::min(h, top + cell);
        for (int c = 0; c < across;) {
            if (!needed[size_t(r) * size_t(across) + size_t(c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < across && needed[size_t(r) * size_t(across) + size_t(c)]) ++c;
            const int left = start * cell, right = std::min(w, c * cell);
            area += (long long)(right - left) * (bottom - top);
            auto above = std::find_if(open.begin(), open.end(), [&](int i) {
                return rects[size_t(i)].x == left && rects[size_t(i)].w == right - left;
            });
            if (above != open.end()) {
                rects[size_t(*above)].h += bottom - top;
                next.push_back(*above);
            } else {
                rects.push_back({left, top, right - left, bottom - top});
                next.push_back(int(rects.size()) - 1);
            }
        }
        open.swap(next);
    }
    if (area * 10 >= (long long)w * h * 9) return nullptr;  // leaves out under a tenth: the whole is as cheap
    return std::make_shared<const std::vector<Rect>>(std::move(rects));
}

bool exists(int handle) { return find(handle) != nullptr; }

bool isLoading(int handle) {
    Image* image = find(handle);
    return image && !image->texture;
}

bool readPixels(int handle, std::vector<uint8_t>& rgba) {
    Image* image = find(handle);
    if (!image || !image->texture || image->w <= 0 || image->h <= 0) return false;
    const Texture& t = *image->texture;
    const size_t rowBytes = static_cast<size_t>(image->w) * 4;
    rgba.resize(rowBytes * static_cast<size_t>(image->h));
    auto copyRows = [&](const uint8_t* all) {
        for (int row = 0; row < image->h; ++row)
            std::memcpy(&rgba[row * rowBytes], all + (static_cast<size_t>(image->y + row) * t.width + image->x) * 4,
                        rowBytes);
    };
    if (!t.id) {
        if (t.pixels.empty()) return false;
        copyRows(t.pixels.data());
        return true;
    }
    // A target may have quads queued for it.
    gfx::flush();
    std::vector<uint8_t> all(t.bytes());
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    copyRows(all.data());
    return true;
}

bool size(int handle, int& w, int& h) {
    if (isLoading(handle)) async::drain();  // a size is only known once the file is read
    Image* image = find(handle);
    if (!image || !image->texture) return false;
    w = image->w;
    h = image->h;
    return true;
}

int load(const std::string& path) { return startLoad(path, {Tile{0, 0, 0, 0}})[0]; }

std::vector<int> loadTiles(const std::string& path, int count, int across, int down, int w, int h) {
    if (count <= 0 || across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > across * down)
        return std::vector<int>(static_cast<size_t>(count > 0 ? count : 0), -1);
    std::vector<Tile> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back({(i % across) * w, (i / across) * h, w, h});
    return startLoad(path, std::move(tiles));
}

int createTarget(int width, int height) {
    if (!isLibraryStarted() || width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->upload();
    glBindTexture(GL_TEXTURE_2D, texture->id);
    glGenRenderbuffers(1, &texture->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, texture->depth);
    memory::prepareDriverAllocation(texture->bytes() + memory::kDriverSlack);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &texture->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, texture->depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    gfx::finish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return -1;
    const int handle = newHandle();
    put(handle, Image{texture, 0, 0, width, height, nullptr});
    return handle;
}

bool target(int handle, unsigned& framebuffer, int& width, int& height) {
    Image* image = find(handle);
    if (!image || !image->texture || !image->texture->framebuffer) return false;
    framebuffer = image->texture->framebuffer;
    width = image->texture->width;
    height = image->texture->height;
    return true;
}

void destroy(int handle) {
    Image* image = find(handle);
    if (!image) return;
    gfx::finish();
    if (image->texture && image->texture->framebuffer &&
        image->texture->framebuffer == gfx::targetFramebuffer())
        gfx::setTarget(0, platform::kBackWidth, platform::kBackHeight);
    erase(handle);
}

void destroyAll() {
    gfx::finish();
    if (gfx::targetFramebuffer()) gfx::setTarget(0, platform::kBackWidth, platform::kBackHeight);
    table().slots.clear();
    viewsChanged();
}

void reloadAll() {
    gfx::finish();
    std::unordered_map<Texture*, bool> done;
    for (Slot& slot : table().slots) {
        Texture* t = slot.live ? slot.image.texture.get() : nullptr;
        if (!t || t->path.empty() || done[t]) continue;
        done[t] = true;
        Decoded picture;
        decodeFile(t->path, picture);
        if (!picture.ok || picture.width != t->width || picture.height != t->height) continue;
        if (t->id) {
            glBindTexture(GL_TEXTURE_2D, t->id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE,
                            picture.block.data());
        } else {
            t->pixels.assign(picture.block.data(), picture.block.data() + picture.block.size());
        }
    }
}

size_t textureBytes() { return g_textureBytes; }

void release() {
    table().slots.clear();
    g_textureBytes = 0;
    viewsChanged();
    ++g_generation;
}

}  // namespace LibHelper::images
