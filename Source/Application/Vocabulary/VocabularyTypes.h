#pragma once
// Row shapes of the game's vocabulary tables. The tables are constant data
// fixed at compile time, so they exist before any other object is built.
#include <array>
#include <span>
#include <string_view>

// One named number: the name is the identifier scripts and editors use.
struct IdName {
    int id;
    std::string_view name;
};

using IdNameGroup = std::span<const IdName>;
