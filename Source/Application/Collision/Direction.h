#pragma once
// The eight direction numbers of the characters and their angles: direction 0
// is angle 0 and each number adds 45 degrees.

namespace obj {

float directionToAngle(int direction);
// Not-a-number gives 4.
int angleToDirection(float radians);

}  // namespace obj
