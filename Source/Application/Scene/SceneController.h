#pragma once
// Owns the 15 scene slots, runs the current scene and switches scenes.
#include <array>
#include <memory>

#include "Application/Scene/Scene.h"

class GameMasterHandler;
namespace res {
class ResourceLoader;
}

namespace app {

class FrameRateController;
class SoundPlayer;

class SceneController {
public:
    SceneController(std::shared_ptr<res::ResourceLoader> loader, std::shared_ptr<SoundPlayer> soundPlayer);
    ~SceneController();

    void update();
    void draw();
    // Ends the process with exit code 1 when the quit index is current.
    Scene* getCurrentScene();
    void forceChange() { forceChange_ = true; }

    int getCurrentIndex() const { return current_; }
    GameMasterHandler* getHandler() const { return handler_.get(); }
    // Puts a scene into a slot (scenes are created by the constructor; tests swap them).
    void setScene(int index, std::shared_ptr<Scene> scene);
    std::shared_ptr<Scene> getScene(int index) const;
    FrameRateController* getFrameRateController() const { return frameRate_.get(); }

private:
    std::shared_ptr<GameMasterHandler> handler_;
    std::shared_ptr<FrameRateController> frameRate_;
    std::array<std::shared_ptr<Scene>, SCENE_COUNT> scenes_;
    bool forceChange_ = false;
    int current_ = 0;
    int previous_ = 0;
};

}  // namespace app
