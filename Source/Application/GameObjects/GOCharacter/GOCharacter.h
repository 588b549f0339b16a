#pragma once
// Base of every animated character (player, NPC, boss, minion): its concrete
// self, the scene's effect action, its abnormal states, a facing direction of
// eight and a ground shadow.
#include <memory>

#include "Application/Collision/Direction.h"
#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameObjects/GOCharacter/GOCShadow.h"
#include "Application/GameObjects/GameObject/GameObject.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"

namespace act {
class EffectAction;
}

namespace obj {

class GOCEnemy;
class GOCPlayer;

// The thirteen abnormal states in their fixed order (also the order of the
// HUD rows), for an enemy or a player owner.
void addAbnormalStates(component::GOCAbnormalStateComponent& states, GOCEnemy* owner);
void addAbnormalStates(component::GOCAbnormalStateComponent& states, GOCPlayer* owner);
// Other characters (NPCs) carry none.
template <class Other>
void addAbnormalStates(component::GOCAbnormalStateComponent&, Other*) {}

// The picture of a motion for a direction: the cell of the current frame in
// the direction's list, else in the list of the record's first direction;
// image 0 for a direction outside the eight or a record without the cell.
int motionImageFor(const GameObjectMotion& motion, int direction);

// Ends the program: a character was asked for abnormal states it never registered.
[[noreturn]] void failMissingAbnormalStates();

template <class T>
class GOCharacter : public GameObject {
public:
    GOCharacter(GameMasterHandler* handler, T* self)
        : GameObject(handler), self_(self), shadow_(std::make_shared<GOCShadow>(handler, this)) {}

    void reset() override {
        GameObject::reset();
        if (abnormalStates_) abnormalStates_->resetAll();
    }

    void setEffectAction(act::EffectAction* action) { effectAction_ = action; }
    act::EffectAction* getEffectAction() const { return effectAction_; }

    std::shared_ptr<component::GOCAbnormalStateComponent> getAbnormalStateComponent() const {
        if (!abnormalStates_) failMissingAbnormalStates();
        return abnormalStates_;
    }

    // Builds the character's state list over the scene's actions, with the
    // character as the enemy owner (bosses, minions) or the player owner.
    void registerEnemyStates(component::ObjectActionComponent* actionList) {
        abnormalStates_ = makeAbnormalStates(actionList);
        addAbnormalStates(*abnormalStates_, self_);
    }
    void registerPlayerStates(component::ObjectActionComponent* actionList) {
        abnormalStates_ = makeAbnormalStates(actionList);
        addAbnormalStates(*abnormalStates_, self_);
    }

    int getDirection() const { return direction_; }
    void setDirection(int direction) {
        direction_ = direction;
        setAngle(directionToAngle(direction));
    }

    // The current picture of the character's motion for its direction
    // (for characters whose class has getMotion).
    int getMotionImage() const { return motionImageFor(*self_->getMotion(), direction_); }

    T* getSelf() const { return self_; }

protected:
    // The direction index alone; the angle stays as it is.
    void setDirectionIndex(int direction) { direction_ = direction; }

public:
    const std::shared_ptr<GOCShadow>& getShadow() const { return shadow_; }

private:
    std::shared_ptr<component::GOCAbnormalStateComponent> makeAbnormalStates(
        component::ObjectActionComponent* actionList) const {
        return std::make_shared<component::GOCAbnormalStateComponent>(getHandler(), actionList, effectAction_);
    }

    T* self_;
    act::EffectAction* effectAction_ = nullptr;
    std::shared_ptr<component::GOCAbnormalStateComponent> abnormalStates_;
    int direction_ = 2;
    std::shared_ptr<GOCShadow> shadow_;
};

}  // namespace obj
