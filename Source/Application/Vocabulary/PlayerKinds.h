#pragma once
// Playable characters and their motion numbers.
#include "Application/Vocabulary/VocabularyTypes.h"

// The ids start at 2: records 0 and 1 of a player's table are the 2D flying motions.
inline constexpr std::array<IdName, 7> PLAYER_MOTIONS = {{
    {2, "PLAYER_MOTION_STANDBY"},
    {3, "PLAYER_MOTION_WALK"},
    {4, "PLAYER_MOTION_RUN"},
    {5, "PLAYER_MOTION_APEAL"},
    {6, "PLAYER_MOTION_FREE"},
    {7, "PLAYER_MOTION_DAMAGE"},
    {8, "PLAYER_MOTION_DOWN"},
}};

inline constexpr std::array<IdName, 2> PLAYER_KINDS = {{
    {0, "PLAYER_EREMIRA"},
    {1, "PLAYER_AZUMA"},
}};
