#pragma once
// A timed buff or debuff of a character: switched on with a level and a
// duration in seconds, it runs its effect every frame until it ends itself.
#include <string>
#include <typeinfo>

#include "Application/BrimoEngineAbstruct.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "library/LibHelper/Vec3.h"

namespace component {
class GOCAbnormalStateComponent;
}  // namespace component

namespace obj {

class GOCEnemy;
class GOCPlayer;
class GOCPlayerStatus;

class GOCAbnormalState : public BrimoEngineAbstruct {
public:
    GOCAbnormalState(GameMasterHandler* handler, component::ObjectActionComponent* actionList);
    virtual ~GOCAbnormalState() = default;

    // Ignored while a stronger application runs; otherwise restarts the state.
    virtual void apply(int level, int duration);
    virtual void reset();
    virtual void drawOnOwner() {}
    // One row of the owner's state list, row 1 at the bottom.
    virtual void drawIcon(int row);
    virtual void update();
    virtual void updateOnEnemy() {}
    virtual void updateOnPlayer() {}

    void setComponent(component::GOCAbnormalStateComponent* c) { component_ = c; }
    // Each also takes the owner's position.
    void setEnemyOwner(GOCEnemy* owner);
    void setPlayerOwner(GOCPlayer* owner);
    void setOwnerPosition(Vec3* position) { ownerPosition_ = position; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setEffectAction(act::EffectAction* a) { effectAction_ = a; }
    act::EffectAction* getEffectAction() const { return effectAction_; }
    void setKind(bool kind) { kind_ = kind; }
    bool getKind() const { return kind_; }
    void setIconImage(int icon) { icon_ = icon; }
    int getIconImage() const { return icon_; }
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }
    int getLevel() const { return level_; }
    int getDuration() const { return duration_; }
    int getCount() const { return count_; }
    GOCEnemy* getEnemyOwner() const { return enemyOwner_; }
    GOCPlayer* getPlayerOwner() const { return playerOwner_; }
    component::ObjectActionComponent* getActionList() const { return actionList_; }
    Vec3* getOwnerPosition() const { return ownerPosition_; }

    bool isExpired() const { return count_ >= duration_ * 60; }
    void clear();

    // The HUD text of the time left, "mm:ss".
    std::string remainingText() const;

protected:
    // The first action of exactly class T in the scene's list, or null.
    template <class T>
    T* findAction() const {
        return actionList_ ? static_cast<T*>(actionList_->findExact(typeid(T))) : nullptr;
    }
    // The first effect pattern of exactly class P of the owner's effect action, or null.
    template <class P>
    P* effectPattern() const {
        return act::findEffectPattern<P>(getEffectAction());
    }
    // The owner's position in 2D mode, its screen conversion in 3D mode.
    Vec3 screenPoint() const;
    // The status of the player owner; null for an enemy owner.
    GOCPlayerStatus* playerStatus() const;
    void playSe(int id) const;

    // Index of this state's picture among the score board's state icons.
    int iconIndex_ = 0;

private:
    component::GOCAbnormalStateComponent* component_ = nullptr;
    component::ObjectActionComponent* actionList_;
    act::EffectAction* effectAction_ = nullptr;
    GOCEnemy* enemyOwner_ = nullptr;
    GOCPlayer* playerOwner_ = nullptr;
    Vec3* ownerPosition_ = nullptr;
    bool active_ = false;
    bool kind_ = false;
    int level_ = 0;
    int duration_ = 0;
    std::string name_;
    int icon_ = 0;
    int count_ = 0;
};

}  // namespace obj
