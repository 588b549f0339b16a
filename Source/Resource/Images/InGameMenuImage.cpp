/*
 * Loads and frees the handles of the in-game menu pictures, all read from one GUI folder. init()
 * zeroes every field, load() fills them from files, and release() passes each field to the file
 * layer to be freed. The getters in the header only read the stored numbers, so they return
 * whatever the last of these calls left.
 */
#include "Resource/Images/InGameMenuImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

// Assigning a fresh object only overwrites the numbers and frees no picture, so release() has to
// come first when images are loaded.
void InGameMenuImage::init() { *this = InGameMenuImage(); }  // every handle back to 0

void InGameMenuImage::load() {
    const std::string dir = "/image/GUI/InGameMenu/";
    files::images(dir, {{"PlayerInfomation/mira.png", &characterPictures_[0]},
                        {"PlayerInfomation/mira_lv1.png", &characterPictures_[1]},
                        {"PlayerInfomation/azuma.png", &characterPictures_[2]}});
    // The loop bound follows atlasMaps_, so its seven slots take Atlas/0.png through Atlas/6.png,
    // and getAtlasMap(i) returns the picture read from file i.
    for (std::size_t i = 0; i < atlasMaps_.size(); ++i)
        files::image(dir + "Atlas/" + std::to_string(i) + ".png", &atlasMaps_[i]);
    files::images(dir, {{"player_status_menu.png", &playerStatusMenu_},
                        {"player_level_status.png", &playerLevelStatus_},
                        {"PlayerInfomation/change_state.png", &changeState_},
                        {"PlayerInfomation/change_up.png", &changeUp_},
                        {"PlayerInfomation/change_down.png", &changeDown_},
                        {"PlayerInfomation/select.png", &select_},
                        {"item_inventory_menu.png", &itemInventoryMenu_},
                        {"weapon_inventory_menu.png", &weaponInventoryMenu_},
                        {"meta_menu.png", &metaMenu_},
                        {"meta_only_menu.png", &metaOnlyMenu_},
                        {"game_over.png", &gameOver_},
                        {"Atlas/pin.png", &atlasPin_}});
}

void InGameMenuImage::release() {
    for (int& h : characterPictures_) files::deleteImage(&h);
    for (int& h : atlasMaps_) files::deleteImage(&h);
    // This names the same twelve single handles that load() fills, so a handle added to one list
    // has to be added to the other.
    files::deleteImages({&playerStatusMenu_, &playerLevelStatus_, &changeState_, &changeUp_, &changeDown_, &select_,
                         &itemInventoryMenu_, &weaponInventoryMenu_, &metaMenu_, &metaOnlyMenu_, &gameOver_,
                         &atlasPin_});
}

}  // namespace res
