/*
 * Draws the title of the current music in the top left each frame, looking the title up by music
 * id in BGM_TITLES.
 */
#include "Application/ObjectAction/Score/SoundNameAction.h"

#include <string>

#include "Application/Vocabulary/SoundIds.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void SoundNameAction::draw() {
    const auto sounds = getSoundPlayer();
    if (!sounds) return;
    const int id = sounds->getCurrentBgm();
    if (id < 0 || id >= static_cast<int>(BGM_TITLES.size())) return;
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SB_SOUND);
    // The title is copied only when the id changes. titleId_ starts at -1, so the first valid id
    // always fills it.
    if (id != titleId_) {
        title_ = BGM_TITLES[static_cast<std::size_t>(id)];
        titleId_ = id;
    }
    LibHelper::drawString(50, 20, title_, LibHelper::getColor(255, 120, 120), font, 0);
}

}  // namespace act
