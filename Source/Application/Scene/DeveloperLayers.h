#pragma once
// The editor and test scenes: the game's standard actions plus one developer
// tool. Each entry builds a new component; it stays after the scene is left
// until the next entry replaces it.
#include <memory>

#include "Application/Scene/Scene.h"

namespace component {
class ObjectActionComponent;
}

namespace app {

class DeveloperLayer : public Scene {
public:
    ~DeveloperLayer() override;

    void enter() override;
    void draw() override;
    int update() override;

    // The last entry's actions; null before the first.
    component::ObjectActionComponent* getComponent() const { return component_.get(); }

protected:
    // Editors enter on stage 1 at story 100; test scenes on their stage at the current story.
    DeveloperLayer(GameMasterHandler* handler, int stage, bool editor);
    // Adds the scene's tool behind the standard actions.
    virtual void addTool(component::ObjectActionComponent& component) = 0;

private:
    std::shared_ptr<component::ObjectActionComponent> component_;
    int stage_;
    bool editor_;
};

class NovelEditingLayer : public DeveloperLayer {
public:
    explicit NovelEditingLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, true) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

class EventEditingLayer : public DeveloperLayer {
public:
    explicit EventEditingLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, true) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

class NpcEditingLayer : public DeveloperLayer {
public:
    explicit NpcEditingLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, true) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

class WeaponTestLayer : public DeveloperLayer {
public:
    explicit WeaponTestLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, false) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

class ItemTestLayer : public DeveloperLayer {
public:
    explicit ItemTestLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, false) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

class EnemyTestLayer : public DeveloperLayer {
public:
    explicit EnemyTestLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 1, false) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

// The NPC test runs on stage 0.
class NpcTestLayer : public DeveloperLayer {
public:
    explicit NpcTestLayer(GameMasterHandler* handler) : DeveloperLayer(handler, 0, false) {}

protected:
    void addTool(component::ObjectActionComponent& component) override;
};

}  // namespace app
