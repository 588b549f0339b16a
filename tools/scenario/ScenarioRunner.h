#pragma once
// Plays the real game on a data root, on the fake clock, with a key script, and
// writes one JSON line per frame with what the game holds (see Trace.h).
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace scenario {

struct ScenarioOptions {
    // A data tree folder (the one holding image/, json_data/, ...) or a kw_58.dat archive.
    std::string dataRoot;
    // The key script's text (KeyScript.h); empty holds nothing.
    std::string keyScript;
    int frames = 60;
    // Entered directly after the start-up loading; -1 stays on the title. The
    // developer scenes (7-14) need the debug switch.
    int scene = -1;
    // The game's debug switch, as --debug-switch sets it for the game.
    bool debugSwitch = false;
    // The handler's stage after entering and its story number before; -1 leaves them.
    int stage = -1;
    int story = -1;
    // Seed of the game's global random engine (5489 is the game's own start).
    uint32_t seed = 5489u;
    // Frames whose back screen is written as <screenshotDir>/frame_<n>.png.
    std::set<int> screenshotFrames;
    // Every how many frames the game draws (1: all); 0 draws only the screenshot frames.
    // A frame that is not drawn runs the whole update, so the trace stays the same.
    int drawEvery = 1;
    // Frames drawn besides those (the editors' text boxes read their typing as they draw).
    std::set<int> drawnFrames;
    std::string screenshotDir = ".";
    // The game's working folder (userdata/, Log.txt); empty: a fresh temporary one,
    // removed afterwards.
    std::string workDir;
};

// Runs the scenario and writes its trace to out; returns 0, or after printing the
// reason to err 1 (bad options or key script, no display, library start failed) or 2
// (no data root the game can open, or a stage without its data there).
int runScenario(const ScenarioOptions& options, std::ostream& out, std::ostream& err);

}  // namespace scenario
