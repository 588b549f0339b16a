#pragma once
// Fonts and text drawing. Fonts come from the game's font-data files; their
// glyphs are cached in a texture atlas and an edge is drawn by dilation.
// Texts are UTF-8 (the game's code page here); "\n" starts a new line.
#include <string>

namespace LibHelper {

// Loads a font-data file under the data root with an edge size. With
// asynchronous loading on, the handle comes back at once and the file is read
// on a worker; a failed load then leaves a handle that draws nothing and
// measures 0 (and is logged). -1 when a synchronous load fails.
int loadFontData(const std::string& path, int edgeSize);

// Draws text with its top-left corner at (x, y); the edge (when the font has one)
// in the edge colour behind the glyphs. Colours are getColor values.
int drawString(int x, int y, const std::string& text, unsigned int colour, int font, unsigned int edgeColour = 0,
               int vertical = 0);
void drawStringUtf8(int x, int y, const std::string& text, unsigned int colour, int font,
                    unsigned int edgeColour = 0, int vertical = 0);
// Each line centred on x; the block of lines centred on y.
void drawMultilineString(int x, int y, const std::string& text, unsigned int colour, int font,
                         unsigned int edgeColour = 0, int vertical = 0);
void drawMultilineStringUtf8(int x, int y, const std::string& text, unsigned int colour, int font,
                             unsigned int edgeColour = 0, int vertical = 0);

// Width of the widest line in pixels; 0 for a font without data.
int getStringWidth(const std::string& text, int font);
// The font's line height (its size); 0 for a font without data.
int getFontLineHeight(int font);
// Loads the glyphs of the text into the font's cache.
void cacheGlyphs(const std::string& text, int font);
// Size of the library's default font.
int setFontSize(int size);
int getFontSize();

// True for a handle from loadFontData whose data is loaded.
bool isFontReady(int font);

// Milliseconds spent creating, growing and filling glyph atlases since start (benchmarks).
double fontAtlasMillis();

}  // namespace LibHelper
