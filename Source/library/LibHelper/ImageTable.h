#pragma once
// The image handles behind the drawing wrappers, for the other platform modules
// (glyph atlas, video frames). Handles follow the wrappers' rules: 0 is empty,
// -1 a failed load, anything else a live image; a handle is never reused.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LibHelper::images {

// A blank (transparent) RGBA8 image; handle > 0, or -1.
int create(int width, int height);
// count blank images of width x height side by side in one texture, so that they
// draw in one batch; every handle -1 on failure.
std::vector<int> createRow(int width, int height, int count);
// Uploads a sub-rectangle, rows top to bottom, tightly packed (main thread).
// flushFirst false: the caller knows no queued quad samples the area written.
bool update(int handle, int x, int y, int w, int h, const uint8_t* rgba, bool flushFirst = true);
// A coverage image: one byte a pixel, drawn as white with that alpha (glyphs), from
// `pixels` (rows top to bottom, tightly packed). Needs the library started; handle > 0,
// or -1.
int createCoverage(int width, int height, const uint8_t* pixels);
// Uploads coverage bytes to a sub-rectangle, rows `stride` bytes apart (main thread).
// Quads queued before the call see the new bytes: the caller flushes when that matters.
bool updateCoverage(int handle, int x, int y, int w, int h, const uint8_t* coverage, int stride);
// Gives a coverage image a new texture with the whole picture, as large or larger.
// The quads queued from it are kept and drawn from the new one, so the pixels they
// draw must keep their place.
bool remakeCoverage(int handle, int width, int height, const uint8_t* pixels);
// Draws a sub-rectangle of an image as a quad, colour-multiplied (0xAARRGGBB),
// in the current blend mode, brightness, target and clip.
void drawRegion(int handle, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                uint32_t argb);

// ---- for the drawing wrappers ----

// A rectangle in an image's own pixels.
struct Rect {
    int x, y, w, h;
};
// Where an image lives: a GL texture (uploaded on demand) and its region. A large
// loaded picture with clear margins or a clear centre also lists the parts that hold
// anything (each widened by a pixel for filtering), found once at load: drawing them
// alone, as transparent drawing, fills the same pixels as drawing the whole.
struct View {
    unsigned texture = 0;
    int textureWidth = 0, textureHeight = 0;
    int x = 0, y = 0, w = 0, h = 0;
    const std::vector<Rect>* parts = nullptr;  // null: draw the whole region
};
// The parts of a w x h region of RGBA rows (`stride` pixels apart) that hold any
// alpha, widened by a pixel, in cells of `cell` pixels merged into rectangles; null
// when they would leave out little of it or it is small.
std::shared_ptr<const std::vector<Rect>> findParts(const uint8_t* rgba, int stride, int x, int y, int w, int h,
                                                   int cell = 32);
// False for a handle that is not a live, loaded image.
bool view(int handle, View& out);
// Goes up whenever what view gives for some handle may have changed, so a cache
// of views stays right while it stays the same.
extern uint64_t g_viewChanges;
inline uint64_t viewChanges() { return g_viewChanges; }
bool exists(int handle);
// The image's pixels, RGBA rows top to bottom; false while it is loading or not live.
bool readPixels(int handle, std::vector<uint8_t>& rgba);
bool isLoading(int handle);
bool size(int handle, int& w, int& h);

// Loads a PNG under the data root; asynchronous while asynchronous loading is on.
int load(const std::string& path);
// Loads a PNG and cuts it into count tiles of w x h, row by row; all handles -1 on failure.
std::vector<int> loadTiles(const std::string& path, int count, int across, int down, int w, int h);
// A render target with its own depth buffer; -1 on failure.
int createTarget(int width, int height);
bool target(int handle, unsigned& framebuffer, int& width, int& height);
void destroy(int handle);
void destroyAll();
void reloadAll();
// Bytes of the textures the images hold (under software GL, process memory too).
size_t textureBytes();
// Forgets every image (the GL context is going).
void release();

}  // namespace LibHelper::images
