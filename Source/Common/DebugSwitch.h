#pragma once
// The game's debug switch: a built-in constant, off in the game.
#ifndef KW_DEBUG_SWITCH
#define KW_DEBUG_SWITCH 0
#endif

inline constexpr bool kDebugSwitch = KW_DEBUG_SWITCH != 0;
