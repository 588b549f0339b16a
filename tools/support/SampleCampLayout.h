#pragma once
// Where the camp's story starts: its event area and the mark the camp's model shows there.

namespace tools::camp {

// The story's event area, in world units as the event list gives positions.
inline constexpr double kStorySpotX = 0;
inline constexpr double kStorySpotZ = 1200;
inline constexpr double kStorySpotRange = 150;

// The game draws a stage model at twice its own size.
inline constexpr double kStageModelScale = 2;

}  // namespace tools::camp
