/*
 * Loads each weapon picture from one folder into its own handle slot, and deletes them all on
 * release.
 */
#include "Resource/Images/WeaponImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// Name i fills handle i, so this list must keep exactly one name per slot, 13 in all.
constexpr const char* kFiles[] = {
    "lunatic_scythe.png",   "shizuku_weapon.png",  "magic_stick.png",   "matsuba_umbrella.png", "azuma_tutorial_sword.png",
    "magic_stick_power.png", "magic_stick_fire.png", "magic_stick_ice.png", "momono_sword.png",     "miyako_hand.png",
    "huyou_axe.png",        "azuma_sword.png",     "yobun_heart.png",
};

}  // namespace

void WeaponImage::init() { handles_.fill(0); }

void WeaponImage::load() {
    for (std::size_t i = 0; i < handles_.size(); ++i) files::image(std::string("/image/Weapons/") + kFiles[i], &handles_[i]);
}

void WeaponImage::release() {
    for (int& h : handles_) files::deleteImage(&h);
}

}  // namespace res
