/*
 * Gives the editor and test scenes a shared entry. enter sets the stage, and for editors also
 * story 100. It then builds a fresh component, adds the standard actions and the subclass's tool,
 * and starts all of them. draw and update forward to the component when one exists, and update
 * returns the scene index held by Scene.
 */
#include "Application/Scene/DeveloperLayers.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Debug/EnemyTestAction.h"
#include "Application/ObjectAction/Debug/ItemTestAction.h"
#include "Application/ObjectAction/Debug/NpcTestAction.h"
#include "Application/ObjectAction/Debug/WeaponTestAction.h"
#include "Application/ObjectAction/Editor/EventEdittorAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/NpcEdittorAction.h"
#include "Application/ObjectAction/StandardActionSet.h"

namespace app {

namespace {

constexpr int kEditorStoryNumber = 100;

}  // namespace

DeveloperLayer::DeveloperLayer(GameMasterHandler* handler, int stage, bool editor)
    : Scene(handler), stage_(stage), editor_(editor) {}

DeveloperLayer::~DeveloperLayer() = default;

void DeveloperLayer::enter() {
    getHandler()->setStage(stage_);
    // Test scenes leave the current story number unchanged.
    if (editor_) getHandler()->setStoryNumber(kEditorStoryNumber);
    // Replaces the earlier visit's actions before the new ones are built.
    component_ = std::make_shared<component::ObjectActionComponent>(getHandler());
    // The standard actions are added before addTool, so the tool comes after them. startAll runs
    // only once both are in place.
    act::StandardActionSet(component_.get());
    addTool(*component_);
    component_->startAll();
}

void DeveloperLayer::draw() {
    // The null check covers calls made before the first enter, when no component exists yet.
    if (component_) component_->drawAll();
}

int DeveloperLayer::update() {
    if (component_) component_->updateAll();
    return getNext();
}

// Each subclass adds exactly one tool action; the base class does the rest of the entry.
void NovelEditingLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::NovelEdittorAction>(); }
void EventEditingLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::EventEdittorAction>(); }
void NpcEditingLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::NpcEdittorAction>(); }
void WeaponTestLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::WeaponTestAction>(); }
void ItemTestLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::ItemTestAction>(); }
void EnemyTestLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::EnemyTestAction>(); }
void NpcTestLayer::addTool(component::ObjectActionComponent& c) { c.addAction<act::NpcTestAction>(); }

}  // namespace app
