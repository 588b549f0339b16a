#pragma once
// Per event area, the frames left before it may fire again, indexed by the area's id.
#include <vector>

namespace act {

class EventAreaCooldownAction {
public:
    explicit EventAreaCooldownAction(int count);

    void addSlot();
    // False for an empty table or an index past the entries.
    bool isCooling(int index) const;
    // Grows the table to hold the index; an empty table stays empty.
    void set(int index, int frames);
    // One frame: every entry counts down and stops cooling at 0.
    void tick();
    int size() const { return static_cast<int>(entries_.size()); }
    int getFramesLeft(int index) const;

private:
    struct Entry {
        int framesLeft = 0;
        bool cooling = false;
    };
    int count_;
    std::vector<Entry> entries_;
};

}  // namespace act
