#pragma once
// The game scene's action for the player: adds the player companions, and
// updates and draws the current character.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOCPlayer;
}

namespace act {

class PlayerDictionaryAction;

class PlayerAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component, then adds the companions right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void update() override;
    // While blinking the character shows on 3 frames of every 6.
    void draw() override;

    std::shared_ptr<obj::GOCPlayer> getPlayer() const;
    // Where bombs, boss weapons and the charge bar aim: the character 40 px
    // higher in 2D mode, (960, 450, 0) in 3D mode.
    Vec3 getAimPoint() const;
    PlayerDictionaryAction* getDictionary() const { return dictionary_; }
    // How near a bullet passes to graze (60 in 2D, 150 x the 3D scale in 3D) and to hit
    // (2.5, 2.5 x the 3D scale), in the mode of the moment.
    float getGrazeRange() const;
    float getHitRange() const;
    void setBlink(bool on) { blink_ = on; }
    bool isBlink() const { return blink_; }

private:
    PlayerDictionaryAction* dictionary_ = nullptr;
    int frameCount_ = 0;
    bool blink_ = false;
};

}  // namespace act
