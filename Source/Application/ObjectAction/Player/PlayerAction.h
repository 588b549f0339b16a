#pragma once
// The game scene's action for the player: adds the player companions, updates
// and draws the current character, and keeps the points the HUD, bombs and
// boss weapons aim at.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOCPlayer;
}

namespace act {

class BulletAction;
class PlayerDictionaryAction;

class PlayerAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // Stores the component, then adds the nine companions right after this action.
    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void update() override;
    // While blinking the character shows on 3 frames of every 6.
    void draw() override;

    std::shared_ptr<obj::GOCPlayer> getPlayer() const;
    PlayerDictionaryAction* getDictionary() const { return dictionary_; }

    // Where bombs, boss weapons, the charge bar and the post effect aim: the
    // character 40 px higher in 2D mode, (960, 450, 0) in 3D mode. It is also
    // the player's hit point. Recomputed by each update.
    const Vec3& getAimPoint() const { return aimPoint_; }
    // The character's picture anchor on the screen, 115 px higher.
    const Vec3& getHeadPoint() const { return headPoint_; }

    bool isSlow() const { return slow_; }
    void setSlow(bool on) { slow_ = on; }
    void setBlink(bool on) { blink_ = on; }
    // Not blinking, or the frame counter mod 6 is 3, 4 or 5.
    bool isShownThisFrame() const { return !blink_ || frameCount_ % 6 >= 3; }
    bool isBlink() const { return blink_; }
    int getFrameCount() const { return frameCount_; }

    // 60 in 2D mode, 225 in 3D mode.
    float getGrazeRange() const;
    // 2.5 in 2D mode, 3.75 in 3D mode.
    float getHitRange() const;

    // The position kept around mode changes.
    void savePosition();
    void restorePosition();
    Vec3& getSavedPosition() { return savedPosition_; }
    void setSavedPosition(const Vec3& position) { savedPosition_ = position; }

    // Puts the character below the screen and flies it in over 60 frames on a
    // locked mover; moves asked for meanwhile only turn the sprite.
    void resetPosition2D();

private:
    PlayerDictionaryAction* dictionary_ = nullptr;
    BulletAction* bulletAction_ = nullptr;
    Vec3 headPoint_;
    Vec3 savedPosition_;
    Vec3 aimPoint_{960.0f, 450.0f, 0.0f};
    int frameCount_ = 0;
    bool slow_ = false;
    bool blink_ = false;
};

}  // namespace act
