/*
 * Converts between direction numbers 0 to 7 and angles in radians, with each number a further 45
 * degrees.
 */
#include "Application/Collision/Direction.h"

#include <cmath>
#include <numbers>

namespace obj {

float directionToAngle(int direction) {
    // Zero and out-of-range numbers alike give angle 0.
    if (direction < 1 || direction > 7) return 0.0f;
    return static_cast<float>(direction * std::numbers::pi / 4.0);
}

int angleToDirection(float radians) {
    // The angle is wrapped into [0, 360) degrees, so -90 becomes 270 and gives direction 6. Each
    // direction owns the 45-degree sector centred on it, with the sector's upper edge included.
    const double degrees = std::fmod(std::fmod(radians * 180.0 / std::numbers::pi, 360.0) + 360.0, 360.0);
    if (degrees > 337.5 || degrees <= 22.5) return 0;
    for (int k = 1; k <= 7; ++k)
        if (45.0 * k - 22.5 < degrees && degrees <= 45.0 * k + 22.5) return k;
    return 4;
}

}  // namespace obj
