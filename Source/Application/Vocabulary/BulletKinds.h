/*
 * Pairs each bullet graphic name with its number as one constant table, fixed at compile time.
 */
#pragma once
// Bullet graphic kinds; the ids are the rows of the bullet image table.
#include "Application/Vocabulary/VocabularyTypes.h"

// Ids 0 to 32 each appear exactly once but out of order, so a kind's position in the array is not
// its id; look up by id or by name.
inline constexpr std::array<IdName, 33> BULLET_KINDS = {{
    {12, "NORMAL"},     {18, "SCALY"},      {11, "OVERLAP"},      {21, "RICE"},       {20, "CRYSTAL"},
    {4, "POIFUL"},      {5, "BIG_STAR"},    {22, "DUST"},         {3, "BIG"},         {0, "MEGA"},
    {17, "AMMO"},       {19, "MINI_STAR"},  {10, "BONE"},         {16, "PETAL"},      {15, "TRAMP"},
    {13, "RAIN_DUST"},  {14, "TRIANGLE"},   {9, "ICE_ICON"},      {6, "B_FLY"},       {7, "GHOST"},
    {8, "KNIFE"},       {23, "LAZER"},      {24, "LAZER_RICE"},   {25, "CLOCK_LAZ"},  {26, "FAKE_LIFE_UP"},
    {27, "FAKE_APPLE"}, {28, "LOCK"},       {29, "TURN_LAZ"},     {30, "EFFECT"},     {31, "HIDE_BACK"},
    {32, "HIDE_FRONT"}, {1, "STOP_SIGN"},   {2, "NO_RETURN_SIGN"},
}};
