/*
 * Loads the five save-menu pictures from one folder and frees the same five in release(). init()
 * only resets the numbers and leaves freeing to release().
 */
#include "Resource/Images/SaveMenuImage.h"

#include "Resource/ResourceFiles.h"

namespace res {

void SaveMenuImage::init() { *this = SaveMenuImage(); }  // every handle back to 0

void SaveMenuImage::load() {
    files::images("/image/GUI/SaveMenu/", {{"save_back.png", &back_},
                                           {"save_card.png", &card_},
                                           {"save_title.png", &saveTitle_},
                                           {"read_title.png", &readTitle_},
                                           {"auto_save.png", &autoSave_}});
}

void SaveMenuImage::release() { files::deleteImages({&back_, &card_, &saveTitle_, &readTitle_, &autoSave_}); }

}  // namespace res
