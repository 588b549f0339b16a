/*
 * Two constant tables name the NPC motion numbers and the NPC kind numbers.
 */
#pragma once
// NPC kinds and their motion numbers.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids equal positions, 0 and 1.
inline constexpr std::array<IdName, 2> NPC_MOTIONS = {{
    {0, "NPC_MOTION_STANDBY"},
    {1, "NPC_MOTION_WALK"},
}};

// Ids 0 to 13 in order, so a kind's number is also its index.
inline constexpr std::array<IdName, 14> NPC_KINDS = {{
    {0, "NPC_SAVE_POINT"},
    {1, "NPC_DIFFICULTY_KIRIKAERU"},
    {2, "NPC_JD_MENHERA"},
    {3, "NPC_FIRE_GHOST"},
    {4, "NPC_MS_SHIZUKU"},
    {5, "NPC_MS_MOMONO"},
    {6, "NPC_TSUKINOUTA_AZUMA"},
    {7, "NPC_SM_MATSUBA"},
    {8, "NPC_CS_MIYAKO"},
    {9, "NPC_GZ_HUYOU"},
    {10, "NPC_SD_YOBUN"},
    {11, "NPC_JD_RECEIVER"},
    {12, "NPC_JD_STORE"},
    {13, "NPC_JD_DRINK_STORE"},
}};
