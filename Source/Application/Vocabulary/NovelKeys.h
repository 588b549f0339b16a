#pragma once
// Novel characters, their picture folders, object pictures and backgrounds.
#include "Application/Vocabulary/VocabularyTypes.h"

// Folder under "/image/Novel/Characters/"; the id is the slot in the novel picture arrays.
inline constexpr std::array<IdName, 11> NOVEL_CHARACTER_FOLDERS = {{
    {0, "mira"},
    {12, "mira_level_1"},
    {5, "ms_shizuku"},
    {6, "ms_momono"},
    {7, "matuba"},
    {8, "azuma"},
    {10, "miyako"},
    {11, "huyou"},
    {13, "yobun"},
    {9, "npc_0"},
    {14, "npc_1"},
}};

// Same ids as the folders; ids 1 to 4 have no pictures.
inline constexpr std::array<IdName, 15> NOVEL_CHARA_KEYS = {{
    {0, "EM_MIRA"},
    {1, "TM_MAI"},
    {2, "HM_MEGU"},
    {3, "SS_SARA"},
    {4, "UK_KANA"},
    {5, "MS_SHIZUKU"},
    {6, "MS_MOMONO"},
    {7, "SM_MATUBA"},
    {8, "TU_AZUMA"},
    {10, "CH_MIYAKO"},
    {11, "ZN_HUYOU"},
    {12, "EM_MIRA_LEVEL_1"},
    {13, "SD_YOBUN"},
    {9, "JD_MENHERA"},
    {14, "JD_RECEIVER"},
}};

inline constexpr std::array<IdName, 11> OBJECT_PICTURE_KEYS = {{
    {0, "CALLING"},
    {1, "MIRA_WEAPON"},
    {2, "RED_SYCHE"},
    {3, "SHIZUKU_INFO"},
    {4, "MOMONO_INFO"},
    {5, "MATSUBA_INFO"},
    {6, "MIYAKO_INFO"},
    {7, "HUYOU_INFO"},
    {8, "AZUMA_INFO"},
    {9, "YOBUN_INFO"},
    {10, "ENDING_CUT"},
}};

inline constexpr std::array<std::string_view, 18> NOVEL_BACKGROUND_IDS = {
    "NULL_BACK",       "EREMIRA_BED",     "SUB_TITLE_1",     "SUB_TITLE_2",     "SUB_TITLE_3",
    "SUB_TITLE_4",     "SUB_TITLE_5",     "SUB_TITLE_6",     "MEDICAL_BED",     "CLUB_ROOM_LIGHT",
    "CLUB_ROOM_BLACK", "SATAGE_1_2_ROOT", "SATAGE_2_3_ROOT", "SATAGE_2_3_FALL", "SATAGE_3_4_ROOT",
    "SATAGE_4_5_ROOT", "SATAGE_5_6_ROOT", "ENDTALK_00",
};
