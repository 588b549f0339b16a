/*
 * Loads and frees the visual-novel pictures. load() walks NOVEL_CHARACTER_FOLDERS and fills the
 * Character record that each entry's id names, then loads the facial effects, text windows and
 * object pictures. release() frees every slot, whether it was loaded or not. getCharacter() checks
 * the index, so an out-of-range id reads an empty record.
 */
#include "Resource/Images/NovelImage.h"

#include <string>

#include "Application/Vocabulary/NovelKeys.h"
#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// Entry i is object picture i, so getObjectPicture(9) returns the picture from yobun_info.png. The
// length is kObjectPictures, which load()'s loop also follows through objectPictures_.
constexpr const char* kObjectPictureFiles[NovelImage::kObjectPictures] = {
    "calling.png",     "mira_weapon.png", "red_syche_weapon.png", "shizuku_info.png", "momono_info.png", "matsuba_info.png",
    "miyako_info.png", "huyou_info.png",  "azuma_info.png",       "yobun_info.png",   "ending_cut.png",
};

// Reads <folder>0.png up to <folder>(N-1).png into list, so an array of 5 eye handles reads
// eye/0.png to eye/4.png.
template <std::size_t N>
void loadNumbered(const std::string& folder, std::array<int, N>& list) {
    for (std::size_t i = 0; i < N; ++i) files::image(folder + std::to_string(i) + ".png", &list[i]);
}

template <std::size_t N>
void deleteAll(std::array<int, N>& list) {
    for (int& h : list) files::deleteImage(&h);
}

}  // namespace

void NovelImage::init() { *this = NovelImage(); }  // every handle back to 0

const NovelImage::Character& NovelImage::getCharacter(int id) const {
    // A function-local static outlives every call, so the returned reference to this all-zero
    // record stays valid; ids -1 and 15 both land here.
    static const Character none;
    return id >= 0 && id < kCharacters ? characters_[static_cast<std::size_t>(id)] : none;
}

void NovelImage::load() {
    const std::string root = "/image/Novel/Characters/";
    for (const IdName& folder : NOVEL_CHARACTER_FOLDERS) {
        // The entry's id is used directly as the slot, so characters absent from
        // NOVEL_CHARACTER_FOLDERS keep the zeros that init() left.
        Character& c = characters_[static_cast<std::size_t>(folder.id)];
        const std::string dir = root + std::string(folder.name);
        files::image(dir + "/body" + ".png", &c.bodies[0]);
        loadNumbered(dir + "/face/eye/", c.eyes);
        loadNumbered(dir + "/face/mouth/", c.mouths);
        loadNumbered(dir + "/face/eyebrow/", c.eyebrows);
    }
    const std::string effects = root + "FacialEffect/";
    for (std::size_t i = 0; i < accents_.size(); ++i)
        files::image(effects + "accent" + std::to_string(i) + ".png", &accents_[i]);
    for (std::size_t i = 0; i < happies_.size(); ++i)
        files::image(effects + "happy" + std::to_string(i) + ".png", &happies_[i]);
    files::images(effects, {{"sweat.png", &sweat_}, {"black.png", &black_}, {"angry.png", &angry_}});
    files::images("/image/Novel/TextWindow/", {{"0.png", &textWindows_[0]},
                                               {"1.png", &textWindows_[1]},
                                               {"2.png", &textWindows_[2]},
                                               {"turn_symbol.png", &turnSymbol_},
                                               {"SystemMessageBox.png", &systemMessageBox_}});
    for (std::size_t i = 0; i < objectPictures_.size(); ++i)
        files::image(std::string("/image/Novel/ObjectPicture/") + kObjectPictureFiles[i], &objectPictures_[i]);
}

void NovelImage::release() {
    for (Character& c : characters_) {
        deleteAll(c.bodies);
        deleteAll(c.eyes);
        deleteAll(c.mouths);
        deleteAll(c.eyebrows);
        files::deleteImage(&c.spare);
    }
    deleteAll(accents_);
    deleteAll(happies_);
    files::deleteImages({&sweat_, &black_, &angry_, &turnSymbol_, &systemMessageBox_});
    deleteAll(textWindows_);
    deleteAll(objectPictures_);
}

}  // namespace res
