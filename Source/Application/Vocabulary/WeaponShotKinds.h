/*
 * Names the five weapon shot kinds for scripts and editors.
 */
#pragma once
// Kinds of weapon shot.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids equal positions, 0 to 4.
inline constexpr std::array<IdName, 5> WEAPON_SHOT_KINDS = {{
    {0, "NORMAL_SHOT"},
    {1, "NEEDLE_SHOT"},
    {2, "NEEDLE_FRENZY_SHOT"},
    {3, "PARALLEL_NEEDLE_SHOT"},
    {4, "SONIC_BOOM"},
}};
