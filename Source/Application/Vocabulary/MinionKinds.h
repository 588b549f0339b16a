#pragma once
// Minion kinds; a minion's number is its position.
#include "Application/Vocabulary/VocabularyTypes.h"

inline constexpr std::array<std::string_view, 5> MINION_KINDS = {
    "MINION_REIBOU", "MINION_TOSORUN", "MINION_FIRE_GHOST", "MINION_MAGIC_RING", "MINION_TOSORUN_Z",
};
