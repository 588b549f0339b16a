#pragma once
// Base of the menu scenes that lead back to the title (score history, help,
// configuration): one component of menu actions per visit, and every change
// behind a 20-frame fade to black during which the actions are drawn but frozen.
#include <memory>

#include "Application/Scene/Scene.h"

namespace component {
class ObjectActionComponent;
}

namespace app {

class MenuLayer : public Scene {
public:
    MenuLayer(GameMasterHandler* handler, bool drawsBackground);
    ~MenuLayer() override;

    void requestChange(int index) override { requestChangeWithFade(index); }
    void draw() override;
    int update() override;

    // This visit's actions; null before the first enter.
    component::ObjectActionComponent* getComponent() const { return component_.get(); }

protected:
    // A fresh component for a new visit; the previous visit's goes.
    component::ObjectActionComponent& renewComponent();

private:
    std::shared_ptr<component::ObjectActionComponent> component_;
    bool drawsBackground_;
};

}  // namespace app
