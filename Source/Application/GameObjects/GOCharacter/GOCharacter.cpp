/*
 * Supplies the non-template helpers of GOCharacter: a bounds-checked picture lookup in a motion
 * record, and the stderr message and abort used when abnormal states are missing.
 */
#include "Application/GameObjects/GOCharacter/GOCharacter.h"

#include <cstdio>
#include <cstdlib>

namespace obj {

namespace {

// Both overloads reject negatives before the size_t cast, so -1 is refused instead of becoming a
// huge index.
bool holds(const std::vector<std::vector<int>>& lists, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < lists.size();
}

bool holds(const std::vector<int>& cells, int frame) {
    return frame >= 0 && static_cast<std::size_t>(frame) < cells.size();
}

}  // namespace

int motionImageFor(const GameObjectMotion& motion, int direction) {
    const res::CharacterMotion& record = motion.getCurrentRecord();
    if (!holds(record.frames, direction)) return 0;
    const int frame = motion.getFrame();
    const std::vector<int>& own = record.frames[static_cast<std::size_t>(direction)];
    if (holds(own, frame)) return own[static_cast<std::size_t>(frame)];
    // Directions that were never drawn show the record's first one.
    if (!holds(record.frames, record.direction)) return 0;
    const std::vector<int>& first = record.frames[static_cast<std::size_t>(record.direction)];
    // e.g. direction 5 with no cell for frame 3 falls back to frame 3 of record.direction's list,
    // or to 0 if that list is shorter too.
    return holds(first, frame) ? first[static_cast<std::size_t>(frame)] : 0;
}

void failMissingAbnormalStates() {
    std::fprintf(stderr, "Assertion failed: 0&& \"コンポーネントが不足しています\", file %s, line %d\n",
                 "Source/Application/GameObjects/GOCharacter/GOCharacter", 95);
    std::abort();
}

}  // namespace obj
