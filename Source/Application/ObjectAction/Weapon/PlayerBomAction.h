#pragma once
// The bomb dispatcher: fires the bomb of the current character and story and
// holds the state the key routing, the move speed and the post effect read.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class AzumaBomAction;
class MiraBomAction;
class MiraLevel1BomAction;
class MiraLevel1StoryBomAction;
class PlayerAction;

class PlayerBomAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component, then adds the four bombs right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;

    // Azuma's bomb for type 1; for type 0 by story: below 5 Mira's bomb, 5 the
    // story level-1 bomb, above 5 the level-1 bomb. Only when a bomb starts are
    // the gauge emptied and the bomb marked active.
    void fire();

    bool isBombActive() const { return bombActive_; }
    void setBombActive(bool on) { bombActive_ = on; }
    // Whether one of the four bombs still runs.
    bool isAnyBombRunning() const;
    float getSpeedFactor() const { return speedFactor_; }
    void setSpeedFactor(float factor) { speedFactor_ = factor; }
    void resetSpeedFactor() { speedFactor_ = 1.0f; }

    MiraBomAction* getMiraBom() const { return miraBom_; }
    MiraLevel1BomAction* getMiraLevel1Bom() const { return miraLevel1Bom_; }
    MiraLevel1StoryBomAction* getMiraLevel1StoryBom() const { return miraLevel1StoryBom_; }
    AzumaBomAction* getAzumaBom() const { return azumaBom_; }

private:
    PlayerAction* playerAction_ = nullptr;
    MiraBomAction* miraBom_ = nullptr;
    MiraLevel1BomAction* miraLevel1Bom_ = nullptr;
    MiraLevel1StoryBomAction* miraLevel1StoryBom_ = nullptr;
    AzumaBomAction* azumaBom_ = nullptr;
    bool bombActive_ = false;
    float speedFactor_ = 1.0f;
};

}  // namespace act
