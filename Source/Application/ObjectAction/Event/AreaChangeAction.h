#pragma once
// Moves the player to a point of this or another stage behind a 100-frame fade-out, loading
// the other stage when needed, then fades in over 100 frames. Input and events wait meanwhile.
#include <vector>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace act {

class EventAreaAction;
class EventAreaSceneCounterAction;
class FaderAction;
class InGameMenuAction;
class Item3DAction;
class KeyControlEventAction;
class KeyControlPlayerAction;
class Player3DMotionAction;
class PlayerAction;
class PlayerDictionaryAction;
class StageLoadAction;

class AreaChangeAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

    // Fades out over 100 frames, then moves.
    void changeArea(const Vec3& position, int area);
    // The same behind a one-frame black.
    void beginAreaChange(const Vec3& position, int area);
    bool isChanging() const { return active_; }
    bool isFadingOut() const { return active_ && fadingOut_; }
    int getTargetArea() const { return targetArea_; }

private:
    // What each character collided with before the change; given back when no load refills it.
    struct Blocking {
        std::vector<int> models;
        std::vector<obj::GameObjectCircleCollider::Obstacle> obstacles;
    };

    void move();
    void finish();
    // The in-game menu, the event, its counter and the event keys; the player's keys and moves.
    void holdActions(bool held);

    Vec3 targetPosition_;
    FaderAction* fader_ = nullptr;
    StageLoadAction* stageLoad_ = nullptr;
    InGameMenuAction* inGameMenu_ = nullptr;
    EventAreaAction* eventArea_ = nullptr;
    EventAreaSceneCounterAction* sceneCounter_ = nullptr;
    KeyControlEventAction* keyControlEvent_ = nullptr;
    KeyControlPlayerAction* keyControlPlayer_ = nullptr;
    PlayerAction* player_ = nullptr;
    PlayerDictionaryAction* playerDictionary_ = nullptr;
    Player3DMotionAction* motion3D_ = nullptr;
    std::vector<Blocking> saved_;
    bool active_ = false;
    bool fadingOut_ = false;
    int targetArea_ = 0;
};

}  // namespace act
