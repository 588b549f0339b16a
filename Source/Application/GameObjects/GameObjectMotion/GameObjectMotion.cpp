/*
 * setMotion copies one record from the shared table and restarts the count. update then advances
 * it one tick per call, either looping or stopping on the last cell.
 */
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"

#include <string>

#include "Common/Log.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

void GameObjectMotion::setMotion(int index) {
    motion_ = index;
    if (table_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= table_->size()) {
        kwlog::write(kwlog::Level::Warning, kwlog::Area::Game,
                     "GameObjectMotion: no motion " + std::to_string(index) + "\n");
        return;
    }
    const res::CharacterMotion* chosen = &(*table_)[static_cast<std::size_t>(index)];
    // If no record has cells the empty one is kept, and update then does nothing.
    if (chosen->cellCount < 1) {
        for (const res::CharacterMotion& candidate : *table_)
            if (candidate.cellCount > 0) {
                chosen = &candidate;
                break;
            }
    }
    record_ = *chosen;
    frame_ = 0;
    counter_ = 0;
    finished_ = false;
}

void GameObjectMotion::update() {
    if (finished_ || record_.cellCount <= 0) return;
    // A record without a cell length shows each cell for one frame.
    const int ticks = record_.ticksPerCell > 0 ? record_.ticksPerCell : 1;
    // The frame is taken before the counter advances. With 3 ticks per cell and 4 cells, counter
    // values 0 to 11 give frames 0,0,0,1,...,3. A loop resets the counter at 12, while a one-shot
    // finishes at 12 and holds frame 3.
    frame_ = counter_ / ticks;
    ++counter_;
    if (record_.loop) {
        frame_ %= record_.cellCount;
        // Wrapping at a whole cycle keeps the frames and never overflows.
        if (counter_ >= ticks * record_.cellCount) counter_ = 0;
    } else if (frame_ >= record_.cellCount) {
        finished_ = true;
        frame_ = record_.cellCount - 1;
    }
}

}  // namespace obj
