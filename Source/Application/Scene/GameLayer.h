#pragma once
// The game scene: the standard actions, built anew on every entry.
#include <memory>

#include "Application/Scene/Scene.h"

namespace component {
class ObjectActionComponent;
}

namespace app {

class GameLayer : public Scene {
public:
    explicit GameLayer(GameMasterHandler* handler);
    ~GameLayer() override;

    void enter() override;
    void draw() override;
    int update() override;
    void leave() override;

    // The running scene's actions; null outside the scene (before enter, after leave).
    component::ObjectActionComponent* getComponent() const { return component_.get(); }

private:
    std::shared_ptr<component::ObjectActionComponent> component_;
};

}  // namespace app
