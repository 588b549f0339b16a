/*
 * Replaces the help list's back key in the game scene: instead of requesting a scene change, it
 * hides the list and un-stops the key-control and in-game menu siblings, each only if found.
 */
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"

#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/MenuResources.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

void InGameHelpPageAction::back() {
    setShown(false);
    playMenuSe(*this, kSeSelectCancel);
    if (auto* keys = findSibling<KeyControlMenuAction>()) keys->setStopped(false);
    if (auto* menu = findSibling<InGameMenuAction>()) menu->setStopped(false);
}

}  // namespace act
