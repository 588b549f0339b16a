/*
 * Lists the background-sky image files in seven groups, each pairing an image id with its path;
 * BACK_SKY_IMAGE_PATHS holds group N at index N.
 */
#pragma once
// Background-sky images in seven groups; the ids index the image handles.
#include "Application/Vocabulary/VocabularyTypes.h"

namespace vocabulary_detail {
// Ids need not be contiguous within a group, and ids 5 to 8 appear in no group.
inline constexpr IdName BACK_SKY_GROUP_0[] = {{0, "BackSky/return_sky.png"}, {10, "BackSky/bossback0.png"}};
inline constexpr IdName BACK_SKY_GROUP_1[] = {{1, "BackSky/hole_shadow.png"},
                                              {2, "BackSky/front_tree.png"},
                                              {3, "BackSky/middle_tree.png"},
                                              {11, "BackSky/bossback1.png"}};
inline constexpr IdName BACK_SKY_GROUP_2[] = {{12, "BackSky/bossback2.png"}};
// Ids need not be sorted either: id 4 comes after 15 here.
inline constexpr IdName BACK_SKY_GROUP_3[] = {{13, "BackSky/bossback3.png"},
                                              {14, "BackSky/bossback3_cloud_1.png"},
                                              {15, "BackSky/bossback3_cloud_2.png"},
                                              {4, "BackSky/shadown_in_light.png"}};
inline constexpr IdName BACK_SKY_GROUP_4[] = {{16, "BackSky/bossback4_filter.png"}, {17, "BackSky/bossback4_symbol.png"}};
inline constexpr IdName BACK_SKY_GROUP_5[] = {{18, "BackSky/bossback6.png"}};
// Each id appears only once across all seven groups.
inline constexpr IdName BACK_SKY_GROUP_6[] = {{9, "BackSky/shadown_in_mist.png"},
                                              {19, "BackSky/bossBackExMiddle.png"},
                                              {20, "BackSky/bossBackEx.png"}};
}  // namespace vocabulary_detail

// The seven initialisers match the declared size; adding a group needs the size raised as well, or
// it will not compile.
inline constexpr std::array<IdNameGroup, 7> BACK_SKY_IMAGE_PATHS = {
    IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_0), IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_1),
    IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_2), IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_3),
    IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_4), IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_5),
    IdNameGroup(vocabulary_detail::BACK_SKY_GROUP_6),
};
