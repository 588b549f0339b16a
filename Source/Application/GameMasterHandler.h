/*
 * Hands out the resource loader and the sound player as shared pointers and holds a non-owning
 * pointer to the scene controller. It also keeps the stage, story number, difficulty, 2D direction
 * and its target, and the 2D mode flag as plain values behind getters and setters. The controller
 * must be set before the current scene is asked for; until then that scene is null.
 */
#pragma once
// The service hub and the game's shared state.
#include <memory>

#include "Application/BrimoEngineAbstruct.h"

namespace res {
class ResourceLoader;
}
namespace app {
class SceneController;
class Scene;
}  // namespace app

class GameMasterHandler {
public:
    explicit GameMasterHandler(std::shared_ptr<res::ResourceLoader> loader);

    // Returned by value, so each caller shares ownership of the loader.
    std::shared_ptr<res::ResourceLoader> getResourceLoader() const { return resourceLoader_; }
    std::shared_ptr<app::SoundPlayer> getSoundPlayer() const { return soundPlayer_; }
    void setSoundPlayer(std::shared_ptr<app::SoundPlayer> player) { soundPlayer_ = std::move(player); }
    app::SceneController* getSceneController() const { return sceneController_; }
    void setSceneController(app::SceneController* controller) { sceneController_ = controller; }
    // Ends the process with exit code 1 when the quit index is current.
    app::Scene* getCurrentScene() const;

    int getStage() const { return stage_; }
    void setStage(int stage) { stage_ = stage; }
    int getStoryNumber() const { return storyNumber_; }
    void setStoryNumber(int n) { storyNumber_ = n; }
    int getDifficulty() const { return difficulty_; }
    void setDifficulty(int d) { difficulty_ = d; }
    int get2DDirection() const { return direction2D_; }
    void set2DDirection(int d) { direction2D_ = d; }
    int get2DDirectionTarget() const { return direction2DTarget_; }
    void set2DDirectionTarget(int d) { direction2DTarget_ = d; }
    bool is2DMode() const { return mode2D_; }
    void set2DMode(bool on) { mode2D_ = on; }

    // Stage, story number, difficulty and the 2D direction back to 0; the mode stays.
    void resetProgress();
    // A fixed factor that no setter changes.
    float getScale3D() const { return 1.5f; }

private:
    std::shared_ptr<res::ResourceLoader> resourceLoader_;
    std::shared_ptr<app::SoundPlayer> soundPlayer_;
    // Not owned: whoever sets it must keep it alive for as long as the handler uses it.
    app::SceneController* sceneController_ = nullptr;
    int stage_ = 0;
    int storyNumber_ = 0;
    int difficulty_ = 0;
    int direction2D_ = 0;
    int direction2DTarget_ = 0;
    bool mode2D_ = false;
};
