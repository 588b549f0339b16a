// Parsing a font-data file and fetching every glyph it names.
#include <cstddef>
#include <cstdint>

#include "FuzzLog.h"
#include "Formats/FontData/DFTFont.h"
#include "Formats/FontData/DFTGlyph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QuietLog quiet;
    DFTFont font;
    // A rejected font (nonzero result) has nothing to fetch, so the input ends there.
    if (DFTParseFontData(font, data, size, 2) != 0) return 0;
    DFTGlyphCache cache(8);
    size_t n = 0;
    for (const DFTCharEntry& e : font.chars) {
        // Only the first 128 entries are fetched, so a long character list cannot spend the run.
        if (++n > 128) break;
        DFTFetchGlyphs(font, cache, 1, &e.code);
    }
    // Four fixed codes go in one call, whether or not the font names them.
    const uint32_t codes[] = {'A', 0x3042, 0x10000, 0xFFFF};
    DFTFetchGlyphs(font, cache, 4, codes);
    return 0;
}
