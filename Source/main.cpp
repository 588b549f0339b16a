#include "Application/Application.h"
#include "Common/DebugSwitch.h"

int main(int argc, char** argv) {
    readDebugSwitch(argc, argv);
    return app::runGame();
}
