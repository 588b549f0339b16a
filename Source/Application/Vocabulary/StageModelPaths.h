/*
 * Maps each stage model number to the paths of its model, distant-view model and collision model,
 * with lookup by number through a linear search. Several later stages reuse one bridge model and
 * collision and differ only in distant view, so those paths are shared constants.
 */
#pragma once
// Stage models by model number, paths under "/model/". An empty distant view
// means the model itself serves as its distant view.
#include "Application/Vocabulary/VocabularyTypes.h"

// One stage model row; the views point into string literals, so a row stays valid for the whole
// run.
struct StageModelPath {
    // The number findStageModelPath matches on; not an index, since numbering starts at 1.
    int number;
    std::string_view model;
    // Empty for most early stages; row 5 names the same file as its model.
    std::string_view distant;
    // A separate file from the model in each row.
    std::string_view collision;
};

namespace vocabulary_detail {
// The model of numbers 13 to 20.
inline constexpr std::string_view EX_BRIDGE = "FewKyoto/NumberBridgeEX/ex_number_bridge.mv1";
// Collision for every row that uses EX_BRIDGE.
inline constexpr std::string_view EX_BRIDGE_COLLISION = "FewKyoto/NumberBridgeEX/ex_number_bridge_collision.mv1";
// Distant view of numbers 14 to 16.
inline constexpr std::string_view EX_BRIDGE_DISTANT = "FewKyoto/NumberBridgeEX/number_bridge_distance.mv1";
// Distant view of numbers 10 and 17.
inline constexpr std::string_view KIYOMIZU_DISTANT = "FewKyoto/KiyomizuTemple/kiyomizu_temple_for_dist.mv1";
// Distant view of numbers 12 and 18.
inline constexpr std::string_view TORII_GATES = "FewKyoto/FushimiInariShrine/thousand_torii_gates.mv1";
// Distant view of numbers 11, 19 and 20.
inline constexpr std::string_view PAGODA = "FewKyoto/ThreeStoriedPagoda/three_storied_pagoda.mv1";
}  // namespace vocabulary_detail

// In ascending model number, 1 to 21.
inline constexpr std::array<StageModelPath, 21> STAGE_MODEL_PATHS = {{
    {1, "SavePoint/save_point.mv1", "", "SavePoint/save_point_collision.mv1"},
    {2, "FewKyoto/CampArea/camp_area.mv1", "", "FewKyoto/CampArea/camp_area_collision.mv1"},
    {3, "FewKyoto/TogetsukyoBridge/togetsukyo_bridge.mv1", "",
     "FewKyoto/TogetsukyoBridge/togetsukyo_bridge_collision.mv1"},
    {4, "FewKyoto/BambooForest/bamboo_forest.mv1", "FewKyoto/BambooForest/bamboo_forest_distant.mv1",
     "FewKyoto/BambooForest/bamboo_forest_collision.mv1"},
    {5, "FewKyoto/ArashiYamaStation/arashiyama_station.mv1", "FewKyoto/ArashiYamaStation/arashiyama_station.mv1",
     "FewKyoto/ArashiYamaStation/arashiyama_station-collision.mv1"},
    {6, "FewKyoto/NumberBridge/number_bridge_branch.mv1", "",
     "FewKyoto/NumberBridge/number_bridge_branch_collision.mv1"},
    {7, "FewKyoto/NumberBridge/number_bridge.mv1", "FewKyoto/NumberBridge/number_bridge_distance.mv1",
     "FewKyoto/NumberBridge/number_bridge_collision.mv1"},
    {8, "FewKyoto/KiyomizuBranch/kiyomizu_branch.mv1", "", "FewKyoto/KiyomizuBranch/kiyomizu_branch_collision.mv1"},
    {9, "FewKyoto/YasakaAround_3/yasaka_around_3.mv1", "", "FewKyoto/YasakaAround_3/yasaka_around_3_collision.mv1"},
    {10, "FewKyoto/KiyomizuAround/kiyomizu_around.mv1", vocabulary_detail::KIYOMIZU_DISTANT,
     "FewKyoto/KiyomizuAround/kiyomizu_around_collision.mv1"},
    {11, "FewKyoto/KiyomizuTemple/kiyomizu_temple.mv1", vocabulary_detail::PAGODA,
     "FewKyoto/KiyomizuTemple/kiyomizu_temple_collision.mv1"},
    {12, "FewKyoto/FushimiInariShrine/fushimi_inari.mv1", vocabulary_detail::TORII_GATES,
     "FewKyoto/FushimiInariShrine/fushimi_inari_collision.mv1"},
    {13, vocabulary_detail::EX_BRIDGE, "", vocabulary_detail::EX_BRIDGE_COLLISION},
    {14, vocabulary_detail::EX_BRIDGE, vocabulary_detail::EX_BRIDGE_DISTANT, vocabulary_detail::EX_BRIDGE_COLLISION},
    {15, vocabulary_detail::EX_BRIDGE, vocabulary_detail::EX_BRIDGE_DISTANT, vocabulary_detail::EX_BRIDGE_COLLISION},
    {16, vocabulary_detail::EX_BRIDGE, vocabulary_detail::EX_BRIDGE_DISTANT, vocabulary_detail::EX_BRIDGE_COLLISION},
    {17, vocabulary_detail::EX_BRIDGE, vocabulary_detail::KIYOMIZU_DISTANT, vocabulary_detail::EX_BRIDGE_COLLISION},
    {18, vocabulary_detail::EX_BRIDGE, vocabulary_detail::TORII_GATES, vocabulary_detail::EX_BRIDGE_COLLISION},
    {19, vocabulary_detail::EX_BRIDGE, vocabulary_detail::PAGODA, vocabulary_detail::EX_BRIDGE_COLLISION},
    {20, vocabulary_detail::EX_BRIDGE, vocabulary_detail::PAGODA, vocabulary_detail::EX_BRIDGE_COLLISION},
    {21, "Area1/area_1.mv1", "", "Area1/area_1_collision.mv1"},
}};

// The record of a model number, or null.
constexpr const StageModelPath* findStageModelPath(int number) {
    // Linear scan of the 21 rows; being constexpr it can run at compile time, e.g.
    // findStageModelPath(13)->model is EX_BRIDGE.
    for (const StageModelPath& record : STAGE_MODEL_PATHS)
        if (record.number == number) return &record;
    // Numbers outside 1 to 21, including 0 and negatives, give null, so callers must check before
    // dereferencing.
    return nullptr;
}
