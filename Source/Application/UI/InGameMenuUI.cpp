/*
 * Gives the menu widgets two text calls that load the matching font from the resource list on
 * every call. Labels are one black line drawn with the lore font. Messages are white and may span
 * several lines, drawn with the toolbar font.
 */
#include "Application/UI/InGameMenuUI.h"

#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace ui {

void InGameMenuUI::drawLabel(int x, int y, const std::string& text) const {
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::ERIF_LORE);
    // The text is converted with toAcp before drawing, as every string passed to the draw helpers
    // is.
    LibHelper::drawString(x, y, LibHelper::toAcp(text), LibHelper::getColor(0, 0, 0), font);
}

void InGameMenuUI::drawMessage(int x, int y, const std::string& text) const {
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::TOOL_BAR);
    LibHelper::drawMultilineString(x, y, LibHelper::toAcp(text), LibHelper::getColor(255, 255, 255), font);
}

}  // namespace ui
