/*
 * Maps each fixed slot number to the resource object set for it; every slot starts null, and
 * ResourceLoader's constructor fills each one. Neither lookup checks the slot number or the class,
 * so the caller must pass a slot below SLOT_COUNT and the class that was created for it.
 */
#pragma once
// Thirty fixed slots, each pointing at the one resource of its class.
#include <array>

#include "Resource/Resource.h"

namespace res {

enum ResourceSlot : int {
    SLOT_LOADING_IMAGE = 0,
    SLOT_LAYER_SCREEN_IMAGE = 1,
    SLOT_SCORE_BORAD_IMAGE = 2,
    SLOT_LEVEL_UP_DISPLAY_IMAGE = 3,
    SLOT_IN_GAME_MENU_IMAGE = 4,
    SLOT_SAVE_MENU_IMAGE = 5,
    SLOT_DIFFICULTY_MENU_IMAGE = 6,
    SLOT_SHOP_PANEL_IMAGE = 7,
    SLOT_PLAYER_IMAGE = 8,
    SLOT_ENEMY_IMAGE = 9,
    SLOT_NPC_IMAGE = 10,
    SLOT_BACKGROUND_IMAGE = 11,
    SLOT_BULLET_IMAGE = 12,
    SLOT_PARTICLE_IMAGE = 13,
    SLOT_WEAPON_IMAGE = 14,
    SLOT_ITEM_IMAGE = 15,
    SLOT_NOVEL_IMAGE = 16,
    SLOT_FONT_IMAGE = 17,
    SLOT_PLAYER_BOM_IMAGE = 18,
    SLOT_EVENT_IMAGE = 19,
    SLOT_EVENT_DATA = 20,
    SLOT_ITEM_DATA = 21,
    SLOT_NPC_DATA = 22,
    SLOT_WEAPON_DATA = 23,
    SLOT_PLAY_DATA = 24,
    SLOT_CONFIG_DATA = 25,
    SLOT_GLOBAL_DATA = 26,
    SLOT_MAP_MODEL = 27,
    SLOT_SHADER_BINARY = 28,
    SLOT_SOUND_DATA = 29,
    // Gives the size of the slot table; it must stay last so that it equals the number of slots.
    SLOT_COUNT = 30,
};

class ResourceList {
public:
    Resource* operator[](int slot) const { return slots_[static_cast<size_t>(slot)]; }
    void set(int slot, Resource* r) { slots_[static_cast<size_t>(slot)] = r; }
    // The slot cast to its class.
    template <class T>
    T* at(int slot) const {
        // static_cast does no check here: T must be the class that was created for this slot.
        return static_cast<T*>(slots_[static_cast<size_t>(slot)]);
    }

private:
    std::array<Resource*, SLOT_COUNT> slots_{};
};

}  // namespace res
