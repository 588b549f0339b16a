/*
 * One object holds a fixed array or a single int for every handle, each zero until load() fills
 * it. The getters return those stored numbers, so a caller reading before load() or after init()
 * gets 0.
 */
#pragma once
// Pictures of the in-game menu pages, the atlas and the game-over menu.
#include <array>

#include "Resource/Resource.h"

namespace res {

class InGameMenuImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    // 0 Mira, 1 Mira level 1, 2 Azuma.
    int getCharacterPicture(int i) const { return handleAt(characterPictures_, i); }
    // i selects the atlas sheet read from Atlas/<i>.png, from 0 to 6.
    int getAtlasMap(int i) const { return handleAt(atlasMaps_, i); }
    int getPlayerStatusMenu() const { return playerStatusMenu_; }
    int getPlayerLevelStatus() const { return playerLevelStatus_; }
    int getChangeState() const { return changeState_; }
    int getChangeUp() const { return changeUp_; }
    int getChangeDown() const { return changeDown_; }
    int getSelect() const { return select_; }
    int getItemInventoryMenu() const { return itemInventoryMenu_; }
    int getWeaponInventoryMenu() const { return weaponInventoryMenu_; }
    int getMetaMenu() const { return metaMenu_; }
    int getMetaOnlyMenu() const { return metaOnlyMenu_; }
    int getGameOver() const { return gameOver_; }
    int getAtlasPin() const { return atlasPin_; }

private:
    std::array<int, 3> characterPictures_{};
    // Its length sets how many numbered atlas files load() reads, and release() walks the same
    // length.
    std::array<int, 7> atlasMaps_{};
    int playerStatusMenu_ = 0, playerLevelStatus_ = 0;
    int changeState_ = 0, changeUp_ = 0, changeDown_ = 0, select_ = 0;
    int itemInventoryMenu_ = 0, weaponInventoryMenu_ = 0;
    int metaMenu_ = 0, metaOnlyMenu_ = 0, gameOver_ = 0, atlasPin_ = 0;
};

}  // namespace res
