#pragma once
// Writes an NPC back as a record of the NPC list.
#include <nlohmann/json.hpp>

namespace obj {
class GOCNpc;
}

namespace act {

class NpcAction;

class NpcJsonEncoder {
public:
    explicit NpcJsonEncoder(NpcAction* owner) : owner_(owner) {}

    // The record of the NPC's slot, kind, home position (not where it walked
    // to), direction, loop flag, move type, size and scripts.
    nlohmann::json encode(obj::GOCNpc& npc) const;
    NpcAction* getOwner() const { return owner_; }

private:
    NpcAction* owner_;
};

}  // namespace act
