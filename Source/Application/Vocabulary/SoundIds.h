/*
 * Constant tables naming the music and sound effect numbers, with a loop start per track and
 * display titles indexed by music id. The tables differ in length: 24 tracks, 14 loop starts and
 * 18 titles, so a lookup by music id must check the length of the table it reads.
 */
#pragma once
// Music tracks, their loop starts and titles, and the sound effects.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids 0 to 23 in order, so id equals index; ids 0 to 13 also index the loop table, and 0 to 17 the
// titles.
inline constexpr std::array<IdName, 24> BGM_IDS = {{
    {0, "TITLE"},        {1, "CAMP_ENV"},   {2, "ROOD_1"},      {3, "BOSS_1"},         {4, "ROOD_2"},
    {5, "BOSS_2"},       {6, "ROOD_3"},     {7, "BOSS_3"},      {8, "ROOD_4"},         {9, "BOSS_4"},
    {10, "ROOD_5"},      {11, "BOSS_5"},    {12, "ROOD_6"},     {13, "BOSS_6"},        {14, "ROOD_EX"},
    {15, "BOSS_EX"},     {16, "TUTORIAL"},  {17, "ENDING"},     {18, "BAD_AIR"},       {19, "AFTER_NOON"},
    {20, "MIRA_FRIENDS"}, {21, "MISSING_TIME"}, {22, "LIGHT_SNEAK"}, {23, "RING_RING"},
}};

// Loop start in milliseconds of music 0 to 13.
inline constexpr std::array<int, 14> BGM_LOOP_POSITIONS = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Ids 0 to 30 in order, four to a source row; id equals index.
inline constexpr std::array<IdName, 31> SE_IDS = {{
    {0, "BULLET01"},       {1, "BULLET02"},       {2, "LAZER01"},        {3, "LAZER02"},
    {4, "KIRAN"},          {5, "EXPLODE"},        {6, "LUNATIC_IN"},     {7, "CHARGE"},
    {8, "BOOOOM"},         {9, "BULLET_CHARGE"},  {10, "BREAK"},         {11, "BOSSBREAK"},
    {12, "GET_BONUS"},     {13, "GYUUUUUUN"},     {14, "BOSS_MELEE_CHARGE"}, {15, "EREMIRA_BOM"},
    {16, "PLAYER_SHOT"},   {17, "HIT_EFFECT"},    {18, "HIT_COUNTER"},   {19, "MELEE"},
    {20, "GRAZE"},         {21, "GOT_ITEM"},      {22, "BOMGET"},        {23, "BOM_LOST"},
    {24, "LIFEGET"},       {25, "PLAYER_OUT"},    {26, "SELECT"},        {27, "SELECT_CANCEL"},
    {28, "SELECT_OK"},     {29, "ANSWER_PHONE"},  {30, "JOIN_CALL"},
}};

// Display titles by music id; ids above 17 have none.
inline constexpr std::array<std::string_view, 18> BGM_TITLES = {
    "♪:",
    "♪:ただの無音",
    "♪:離れ離れに帰らぬ人",
    "♪:魔法使いのひとりごと",
    "♪:逃れた魔女とは誰か",
    "♪:裁かれしセイラムの傷跡",
    "♪:夜に馴染む忘れがたき旧都",
    "♪:咲き誇る感情の肴",
    "♪:とりがなく紅葉の奥に東雲を",
    "♪:身ぐるみフレンジー",
    "♪:",
    "♪:捨てられ兔の下り坂",
    "♪:待ちたるは決して敵ではない",
    "♪:Tomurelle",
    "♪:",
    "♪:ハートレス異分子",
    "♪:",
    "♪:None",
};
