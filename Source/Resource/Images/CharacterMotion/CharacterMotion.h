#pragma once
// One character animation: the frame pictures of up to eight view directions.
#include <string>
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

    // Loading: each makes frames eight lists long, replaces the lists it
    // loads and then sets cellCount, ticksPerCell, direction and loop.
    // Cell i of a list is <folder>anim_<i, four digits>.png.
    void loadFrames(const std::string& folder, int cells, int directionIndex);
    // "/image/<set>/<motion>/", cells in list 0.
    void loadFolder(const std::string& set, const std::string& motion, int cells, int ticks, bool loops);
    // "/image/<set>/<motion>/R_xxx/" for each listed direction.
    void loadDirections(const std::string& set, const std::string& motion, int cells, int ticks, bool loops,
                        const std::vector<int>& directions);
    void loadAllDirections(const std::string& set, const std::string& motion, int cells, int ticks, bool loops);
    // Deletes every frame handle and empties the record.
    void release();
};

}  // namespace res
