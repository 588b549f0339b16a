/*
 * Loads the four difficulty labels and the selection marker from one folder, and deletes all five
 * handles on release.
 */
#include "Resource/Images/DifficultyMenuImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void DifficultyMenuImage::init() { *this = DifficultyMenuImage(); }  // every handle back to 0

void DifficultyMenuImage::load() {
    // The label handles are indexed 0 easy to 3 very hard, the same indices getDifficulty takes.
    files::images("/image/GUI/DifficultyMenu/", {{"easy.png", &difficulties_[0]},
                                                 {"normal.png", &difficulties_[1]},
                                                 {"hard.png", &difficulties_[2]},
                                                 {"very_hard.png", &difficulties_[3]},
                                                 {"select.png", &select_}});
}

void DifficultyMenuImage::release() {
    for (int& h : difficulties_) files::deleteImage(&h);
    files::deleteImage(&select_);
}

}  // namespace res
