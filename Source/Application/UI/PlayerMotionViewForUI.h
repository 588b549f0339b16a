#pragma once
// An animated picture of a player character on a panel: a private character
// object, not the one in play.
#include <memory>

#include "Application/UI/UIObject.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOCPlayer;
}

namespace ui {

class PlayerMotionViewForUI : public UIObject {
public:
    explicit PlayerMotionViewForUI(GameMasterHandler* handler);

    // Puts the character at the position with the type and scale and activates
    // it; the caller picks its motion and starts its mover.
    std::shared_ptr<obj::GOCPlayer> place(const Vec3& position, int characterIndex, float scale);

    void draw() override;
    void update() override;

    const std::shared_ptr<obj::GOCPlayer>& getCharacter() const { return character_; }

private:
    std::shared_ptr<obj::GOCPlayer> character_;
};

}  // namespace ui
