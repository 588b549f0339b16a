#pragma once
// A point ahead of the player; an NPC within its radius can be talked to.
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOCPlayer;

class GOCPlayerTalkToCollider : public GameObject {
public:
    explicit GOCPlayerTalkToCollider(GOCPlayer* player);

    // Follows the owner: its position moved 150 along its facing in x/z.
    void update() override;
    // A wireframe sphere of the talk radius while the probe is active.
    void draw() override;

    float getDistance() const { return distance_; }

private:
    GOCPlayer* owner_;
    float distance_ = 150.0f;
};

}  // namespace obj
