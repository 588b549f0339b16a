/*
 * Names the stage numbers and the three check-in points as constant tables.
 */
#pragma once
// Stage ids and check-in points. The last two stage rows share a name.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids 0 to 19 in order; rows 18 and 19 both read EX_MAP_HUYOU_STAGE, so a forward name-to-id
// search returns 18.
inline constexpr std::array<IdName, 20> STAGE_IDS = {{
    {0, "TEST_STAGE"},
    {1, "CAMP_STAGE"},
    {2, "TOGETSUKYO_BRIDGE_STAGE"},
    {3, "BAMBOO_FOREST_STAGE"},
    {4, "ARASIYAMA_STATION_STAGE"},
    {5, "NUMBER_BRIDGE_BRANCH_STAGE"},
    {6, "NUMBER_BRIDGE_STAGE"},
    {7, "KIYOMIZU_BRANCH_STAGE"},
    {8, "YASAKA_AROUND_3_STAGE"},
    {9, "KIYOMIZU_AROUND_STAGE"},
    {10, "KIYOMIZU_TEMPLE_STAGE"},
    {11, "FUSIMI_INARI_STAGE"},
    {12, "EX_MAP_FRONT_STAGE"},
    {13, "EX_MAP_SHIZUKU_STAGE"},
    {14, "EX_MAP_MOMONO_STAGE"},
    {15, "EX_MAP_MATSUBA_STAGE"},
    {16, "EX_MAP_MIYAKO_STAGE"},
    {17, "EX_MAP_AZUMA_STAGE"},
    {18, "EX_MAP_HUYOU_STAGE"},
    {19, "EX_MAP_HUYOU_STAGE"},
}};

// A check-in's number is its position, 0 to 2.
inline constexpr std::array<std::string_view, 3> CHECKIN_IDS = {"CHECKIN_0", "CHECKIN_1", "CHECKIN_2"};
