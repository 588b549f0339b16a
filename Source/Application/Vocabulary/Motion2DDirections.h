/*
 * Two direction sets, four-way and eight-way, sharing one numbering.
 */
#pragma once
// The 2D view directions, numbered on the eight-direction scale.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids step by 2, so a quarter turn keeps its eight-way number: 270 degrees is 6 in both tables.
inline constexpr std::array<IdName, 4> MOTION_2D_DIRECTIONS_4 = {{
    {0, "MOTION_2D_ANGLE_R_000"},
    {2, "MOTION_2D_ANGLE_R_090"},
    {4, "MOTION_2D_ANGLE_R_180"},
    {6, "MOTION_2D_ANGLE_R_270"},
}};

// Id equals position; each step adds 45 degrees.
inline constexpr std::array<IdName, 8> MOTION_2D_DIRECTIONS_8 = {{
    {0, "MOTION_2D_ANGLE_R_000"},
    {1, "MOTION_2D_ANGLE_R_045"},
    {2, "MOTION_2D_ANGLE_R_090"},
    {3, "MOTION_2D_ANGLE_R_135"},
    {4, "MOTION_2D_ANGLE_R_180"},
    {5, "MOTION_2D_ANGLE_R_225"},
    {6, "MOTION_2D_ANGLE_R_270"},
    {7, "MOTION_2D_ANGLE_R_315"},
}};
