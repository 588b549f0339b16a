#pragma once
// The four NPC behaviours. Each keeps its NPC near its home (the position
// its list record gives) and decides anew when the NPC's frame counter is a
// multiple of 120 plus a delay drawn at the last decision; one instance of
// each serves every NPC.
#include <memory>
#include <vector>

namespace obj {
class GOCNpc;
}

namespace act {

class NpcMover;

using NpcList = std::vector<std::shared_ptr<obj::GOCNpc>>;
using NpcMoverList = std::vector<std::shared_ptr<NpcMover>>;

class NpcMoveAction {
public:
    NpcMoveAction(NpcList* npcs, NpcMoverList* movers) : npcs_(npcs), movers_(movers) {}
    virtual ~NpcMoveAction() = default;
    NpcMoveAction(const NpcMoveAction&) = delete;
    NpcMoveAction& operator=(const NpcMoveAction&) = delete;

    virtual void update(int slot) = 0;

protected:
    // True on a decision frame, after drawing the next delay (0..60).
    bool decisionDue(int slot);
    obj::GOCNpc& npc(int slot) const;
    NpcMover& mover(int slot) const;
    // The way back home along one axis when farther than the range: 1 when
    // home is on the plus side, 2 when on the minus side, else the draw.
    int towardHome(float position, float home, int draw) const;

    NpcList* npcs_;
    NpcMoverList* movers_;
    float range_ = 200.0f;
};

// Turns at its decisions and stays on its spot.
class NpcLookAroundMoveAction : public NpcMoveAction {
public:
    using NpcMoveAction::NpcMoveAction;
    void update(int slot) override;

private:
    void controlPattern(int slot);
};

// A walker steered through its mover's direction flags: it decides on its
// decision frames and steps every frame as the flags say.
class NpcRandomWalkAction : public NpcMoveAction {
public:
    using NpcMoveAction::NpcMoveAction;
    void update(int slot) override;

private:
    virtual void controlPattern(int slot) = 0;
};

// Walks along one axis, or stands.
class NpcRandomLineMoveAction : public NpcRandomWalkAction {
public:
    // 1 toward the axis' plus side, 2 toward its minus side (back home), else
    // the draw: 0 and 3 stop, 4 keeps the flags.
    int chooseDirection(int slot, int draw) const;

protected:
    enum class Axis { X, Z };
    NpcRandomLineMoveAction(NpcList* npcs, NpcMoverList* movers, Axis axis)
        : NpcRandomWalkAction(npcs, movers), axis_(axis) {}

private:
    void controlPattern(int slot) override;

    Axis axis_;
};

// Walks along x (right or left), or stands.
class NpcRandomHolizontalMoveAction : public NpcRandomLineMoveAction {
public:
    NpcRandomHolizontalMoveAction(NpcList* npcs, NpcMoverList* movers)
        : NpcRandomLineMoveAction(npcs, movers, Axis::X) {}
};

// Walks along z (up or down), or stands.
class NpcRandomVerticalMoveAction : public NpcRandomLineMoveAction {
public:
    NpcRandomVerticalMoveAction(NpcList* npcs, NpcMoverList* movers)
        : NpcRandomLineMoveAction(npcs, movers, Axis::Z) {}
};

// Walks along either axis, or stands; home is sought along z first.
class NpcRandomMoveAction : public NpcRandomWalkAction {
public:
    using NpcRandomWalkAction::NpcRandomWalkAction;
    // 1 up, 2 down, 3 right, 4 left (back home), else the draw: 0 stop,
    // 1 up, 2 down, 3 right, 4 left.
    int chooseDirection(int slot, int draw) const;

private:
    void controlPattern(int slot) override;
};

}  // namespace act
