/*
 * Loads the digit sheet and every font. Each font's file and edge come from a table indexed by the
 * Font enum, and a separate list sets the order they load in. fileOf and edgeOf read the same
 * table with no range check, so their argument has to be a listed Font.
 */
#include "Resource/Images/FontImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// edge is passed to files::font with the file. ERIF_TITLE and ERIF_TITLE_EDGED use the same file
// with edges 0 and 2.
struct FontFile {
    const char* file;
    int edge;
};

// By FontImage::Font.
constexpr FontFile kFonts[FontImage::FONT_COUNT] = {
    {"Rounded-MiniLore.dft", 0},        {"Rounded-PageTitle.dft", 0},  {"Rounded-Select.dft", 1},
    {"Rounded-KeySelect.dft", 1},       {"Rounded-TitleNews.dft", 1},  {"Rounded-Lore.dft", 1},
    {"Rounded-NormalLore.dft", 3},      {"Rounded-Sb_Sound.dft", 1},   {"Rounded-Sb_Bonus_Score.dft", 1},
    {"Rounded-Sb_Bonus_Call.dft", 4},   {"Rounded-Sb_Bonus_Call_Value.dft", 2}, {"Rounded-Serif.dft", 0},
    {"Rounded-SerifSystemMsg.dft", 1},  {"Rounded-SerifBattle.dft", 0}, {"erif-lore.dft", 0},
    {"erif-title.dft", 0},              {"erif-title.dft", 2},         {"erif-lore.dft", 2},
    {"iroha-bullet-title.dft", 2},      {"Rounded-ToolBar.dft", 0},    {"Rounded-DebugLog.dft", 4},
};

// The order the fonts are loaded in.
constexpr FontImage::Font kLoadOrder[] = {
    FontImage::MINI_LORE,      FontImage::PAGE_TITLE,       FontImage::SELECT,
    FontImage::KEY_SELECT,     FontImage::NORMAL_LORE,      FontImage::TITLE_NEWS,
    FontImage::LORE,           FontImage::SB_SOUND,         FontImage::SB_BONUS_SCORE,
    FontImage::SB_BONUS_CALL,  FontImage::SB_BONUS_CALL_VALUE, FontImage::SERIF,
    FontImage::SERIF_SYSTEM_MSG, FontImage::SERIF_BATTLE,   FontImage::ERIF_LORE,
    FontImage::ERIF_TITLE,     FontImage::ERIF_TITLE_EDGED, FontImage::ERIF_LORE_EDGED,
    FontImage::BULLET_TITLE,   FontImage::TOOL_BAR,         FontImage::DEBUG_LOG,
};

}  // namespace

// The Font value is used as the table index directly.
const char* FontImage::fileOf(Font font) { return kFonts[font].file; }
int FontImage::edgeOf(Font font) { return kFonts[font].edge; }

void FontImage::load() {
    // Ten 30x34 cells in one row, written into digits_ in order.
    files::splitImage("/image/GUI/Text/OriginalNumber.png", 10, 10, 1, 30, 34, digits_.data());
    for (Font f : kLoadOrder)
        files::font(std::string("/image/Font/") + kFonts[f].file, kFonts[f].edge, &fonts_[f]);
}

}  // namespace res
