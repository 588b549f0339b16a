#pragma once
// Texts that travel through Lua as the placeholders "uuid[N]".
#include "Application/Vocabulary/VocabularyTypes.h"

inline constexpr std::array<std::string_view, 1> UUID_STRINGS = {"能"};
