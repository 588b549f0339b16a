/*
 * Reads the command line, returns its status unless a run is asked, sets the debug switch if
 * asked, then runs the game.
 */
#include <iostream>

#include "Application/Application.h"
#include "Application/CommandLine.h"
#include "Common/DebugSwitch.h"

int main(int argc, char** argv) {
    const app::CommandLine line = app::readCommandLine(argc, argv, std::cout, std::cerr);
    if (!line.run) return line.status;
    if (line.debugSwitch) setDebugSwitch(true);
    return app::runGame();
}
