#pragma once
// The keys of the player, in this order each frame: shot-angle lock and
// shots, melee, slow, the in-game menu; then, unless the player is reacting
// to a hit, the bomb and the movement of the current mode.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BulletAction;
class PlayerAction;
class Player2DMotionAction;
class Player3DMotionAction;
class Player3DShootAngleAction;
class PlayerDamageAction;
class PlayerBomAction;
class PlayerWeaponAction;
class InGameMenuAction;
class InGameHelpPageAction;
class EventAreaSceneCounterAction;

class KeyControlPlayerAction : public ObjectAction {
public:
    // A direction-key set: which movement it asks for.
    enum Move2D { STOP_2D = -1, ANGLE_0 = 0, ANGLE_45 = 45, ANGLE_90 = 90, ANGLE_135 = 135, ANGLE_180 = 180,
                  ANGLE_225 = 225, ANGLE_270 = 270, ANGLE_315 = 315 };
    static constexpr int kStop3D = -1;

    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

    // Stopping takes the keys away: it also ends the player's 2D and 3D
    // movement, the melee charge and the slow flag. Resuming only gives them back.
    void setInputStopped(bool stopped);

    // First matching row of the tables; up + down counts as up in both.
    static Move2D move2D(bool up, bool down, bool right, bool left);
    // The 3D direction 0-7, or kStop3D.
    static int move3D(bool up, bool down, bool right, bool left);

private:
    void shoot();
    void melee();
    void moveIn2D();
    void moveIn3D();
    // An event waits on a menu it opened: the menu and bomb keys belong to that menu.
    bool eventWaitsOnMenu() const;

    BulletAction* bullets_ = nullptr;
    PlayerAction* player_ = nullptr;
    Player2DMotionAction* motion2D_ = nullptr;
    Player3DMotionAction* motion3D_ = nullptr;
    Player3DShootAngleAction* shootAngle_ = nullptr;
    PlayerDamageAction* damage_ = nullptr;
    PlayerBomAction* bomb_ = nullptr;
    PlayerWeaponAction* weapon_ = nullptr;
    InGameMenuAction* menu_ = nullptr;
    InGameHelpPageAction* help_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
};

}  // namespace act
