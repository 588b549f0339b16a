/*
 * Loads one picture per item kind from the item folder, using a file table whose position is the
 * kind number, and frees them all again. The table, the handle array and kKinds share one length,
 * so load() and release() cover the same slots.
 */
#include "Resource/Images/ItemImage.h"

#include <string>

#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// Entry k is the file for item kind k, so getHandle(3) returns the picture from point.png and
// getHandle(44) the one from exp_big_crystal.png. The array size is kKinds, so a table with more
// entries than that fails to compile.
constexpr const char* kFiles[ItemImage::kKinds] = {
    "exp_crystal.png",
    "health_drink.png",
    "lucky_chips.png",
    "point.png",
    "life_up.png",
    "doll.png",
    "shizuku/shizuku_story.png",
    "shizuku/shizuku_e.png",
    "shizuku/shizuku_n.png",
    "shizuku/shizuku_h.png",
    "shizuku/shizuku_vh.png",
    "momono/momono_story.png",
    "momono/momono_e.png",
    "momono/momono_n.png",
    "momono/momono_h.png",
    "momono/momono_vh.png",
    "matsuba/matsuba_story.png",
    "matsuba/matsuba_e.png",
    "matsuba/matsuba_n.png",
    "matsuba/matsuba_h.png",
    "matsuba/matsuba_vh.png",
    "potion/bom_heal.png",
    "potion/ex_heart.png",
    "potion/exp_up.png",
    "potion/strength.png",
    "potion/melee_protect.png",
    "potion/cooldown_support.png",
    "potion/thunder_protect.png",
    "potion/status_reset.png",
    "miyako/miyako_story.png",
    "miyako/miyako_e.png",
    "miyako/miyako_n.png",
    "miyako/miyako_h.png",
    "miyako/miyako_vh.png",
    "huyou/huyou_doll_story.png",
    "huyou/huyou_doll_e.png",
    "huyou/huyou_doll_n.png",
    "huyou/huyou_doll_h.png",
    "huyou/huyou_doll_vh.png",
    "azuma/azuma_story.png",
    "azuma/azuma_e.png",
    "azuma/azuma_n.png",
    "azuma/azuma_h.png",
    "azuma/azuma_vh.png",
    "exp_big_crystal.png",
};

}  // namespace

// Zeroes the handles without freeing them; loaded pictures are freed by release().
void ItemImage::init() { handles_.fill(0); }

void ItemImage::load() {
    for (std::size_t i = 0; i < handles_.size(); ++i) files::image(std::string("/image/Item/") + kFiles[i], &handles_[i]);
}

void ItemImage::release() {
    for (int& h : handles_) files::deleteImage(&h);
}

}  // namespace res
