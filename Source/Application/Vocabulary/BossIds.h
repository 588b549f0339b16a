#pragma once
// Boss kinds; a boss's number is its position.
#include "Application/Vocabulary/VocabularyTypes.h"

inline constexpr std::array<std::string_view, 9> BOSS_IDS = {
    "N01_MS_SHIZUKU", "N02_MS_MOMONO", "N03_MS_MATSUBA",  "N04_CS_MIYAKO",        "N05_MS_AZUMA",
    "N06_ZG_HUYOU",   "N07_SD_YOBUN",  "N08_EX_TU_AZUMA", "N08_EX_TU_AZUMA_LV_1",
};
