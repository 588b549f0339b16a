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
    {"/image/GUI/LayerScreen/screen.png", "full-screen backdrop of the title and its pages"},
    {"/image/Background/black_around.png", "full-screen overlay"},
    {"/image/Background/Boss6Bullet/named_bullet_back.png", "full-screen overlay"},
    // A cell's height places the character (its draw position, which the camera and the
    // hit tests read); the players' cells are as wide as their widest pose, a billboard of a
    // boss or minion has a fixed width, so the picture's width sets how tall it is drawn.
    {"/image/CharacterMotions/Player3D/", "a cell's height places the player; as wide as the widest pose"},
    {"/image/CharacterMotions/Player2D/", "a cell's height places the player; as wide as the widest pose"},
    {"/image/CharacterMotions/Boss/", "a cell's height places the boss, its width sets the drawn height"},
    {"/image/CharacterMotions/Minion/", "a cell's height places the minion, its width sets the drawn height"},
    // Drawn centred at (960, 540) under texts placed across the screen: each keeps the box
    // round its texts, widened to equal margins about the centre.
    {"/image/GUI/InGameMenu/weapon_inventory_menu.png", "centred panels under the list, card and help texts"},
    {"/image/GUI/InGameMenu/item_inventory_menu.png", "centred panels under the list, card and help texts"},
    {"/image/GUI/ShopPanel/item_shop.png", "centred panels under the list, card and help texts"},
    {"/image/GUI/InGameMenu/player_status_menu.png", "centred; the status card fills the right half, the left stays clear"},
    {"/image/GUI/InGameMenu/PlayerInfomation/mira", "centred; the portrait fills the left half beside the status card"},
    {"/image/GUI/InGameMenu/PlayerInfomation/azuma", "centred; the portrait fills the left half beside the status card"},
    {"/image/GUI/SaveMenu/save_back.png", "centred panel under the heading and the three save cards"},
    {"/image/GUI/LayerScreen/Title/chara.png", "centred; the title scene stands on the screen's bottom edge"},
    {"/image/GUI/LayerScreen/Title/logo.png", "centred; the name sits above the menu rows"},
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
