#pragma once
// The game's debug switch: fixed once at start (off unless the game starts with
// --debug-switch; a build may turn the default on). It opens the developer scenes
// and tools, keeps the user data plain in its own folder and writes Log.txt.
#include <string>

#include "Common/Log.h"

#ifndef KW_DEBUG_SWITCH
#define KW_DEBUG_SWITCH 0
#endif

// The build's default before the command line is read.
inline constexpr bool kDebugSwitchDefault = KW_DEBUG_SWITCH != 0;

bool debugSwitch();
// At start (the command line) and in tests; safe to read from any thread.
void setDebugSwitch(bool on);

// A developer's log line: with the switch on, one entry in the log; otherwise nothing.
void debugLog(const std::string& text, kwlog::Area area = kwlog::Area::Game);
