#include "library/LibHelper/ImageTable.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "Common/Log.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"
#include "library/LibHelper/PngCodec.h"

namespace LibHelper::images {

namespace {

uint64_t g_generation = 1;  // bumped whenever the GL context goes

// One pixel store, shared by the tiles cut from it.
struct Texture {
    GLuint id = 0, framebuffer = 0, depth = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // waiting for upload; empty once on the GPU
    std::string path;             // the file it came from, for reloading
    uint64_t generation = 0;

    ~Texture() {
        if (generation != g_generation || !isLibraryStarted()) return;
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
        if (id) glDeleteTextures(1, &id);
    }

    bool upload() {
        if (id) return true;
        if (!isLibraryStarted()) return false;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        generation = g_generation;
        pixels.clear();
        pixels.shrink_to_fit();
        return true;
    }
};

struct Image {
    std::shared_ptr<Texture> texture;  // null while loading
    int x = 0, y = 0, w = 0, h = 0;
};

struct Table {
    std::unordered_map<int, Image> images;
    // Far from the small numbers the wrappers give meaning to (0, -1, 1 = back screen).
    int next = 0x10001;
};

Table& table() {
    static Table t;
    return t;
}

int newHandle() { return table().next++; }

struct Tile {
    int x, y, w, h;
};

// Runs on a worker: reads and decodes the file.
void decodeFile(const std::string& path, png::Picture& picture, bool& ok) {
    std::vector<uint8_t> bytes;
    std::string why;
    ok = datafiles::read(resourcePath(path), bytes) && png::decode(bytes.data(), bytes.size(), picture, &why);
    if (!ok)
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "image %s: %s", path.c_str(),
                      why.empty() ? "cannot read" : why.c_str());
}

// Main thread: hands the decoded picture to the handles still waiting for it.
void finishLoad(const std::vector<int>& handles, const std::vector<Tile>& tiles, const std::string& path,
                png::Picture& picture, bool ok) {
    for (const Tile& t : tiles)
        if (ok &&
            (t.w <= 0 || t.h <= 0 || t.x < 0 || t.y < 0 || t.x + t.w > picture.width || t.y + t.h > picture.height)) {
            kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "image %s: tiles outside the picture",
                          path.c_str());
            ok = false;
        }
    auto& images = table().images;
    if (!ok) {
        for (int h : handles) images.erase(h);
        return;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = picture.width;
    texture->height = picture.height;
    texture->pixels = std::move(picture.rgba);
    texture->path = path;
    for (size_t i = 0; i < handles.size(); ++i) {
        auto it = images.find(handles[i]);
        if (it == images.end()) continue;  // deleted while loading
        it->second = Image{texture, tiles[i].x, tiles[i].y, tiles[i].w, tiles[i].h};
    }
    if (isLibraryStarted()) texture->upload();
}

std::vector<int> startLoad(const std::string& path, std::vector<Tile> tiles) {
    std::vector<int> handles;
    for (size_t i = 0; i < tiles.size(); ++i) {
        handles.push_back(newHandle());
        table().images[handles.back()] = Image{};
    }
    auto picture = std::make_shared<png::Picture>();
    auto ok = std::make_shared<bool>(false);
    async::submit([path, picture, ok] { decodeFile(path, *picture, *ok); },
                  [handles, tiles, path, picture, ok] {
                      // A whole image takes the size the file turns out to have.
                      auto all = tiles;
                      if (all.size() == 1 && all[0].w == 0) all[0] = {0, 0, picture->width, picture->height};
                      finishLoad(handles, all, path, *picture, *ok);
                  });
    // Without asynchronous loading the job is done by now.
    for (int& h : handles)
        if (!table().images.count(h)) h = -1;
    return handles;
}

Image* find(int handle) {
    auto& images = table().images;
    auto it = images.find(handle);
    return it == images.end() ? nullptr : &it->second;
}

}  // namespace

int create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return -1;
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    texture->upload();
    const int handle = newHandle();
    table().images[handle] = Image{texture, 0, 0, width, height};
    return handle;
}

bool update(int handle, int x, int y, int w, int h, const uint8_t* rgba) {
    Image* image = find(handle);
    if (!image || !image->texture || !rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > image->w ||
        y + h > image->h)
        return false;
    Texture& t = *image->texture;
    const int tx = image->x + x, ty = image->y + y;
    if (!t.id && !t.pixels.empty()) {
        for (int row = 0; row < h; ++row)
            std::memcpy(&t.pixels[(static_cast<size_t>(ty + row) * t.width + tx) * 4],
                        rgba + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
        return true;
    }
    if (!t.upload()) return false;
    gfx::flush();  // quads queued before this call still see the old pixels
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
    out = {t.id, t.width, t.height, image->x, image->y, image->w, image->h};
    return true;
}

bool exists(int handle) { return find(handle) != nullptr; }

bool isLoading(int handle) {
    Image* image = find(handle);
    return image && !image->texture;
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
    gfx::flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) return -1;
    const int handle = newHandle();
    table().images[handle] = Image{texture, 0, 0, width, height};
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
    gfx::flush();
    if (image->texture && image->texture->framebuffer &&
        image->texture->framebuffer == gfx::targetFramebuffer())
        gfx::setTarget(0, platform::kBackWidth, platform::kBackHeight);
    table().images.erase(handle);
}

void destroyAll() {
    gfx::flush();
    if (gfx::targetFramebuffer()) gfx::setTarget(0, platform::kBackWidth, platform::kBackHeight);
    table().images.clear();
}

void reloadAll() {
    gfx::flush();
    std::unordered_map<Texture*, bool> done;
    for (auto& [handle, image] : table().images) {
        Texture* t = image.texture.get();
        if (!t || t->path.empty() || done[t]) continue;
        done[t] = true;
        png::Picture picture;
        bool ok = false;
        decodeFile(t->path, picture, ok);
        if (!ok || picture.width != t->width || picture.height != t->height) continue;
        if (t->id) {
            glBindTexture(GL_TEXTURE_2D, t->id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE,
                            picture.rgba.data());
        } else {
            t->pixels = std::move(picture.rgba);
        }
    }
}

void release() {
    table().images.clear();
    ++g_generation;
}

}  // namespace LibHelper::images
