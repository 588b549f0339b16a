#pragma once
// Short ways from a menu to the fonts and pictures it draws with.
#include "Application/BrimoEngineAbstruct.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

inline int menuFont(const BrimoEngineAbstruct& owner, res::FontImage::Font font) {
    return owner.getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(font);
}

template <class Image>
Image* menuImage(const BrimoEngineAbstruct& owner, int slot) {
    return owner.getResourceList()->at<Image>(slot);
}

// The scene's sound player; a scene without one (a test's) plays nothing.
template <class F>
void withSound(const BrimoEngineAbstruct& owner, F f) {
    if (auto sound = owner.getSoundPlayer()) f(*sound);
}
inline void playMenuSe(const BrimoEngineAbstruct& owner, int id) {
    withSound(owner, [id](app::SoundPlayer& s) { s.playSe(id); });
}

// Sound effects of every menu.
constexpr int kSeSelect = 26;
constexpr int kSeSelectCancel = 27;
constexpr int kSeSelectOk = 28;
constexpr int kSeBomGet = 22;

}  // namespace act
