#pragma once
// Draw state shared by the 2D and 3D wrappers.
#include <cstdint>

namespace LibHelper::drawstate {

// Vertex colour of image drawing: brightness, and the blend parameter as alpha.
uint32_t imageColour();
// Vertex colour of a shape in a colour value, with the blend parameter as alpha.
uint32_t shapeColour(unsigned int colourValue);
// The alpha the blend parameter gives (255 in mode 0).
int alpha();

}  // namespace LibHelper::drawstate
