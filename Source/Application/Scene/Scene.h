#pragma once
// Base of every scene and the scene-change protocol.
#include "Application/BrimoEngineAbstruct.h"
#include "Common/Tween.h"

namespace app {

// Scene slot numbers.
enum SceneIndex : int {
    SCENE_TITLE = 0,
    SCENE_GAME = 1,
    SCENE_PLAY_DATA_SELECT = 2,
    SCENE_SCORE_HISTORY = 3,
    SCENE_HELP = 4,
    SCENE_CONFIG = 5,
    SCENE_QUIT = 6,
    SCENE_DEBUG_MENU = 7,
    SCENE_NOVEL_EDITING = 8,
    SCENE_EVENT_EDITING = 9,
    SCENE_NPC_EDITING = 10,
    SCENE_WEAPON_TEST = 11,
    SCENE_ITEM_TEST = 12,
    SCENE_ENEMY_TEST = 13,
    SCENE_NPC_TEST = 14,
    SCENE_COUNT = 15,
};

class Scene : public BrimoEngineAbstruct {
public:
    explicit Scene(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~Scene() = default;

    // Deferred change: the scene's own update applies it later.
    virtual void requestChange(int index);
    virtual void enter() {}
    virtual void draw() {}
    virtual int update() { return 0; }
    virtual void leave() {}
    virtual void decide() {}
    virtual void cancel() {}

    // The menu scenes' change: the request, then a 20-frame fade to black
    // after which the scene's update applies it.
    void requestChangeWithFade(int index);

    // Immediate change: the running update returns this index.
    void setNext(int index);
    void applyRequest();
    int getNext() const { return next_; }
    bool isChangeRequested() const { return changeRequested_; }
    int getRequested() const { return requested_; }

    static constexpr int kFadeFrames = 20;
    const Tween& getFade() const { return fade_; }

protected:
    // Steps the fade; the request is applied once it has finished.
    void stepFade();
    // While the fade runs: black over the whole screen at its value.
    void drawFadeOverlay() const;

private:
    Tween fade_;
    bool changeRequested_ = false;
    int next_ = 0;
    int requested_ = 0;
};

}  // namespace app
