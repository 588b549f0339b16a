#pragma once
// The game scene's action for the player: adds the player companions, and
// updates and draws the current character.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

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
    PlayerDictionaryAction* getDictionary() const { return dictionary_; }
    void setBlink(bool on) { blink_ = on; }
    bool isBlink() const { return blink_; }

private:
    PlayerDictionaryAction* dictionary_ = nullptr;
    int frameCount_ = 0;
    bool blink_ = false;
};

}  // namespace act
