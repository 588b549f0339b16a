/*
 * Loads the numbered frame pictures of one character motion into per-direction handle lists.
 * loadFolder fills direction 0 from the motion folder itself. loadDirections reads one R_
 * subfolder for each listed direction, and loadAllDirections passes all eight. Each sets the
 * timing fields after its frames are loaded. release deletes every handle and resets the record to
 * its defaults.
 */
#include "Resource/Images/CharacterMotion/CharacterMotion.h"

#include "Application/Vocabulary/Motion2DDirections.h"
#include "Resource/ResourceFiles.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

namespace {

// "R_090" for direction 2: the tail of the direction's name.
std::string directionFolder(int direction) {
    // direction indexes the direction table directly, so it has to be a valid direction index.
    const std::string_view name = MOTION_2D_DIRECTIONS_8[static_cast<std::size_t>(direction)].name;
    // Keeps everything from the last "R_" to the end of the name.
    return std::string(name.substr(name.rfind("R_")));
}

}  // namespace

void CharacterMotion::loadFrames(const std::string& folder, int cells, int directionIndex) {
    std::vector<int>& list = frames[static_cast<std::size_t>(directionIndex)];
    // The list is sized before it is filled, so the element pointers handed to image stay valid
    // while the loop writes them.
    list.assign(static_cast<std::size_t>(cells), 0);
    for (int i = 0; i < cells; ++i)
        files::image(folder + "anim_" + LibHelper::zeroPad(std::to_string(i), 4) + ".png",
                     &list[static_cast<std::size_t>(i)]);
}

void CharacterMotion::loadFolder(const std::string& set, const std::string& motion, int cells, int ticks,
                                 bool loops) {
    // resize keeps lists already loaded into other directions; only list 0 is then replaced.
    frames.resize(DIRECTION_COUNT);
    loadFrames("/image/" + set + "/" + motion + "/", cells, 0);
    cellCount = cells;
    ticksPerCell = ticks;
    direction = 0;
    loop = loops;
}

void CharacterMotion::loadDirections(const std::string& set, const std::string& motion, int cells, int ticks,
                                     bool loops, const std::vector<int>& directions) {
    frames.resize(DIRECTION_COUNT);
    for (int d : directions) loadFrames("/image/" + set + "/" + motion + "/" + directionFolder(d) + "/", cells, d);
    cellCount = cells;
    ticksPerCell = ticks;
    // A direction list of {6} sets direction to 6; an empty list loads nothing and leaves
    // direction at 0.
    direction = directions.empty() ? 0 : directions.front();
    loop = loops;
}

void CharacterMotion::loadAllDirections(const std::string& set, const std::string& motion, int cells, int ticks,
                                        bool loops) {
    loadDirections(set, motion, cells, ticks, loops, {0, 1, 2, 3, 4, 5, 6, 7});
}

void CharacterMotion::release() {
    for (auto& list : frames)
        for (int& h : list) files::deleteImage(&h);
    *this = CharacterMotion();
}

}  // namespace res
