#pragma once
// The screen of a start that cannot go on: the reason in plain text, drawn without
// any data file, until a key press or the window closes.
#include <functional>
#include <string>
#include <vector>

namespace LibHelper {

// Starts the library (no start-up line in Log.txt), shows `lines` (long ones wrapped) on
// the back screen until a key press or a close, and ends the library. False when not even
// the window could open.
bool showStartFailure(const std::vector<std::string>& lines);
// Test hook: called after each time the screen is shown (null: nothing).
void setStartFailureShownForTesting(std::function<void()> shown);

}  // namespace LibHelper
