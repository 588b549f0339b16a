#pragma once
// Fonts and text drawing.

namespace LibHelper {

int setFontSize(int size);

}  // namespace LibHelper
