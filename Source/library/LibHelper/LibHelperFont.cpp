#include "library/LibHelper/LibHelperFont.h"

#include "library/LibHelper/DataFiles.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Log.h"
#include "Formats/FontData/DFTFont.h"
#include "Formats/FontData/DFTGlyph.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DataFiles.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace LibHelper {

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasMaxHeight = 4096;
// A page of Japanese text holds well over a thousand distinct glyphs: the cache keeps
// them all through a frame, so no glyph of the frame is overwritten (and the batch
// flushed) before it is drawn. The ring fills slots in order, so the atlas (one byte
// a pixel) holds rows up to the highest slot in use: it starts with the rows the first
// text asks and grows as further glyphs come. A copy of its pixels stays here: a new
// glyph is drawn once, into the copy, and the atlas takes the rows that changed, or the
// whole copy as a new texture when it grows or a batch already sent drew from it (a
// software driver would wait for that drawing to end before writing the texture).
constexpr int kMaxGlyphSlots = 4096;
constexpr int kMaxCell = 256;  // larger glyphs are cropped
constexpr int kMaxEdge = 16;

struct Font {
    std::shared_ptr<DFTFont> data;  // none while loading and after a failed load
    std::unique_ptr<DFTGlyphCache> cache;
    int atlas = 0;
    int atlasRows = 0;
    int cellW = 0, cellH = 0, columns = 1;
    // By slot, the batch that last drew it (gfx::pendingBatch): a new glyph in a slot
    // the pending batch does not draw goes into the atlas without flushing it.
    std::vector<uint64_t> drawnIn;
    // Slots filled since the atlas last took them (room for every slot, kept), and the
    // highest slot ever filled: a text with new glyphs never walks the whole cache.
    std::vector<int> fresh;
    bool allFresh = false;  // more new glyphs than slots came: the ring went round
    int highest = -1;
    std::vector<uint8_t> pixels;  // the atlas's coverage, columns * cellW bytes a row
    uint64_t drawnBatch = 0;      // the first batch to draw from the atlas's texture, 0 for none
};

double g_atlasMillis = 0;  // spent creating, growing and filling atlases

std::map<int, Font>& fonts() {
    static std::map<int, Font> table;
    return table;
}
int g_nextFont = 1;
int g_defaultFontSize = 16;

Font* ready(int handle) {
    auto it = fonts().find(handle);
    return it == fonts().end() || !it->second.data ? nullptr : &it->second;
}

// Decodes into the caller's buffer, which keeps its capacity from frame to frame.
const std::vector<uint32_t>& decodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = uint8_t(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xC0 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {  // a stray byte
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t v = n == 1 ? c : c & (0x3F >> (n - 1));
        for (size_t k = 1; k < n; ++k) v = v << 6 | (uint8_t(s[i + k]) & 0x3F);
        out.push_back(v);
        i += n;
    }
    return out;
}

int kerningOf(const DFTFont& f, uint32_t first, uint32_t second) {
    auto it = std::lower_bound(f.kerning.begin(), f.kerning.end(), first,
                               [](const DFTKerningPair& p, uint32_t c) { return p.first < c; });
    for (; it != f.kerning.end() && it->first == first; ++it)
        if (it->second == second) return it->amount;
    return 0;
}

void install(Font& font, std::shared_ptr<DFTFont> data) {
    data->edgeSize = std::min(data->edgeSize, kMaxEdge);
    int maxW = 1, maxH = 1;
    for (const DFTCharEntry& c : data->chars) {
        maxW = std::max<int>(maxW, c.width);
        maxH = std::max<int>(maxH, c.height);
    }
    const int e = data->edgeSize;
    font.cellW = std::min(maxW, kMaxCell) + 2 * e + 1;
    font.cellH = std::min(maxH, kMaxCell) + 2 * e + 1;
    font.columns = std::max(1, kAtlasWidth / font.cellW);
    const int cellsPerGlyph = e > 0 ? 2 : 1;
    const int rows = kAtlasMaxHeight / font.cellH;
    const int slots = std::max(1, std::min(kMaxGlyphSlots, font.columns * rows / cellsPerGlyph));
    font.cache = std::make_unique<DFTGlyphCache>(size_t(slots), true);
    font.drawnIn.assign(size_t(slots), 0);
    font.fresh.reserve(size_t(slots));
    font.data = std::move(data);
}

// Where a slot's ink (or edge) cell lies in the atlas.
void cellOf(const Font& f, int slot, bool edge, int& x, int& y) {
    const int cell = f.data->edgeSize > 0 ? slot * 2 + (edge ? 1 : 0) : slot;
    x = (cell % f.columns) * f.cellW;
    y = (cell / f.columns) * f.cellH;
}

// Atlas rows that hold slots 0 .. slots - 1.
int rowsFor(const Font& f, int slots) {
    const int cells = slots * (f.data->edgeSize > 0 ? 2 : 1);
    return (cells + f.columns - 1) / f.columns;
}

// Draws a cell (the glyph's ink or edge, cropped to the cell, clear around it) into
// the atlas's copy of its pixels.
void drawCell(Font& f, int cell) {
    const int cellsPerSlot = f.data->edgeSize > 0 ? 2 : 1;
    const DFTGlyphSlot& s = f.cache->slots[size_t(cell / cellsPerSlot)];
    const bool edge = cell % cellsPerSlot == 1;
    const std::vector<uint8_t>& levels = edge ? s.edgeInk : s.ink;
    const int w = edge ? s.width + 2 * s.edge : s.width;
    const int h = edge ? s.height + 2 * s.edge : s.height;
    const int cw = std::min(w, f.cellW), ch = std::min(h, f.cellH);
    // Coverage levels to bytes, by table: the scale is the same for every glyph of a font.
    static int tableFull = 0;
    static uint8_t table[256];
    if (tableFull != std::max(1, s.full)) {
        tableFull = std::max(1, s.full);
        for (int v = 0; v < 256; ++v) table[v] = uint8_t(std::min(255, v * 255 / tableFull));
    }
    const size_t stride = size_t(f.columns) * size_t(f.cellW);
    const size_t top = size_t(cell / f.columns) * size_t(f.cellH);
    uint8_t* at = &f.pixels[top * stride + size_t(cell % f.columns) * size_t(f.cellW)];
    for (int row = 0; row < f.cellH; ++row) {
        uint8_t* out = at + size_t(row) * stride;
        int col = 0;
        if (row < ch && size_t(row) * size_t(w) + size_t(cw) <= levels.size())
            for (; col < cw; ++col) out[col] = table[levels[size_t(row) * size_t(w) + size_t(col)]];
        std::fill(out + col, out + f.cellW, uint8_t(0));
    }
}

// Fetches a character's glyph into the cache unless it is there.
void fetch(Font& f, uint32_t code) {
    if (code == '\n' || f.cache->find(code)) return;
    const int slot = DFTFetchGlyphs(*f.data, *f.cache, 1, &code);
    if (slot < 0) return;
    f.highest = std::max(f.highest, slot);
    if (f.fresh.size() < f.cache->slots.size())
        f.fresh.push_back(slot);
    else
        f.allFresh = true;
}

// Draws the fresh slots into the copy; the atlas rows they lie on, or first > last.
void drawFresh(Font& f, int& first, int& last) {
    DFTGlyphCache& cache = *f.cache;
    const int cellsPerSlot = f.data->edgeSize > 0 ? 2 : 1;
    first = f.atlasRows;
    last = -1;
    for (int i : f.fresh) {
        cache.slots[size_t(i)].dirty = false;
        for (int k = 0; k < cellsPerSlot; ++k) {
            const int cell = i * cellsPerSlot + k;
            if (cell / f.columns >= f.atlasRows) continue;  // a slot left empty past the glyphs in use
            drawCell(f, cell);
            first = std::min(first, cell / f.columns);
            last = std::max(last, cell / f.columns);
        }
    }
    f.fresh.clear();
}

// Makes sure the atlas exists and holds every glyph of `codes` it can.
bool prepare(Font& f, const std::vector<uint32_t>& codes) {
    DFTGlyphCache& cache = *f.cache;
    for (uint32_t c : codes) fetch(f, c);
    const bool live = f.atlas > 0 && images::exists(f.atlas);
    if (live && f.fresh.empty() && !f.allFresh) return true;
    const auto start = std::chrono::steady_clock::now();
    if (!live || f.allFresh) {  // every glyph the cache holds goes in
        f.fresh.clear();
        for (size_t i = 0; i < cache.slots.size(); ++i)
            if (cache.slots[i].used) f.fresh.push_back(int(i));
        f.allFresh = false;
    }
    const int used = f.highest + 1;
    const int need = std::max(1, rowsFor(f, used));
    const int allRows = rowsFor(f, int(cache.slots.size()));
    const int width = f.columns * f.cellW;
    const size_t rowBytes = size_t(width) * size_t(f.cellH);
    // Quads queued on a slot about to be overwritten go out with the old glyph first.
    for (int i : f.fresh)
        if (f.drawnIn[size_t(i)] == gfx::pendingBatch()) {
            gfx::flush();
            break;
        }
    int first = 0, last = -1;
    if (!live) {
        // A first page with the rows asked.
        if (f.atlas > 0) images::destroy(f.atlas);
        f.atlasRows = need;
        f.pixels.assign(size_t(need) * rowBytes, 0);
        drawFresh(f, first, last);
        f.atlas = images::createCoverage(width, need * f.cellH, f.pixels.data());
        f.drawnBatch = 0;
        if (f.atlas <= 0) {
            f.atlasRows = 0;
            return false;
        }
    } else if (need > f.atlasRows || (f.drawnBatch != 0 && f.drawnBatch != gfx::pendingBatch())) {
        // Twice as large at least: a text that comes a glyph at a time grows it seldom, and
        // each growth's fresh pages (copy and texture) are few.
        if (need > f.atlasRows) f.atlasRows = std::min(allRows, std::max(need, 2 * f.atlasRows));
        f.pixels.resize(size_t(f.atlasRows) * rowBytes, 0);
        drawFresh(f, first, last);
        if (!images::remakeCoverage(f.atlas, width, f.atlasRows * f.cellH, f.pixels.data())) return false;
        f.drawnBatch = 0;
    } else {
        drawFresh(f, first, last);
        if (first <= last)
            images::updateCoverage(f.atlas, 0, first * f.cellH, width, (last - first + 1) * f.cellH,
                                   &f.pixels[size_t(first) * rowBytes], width);
    }
    g_atlasMillis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

// The game's code page is UTF-8: a text in it is used as it stands, up to a NUL.
std::string_view gameText(std::string_view text) { return text.substr(0, text.find('\0')); }

void drawText(int x, int y, std::string_view text, unsigned int colour, int handle, unsigned int edgeColour) {
    Font* f = ready(handle);
    if (!f) return;
    static thread_local std::vector<uint32_t> buffer;
    const std::vector<uint32_t>& codes = decodeUtf8(text, buffer);
    if (codes.empty() || !prepare(*f, codes)) return;
    const int e = f->data->edgeSize;
    const int lineHeight = f->data->info.size;
    // The edges of the whole text first, so no edge covers a neighbour's ink.
    for (int pass = e > 0 ? 0 : 1; pass < 2; ++pass) {
        const bool edge = pass == 0;
        const uint32_t argb = 0xFF000000u | ((edge ? edgeColour : colour) & 0xFFFFFFu);
        int penX = x, penY = y;
        uint32_t previous = 0;
        for (uint32_t c : codes) {
            if (c == '\n') {
                penX = x;
                penY += lineHeight;
                previous = 0;
                continue;
            }
            if (previous) penX += kerningOf(*f->data, previous, c);
            previous = c;
            const DFTGlyphSlot* s = f->cache->find(c);
            if (!s) continue;
            const int slot = int(s - f->cache->slots.data());
            int sx, sy;
            cellOf(*f, slot, edge, sx, sy);
            const int grow = edge ? 2 * s->edge : 0;
            const float w = float(std::min(s->width + grow, f->cellW));
            const float h = float(std::min(s->height + grow, f->cellH));
            if (w > 0 && h > 0) {
                const float dx = float(penX + s->drawX - (edge ? s->edge : 0));
                const float dy = float(penY + s->drawY - (edge ? s->edge : 0));
                images::drawRegion(f->atlas, float(sx), float(sy), w, h, dx, dy, w, h, argb);
                f->drawnIn[size_t(slot)] = gfx::pendingBatch();
                if (f->drawnBatch == 0) f->drawnBatch = gfx::pendingBatch();
            }
            penX += s->advance;
        }
    }
}

}  // namespace

int loadFontData(const std::string& path, int edgeSize) {
    const std::string full = resourcePath(path);
    const int handle = g_nextFont++;
    fonts()[handle];
    auto data = std::make_shared<DFTFont>();
    auto ok = std::make_shared<bool>(false);
    async::submit([data, ok, full, edgeSize] { *ok = DFTReadFontFile(*data, full, edgeSize) == 0; },
                  [data, ok, full, handle] {
                      auto it = fonts().find(handle);
                      if (it == fonts().end()) return;
                      if (*ok) {
                          install(it->second, data);
                      } else if (!datafiles::archiveBroken()) {
                          // A broken archive is reported once, and its failed loads summed up by the resources.
                          kwlog::writef(kwlog::Level::Error, kwlog::Area::Platform, "Font load failed : %s",
                                        full.c_str());
                      }
                  });
    if (!async::enabled() && !*ok) {
        fonts().erase(handle);
        return -1;
    }
    return handle;
}

int drawString(int x, int y, const std::string& text, unsigned int colour, int font, unsigned int edgeColour, int) {
    drawText(x, y, gameText(text), colour, font, edgeColour);
    return ready(font) ? 0 : -1;
}

void drawStringUtf8(int x, int y, const std::string& text, unsigned int colour, int font, unsigned int edgeColour,
                    int) {
    drawText(x, y, text, colour, font, edgeColour);  // caches the glyphs it draws
}

namespace {

int widthOf(std::string_view text, int font) {
    Font* f = ready(font);
    if (!f) return 0;
    int widest = 0, pen = 0;
    uint32_t previous = 0;
    static thread_local std::vector<uint32_t> buffer;
    for (uint32_t c : decodeUtf8(text, buffer)) {
        if (c == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            previous = 0;
            continue;
        }
        if (previous) pen += kerningOf(*f->data, previous, c);
        previous = c;
        if (const DFTCharEntry* e = DFTFindChar(*f->data, c)) pen += e->advance;
    }
    return std::max(widest, pen);
}

// The lines as split() cuts them (no line after a final line end), without copies.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        each(text.substr(at, end - at));
        at = end + 1;
    }
}

template <typename Draw>
void drawLines(int x, int y, std::string_view text, int font, Draw draw) {
    int n = 0;
    forEachLine(text, [&](std::string_view) { ++n; });
    if (n == 0) return;
    const float m = float(getFontLineHeight(font));
    int i = 0;
    forEachLine(text, [&](std::string_view line) {
        const float w = float(widthOf(gameText(line), font));
        const int xi = int(float(x) - w * 0.5f);
        const int yi = int(float(y) + m * float(i) - float(n) * 0.5f * m - m * 0.5f);
        draw(xi, yi, line);
        ++i;
    });
}

}  // namespace

void drawMultilineString(int x, int y, const std::string& text, unsigned int colour, int font,
                         unsigned int edgeColour, int) {
    drawLines(x, y, text, font, [&](int xi, int yi, std::string_view line) {
        drawText(xi, yi, gameText(line), colour, font, edgeColour);
    });
}

void drawMultilineStringUtf8(int x, int y, const std::string& text, unsigned int colour, int font,
                             unsigned int edgeColour, int) {
    drawLines(x, y, text, font,
              [&](int xi, int yi, std::string_view line) { drawText(xi, yi, line, colour, font, edgeColour); });
}

int getStringWidth(const std::string& text, int font) { return widthOf(gameText(text), font); }

int getFontLineHeight(int font) {
    const Font* f = ready(font);
    return f ? f->data->info.size : 0;
}

void cacheGlyphs(const std::string& text, int font) {
    Font* f = ready(font);
    if (!f) return;
    static thread_local std::vector<uint32_t> buffer;
    for (uint32_t c : decodeUtf8(text, buffer)) fetch(*f, c);
}

int setFontSize(int size) {
    g_defaultFontSize = size;
    return 0;
}

int getFontSize() { return g_defaultFontSize; }

bool isFontReady(int font) { return ready(font) != nullptr; }

double fontAtlasMillis() { return g_atlasMillis; }

}  // namespace LibHelper
