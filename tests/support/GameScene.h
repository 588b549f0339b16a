#pragma once
// The sample game's game scene run by the frame driver under Xvfb: the
// application started on the sample tree, the game scene entered and its
// stage load finished. The in-game tests share it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "Application/Component/ObjectActionComponent.h"
#include "TestSupport.h"

class GameMasterHandler;

namespace act {
class PlayerAction;
class PlayerCommonDataAction;
}  // namespace act
namespace app {
class SceneController;
}
namespace obj {
class GOCPlayer;
}

namespace kwtest {

class GameScene {
public:
    // Starts the application and enters the game scene at the story number
    // (a negative number keeps the handler's own).
    explicit GameScene(int story = -1);
    ~GameScene();

    bool ready() const { return actions_ != nullptr; }
    FrameDriver& driver() { return *driver_; }
    app::SceneController* controller() const { return controller_; }
    GameMasterHandler* handler() const { return handler_; }
    component::ObjectActionComponent* actions() const { return actions_; }

    template <class T>
    T* find() const {
        return static_cast<T*>(actions_->findExact(typeid(T)));
    }

    // While the stage load runs or its pictures are still coming.
    bool loading() const;
    // Until the stage load has ended and its pictures are in, updating without
    // drawing (nothing is looked at meanwhile); returns the updates it took.
    int finishStageLoad(int limit = 600);
    // Until the keys reach the player, without drawing.
    int settle(int limit = 600);
    // n whole frames (update and draw), each after the pending loads end.
    void frames(int n, int frameMillis = 16);
    // n frames of the scene controller without drawing: for long stretches
    // whose pictures nobody looks at.
    void updates(int n);
    // A key held for one whole frame, then released (the release shows in the next frame).
    void tap(int code);
    // The key held for whole frames until `done` holds, then released: the frames it
    // took, 0 when it did not hold within the limit.
    int holdUntil(int code, const std::function<bool()>& done, int limit);

    // The mixer stops pulling samples: a sound set going keeps playing until stopped.
    void holdSound();
    bool isSePlaying(int se) const;
    void stopSe(int se) const;

private:
    std::unique_ptr<FrameDriver> driver_;
    app::SceneController* controller_ = nullptr;
    GameMasterHandler* handler_ = nullptr;
    component::ObjectActionComponent* actions_ = nullptr;
};

// A test on its own game scene: skipped without a display; keys, random
// draws and event-script statics are reset afterwards.
class GameSceneTest : public ::testing::Test {
protected:
    // The story number the scene is entered with (negative: the handler's own).
    virtual int story() const { return -1; }
    // Whether set-up waits for the stage load and the keys.
    virtual bool settleOnStart() const { return true; }

    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* find() const {
        return game->find<T>();
    }
    void frames(int n, int frameMillis = 16) { game->frames(n, frameMillis); }
    void updates(int n) { game->updates(n); }
    void tap(int code) { game->tap(code); }
    int holdUntil(int code, const std::function<bool()>& done, int limit) {
        return game->holdUntil(code, done, limit);
    }

    ScratchDir dir;
    std::unique_ptr<GameScene> game;
    FrameDriver* driver = nullptr;
    app::SceneController* controller = nullptr;
    GameMasterHandler* handler = nullptr;
    component::ObjectActionComponent* actions = nullptr;
};

// The camp on a new game with the mixer held (a short sound set going is still
// playing when checked); the player's actions at hand.
class CampGameTest : public GameSceneTest {
protected:
    int story() const override { return 0; }
    void SetUp() override;
    obj::GOCPlayer& character() const;

    act::PlayerAction* player = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
};

}  // namespace kwtest
