#pragma once
// The round shadow under a character in 3D, a picture laid flat just above the floor.
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOCShadow : public GameObject {
public:
    GOCShadow(GameMasterHandler* handler, GameObject* owner) : GameObject(handler), owner_(owner) {}

    // Drawn whether or not the shadow is active; its size scales it.
    void draw() override;

    GameObject* getOwner() const { return owner_; }

private:
    GameObject* owner_;
};

}  // namespace obj
