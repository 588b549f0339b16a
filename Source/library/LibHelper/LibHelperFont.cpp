#include "library/LibHelper/LibHelperFont.h"

namespace LibHelper {

int setFontSize(int) { return 0; }

}  // namespace LibHelper
