/*
 * Fills and frees the layer-screen, help-page and title pictures of one folder. load() and
 * release() name the same fields, so both lists change together.
 */
#include "Resource/Images/LayerScreenImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

// Only overwrites the numbers; freeing is left to release().
void LayerScreenImage::init() { *this = LayerScreenImage(); }  // every handle back to 0

void LayerScreenImage::load() {
    const std::string dir = "/image/GUI/LayerScreen/";
    // help_ slots 0 to 9 take the help files in the order listed here, and getHelp(page) returns
    // slot page; for example, page 8 is Help/atlas.png.
    files::images(dir, {{"screen.png", &screen_},
                        {"Help/shoot_angle.png", &help_[0]},
                        {"Help/life.png", &help_[1]},
                        {"Help/npc.png", &help_[2]},
                        {"Help/level_up.png", &help_[3]},
                        {"Help/in_game_menu.png", &help_[4]},
                        {"Help/save.png", &help_[5]},
                        {"Help/difficulty.png", &help_[6]},
                        {"Help/melee.png", &help_[7]},
                        {"Help/atlas.png", &help_[8]},
                        {"Help/player_select.png", &help_[9]},
                        {"Title/chara.png", &titleChara_},
                        {"Title/logo.png", &titleLogo_}});
}

void LayerScreenImage::release() {
    files::deleteImages({&screen_, &titleChara_, &titleLogo_});
    for (int& h : help_) files::deleteImage(&h);
}

}  // namespace res
