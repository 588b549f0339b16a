#pragma once
// The decoded size of the sample tree's pictures: what the textures cost once
// loaded (four bytes a pixel), in total and by group of folders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// The budget the sample tree's pictures keep to, in decoded bytes.
inline constexpr uint64_t kPictureBudget = 120ull * 1000 * 1000;

// Pictures whose size the game's placements fix, with the reason; they are
// counted apart from the budget.
struct FixedPictures {
    const char* prefix;
    const char* why;
};
inline constexpr FixedPictures kFixedPictures[] = {
    {"/image/GUI/ScoreBoard/panel_", "full-screen frame over the play"},
    {"/image/GUI/LayerScreen/screen.png", "full-screen backdrop"},
    {"/image/Background/", "full-screen camera overlays"},
    {"/image/CharacterMotions/", "a cell's height places the character; every cell of the motion tables is loaded"},
    {"/image/GUI/InGameMenu/PlayerInfomation/mira", "drawn centred beside the status card"},
    {"/image/GUI/InGameMenu/PlayerInfomation/azuma", "drawn centred beside the status card"},
    {"/image/GUI/InGameMenu/player_status_menu", "menu panels under texts placed across the screen"},
    {"/image/GUI/InGameMenu/item_inventory_menu", "menu panels under texts placed across the screen"},
    {"/image/GUI/InGameMenu/weapon_inventory_menu", "menu panels under texts placed across the screen"},
    {"/image/GUI/ShopPanel/", "menu panels under texts placed across the screen"},
};

struct PictureBudget {
    uint64_t total = 0;
    uint64_t fixed = 0;  // of which in kFixedPictures
    int pictures = 0;
    // Groups (a folder, at most three levels below the root) by decoded size, largest first.
    std::vector<std::pair<std::string, uint64_t>> groups;
};

PictureBudget measurePictures(const std::string& root);
// "311.2 MB of decoded pictures (1234 files); largest groups: ..." on several lines.
std::string describeBudget(const PictureBudget& b, size_t groups = 10);

}  // namespace tools
