#include "library/LibHelper/LibHelperDraw.h"

#include <epoxy/gl.h>

#include "library/LibHelper/LibHelperSystem.h"
#include "library/LibHelper/Platform.h"

namespace LibHelper {

// Images arrive with the drawing layer; until then every load fails cleanly.
int loadImage(const std::string&, int* handle) {
    if (handle && static_cast<unsigned>(*handle + 1) <= 1u) *handle = -1;
    return -1;
}

int deleteAllImages() { return 0; }

int drawRotaGraph(float, float, double, double, int, int, int, int) { return -1; }

int setDrawMode(int) { return 0; }

int setDrawTarget(int target) {
    if (target == 1 && isLibraryStarted()) glBindFramebuffer(GL_FRAMEBUFFER, platform::backScreenFramebuffer());
    return 0;
}

int clearScreen() {
    if (!isLibraryStarted()) return -1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return 0;
}

int flipScreen() {
    if (!isLibraryStarted()) return -1;
    platform::present();
    return 0;
}

}  // namespace LibHelper
