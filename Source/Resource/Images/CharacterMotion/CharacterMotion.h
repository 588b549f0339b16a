#pragma once
// One character animation: the frame pictures of up to eight view directions.
#include <vector>

namespace res {

struct CharacterMotion {
    static constexpr int DIRECTION_COUNT = 8;

    // One list of image handles per direction index 0-7; directions that
    // were not loaded keep an empty list.
    std::vector<std::vector<int>> frames = std::vector<std::vector<int>>(DIRECTION_COUNT);
    // Cells per loaded direction; 0 means the record was never loaded.
    int cellCount = 0;
    // Game frames each cell is shown.
    int ticksPerCell = 0;
    // The first loaded direction index.
    int direction = 0;
    // Repeats the cells; otherwise stops on the last one.
    bool loop = false;
};

}  // namespace res
