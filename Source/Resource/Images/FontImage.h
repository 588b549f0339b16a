#pragma once
// The pictorial digits and every font handle the game draws text with.
#include <array>

#include "Resource/Resource.h"

namespace res {

class FontImage : public Resource {
public:
    enum Font : int {
        MINI_LORE,
        PAGE_TITLE,
        SELECT,
        KEY_SELECT,
        TITLE_NEWS,
        LORE,
        NORMAL_LORE,
        SB_SOUND,
        SB_BONUS_SCORE,
        SB_BONUS_CALL,
        SB_BONUS_CALL_VALUE,
        SERIF,
        SERIF_SYSTEM_MSG,
        SERIF_BATTLE,
        ERIF_LORE,
        ERIF_TITLE,
        ERIF_TITLE_EDGED,
        ERIF_LORE_EDGED,
        BULLET_TITLE,
        TOOL_BAR,
        DEBUG_LOG,
        FONT_COUNT
    };

    void load() override;

    // Picture of digit d (cell d of the digit sheet).
    int getDigit(int d) const { return handleAt(digits_, d); }
    int getFont(Font font) const { return handleAt(fonts_, font); }

    // The font-data file and edge size of a font handle.
    static const char* fileOf(Font font);
    static int edgeOf(Font font);

private:
    std::array<int, 10> digits_{};
    std::array<int, FONT_COUNT> fonts_{};
};

}  // namespace res
