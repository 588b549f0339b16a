#pragma once
// Steps a character's frame animation over its table of motion records.
#include <vector>

#include "Resource/Images/CharacterMotion/CharacterMotion.h"

namespace obj {

class GameObjectMotion {
public:
    using MotionTable = std::vector<res::CharacterMotion>;

    GameObjectMotion() = default;

    void setMotionTable(const MotionTable* table) { table_ = table; }
    const MotionTable* getMotionTable() const { return table_; }

    // Selects a record and restarts it; an empty record shows the first
    // non-empty one instead. An index outside the table is recorded but the
    // current pictures stay.
    void setMotion(int index);
    int getMotion() const { return motion_; }
    // The pictures being shown (a copy of the selected record).
    const res::CharacterMotion& getCurrentRecord() const { return record_; }

    void update();
    int getFrame() const { return frame_; }
    bool isFinished() const { return finished_; }

private:
    int motion_ = 0;
    res::CharacterMotion record_;
    int frame_ = 0;
    int counter_ = 0;
    bool finished_ = false;
    const MotionTable* table_ = nullptr;
};

}  // namespace obj
