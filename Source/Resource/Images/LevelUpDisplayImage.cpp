/*
 * Loads the level-up display picture and its four bonus icons from one folder, and frees them
 * through the file layer in release().
 */
#include "Resource/Images/LevelUpDisplayImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void LevelUpDisplayImage::init() { *this = LevelUpDisplayImage(); }  // every handle back to 0

void LevelUpDisplayImage::load() {
    // bonusIcons_ slots 0 to 3 take the BonusIcon files in the order listed, which is the index
    // getBonusIcon reads.
    files::images("/image/GUI/LevelUpDisplay/", {{"level_up_display.png", &display_},
                                                 {"BonusIcon/shoot_up.png", &bonusIcons_[0]},
                                                 {"BonusIcon/attack_up.png", &bonusIcons_[1]},
                                                 {"BonusIcon/life_up.png", &bonusIcons_[2]},
                                                 {"BonusIcon/nothing.png", &bonusIcons_[3]}});
}

void LevelUpDisplayImage::release() {
    files::deleteImage(&display_);
    for (int& h : bonusIcons_) files::deleteImage(&h);
}

}  // namespace res
