#pragma once
// The application: start-up, the main loop and shut-down.
#include <memory>
#include <string>

namespace res {
class ResourceLoader;
class PlayerImage;
class EnemyImage;
class NpcImage;
}  // namespace res

namespace app {

class SceneController;
class SoundPlayer;
class WindowChanger;

class Application {
public:
    Application();
    ~Application();

    int init();
    void run();
    // One step of the run loop; false once the window has closed.
    bool step();
    void frame();
    bool pumpMessages();
    void end();

    SceneController* getSceneController() const { return sceneController_.get(); }
    res::ResourceLoader* getResourceLoader() const { return resourceLoader_.get(); }
    // Requests the start-up resources and enters the start-up loading phase.
    void beginStartupLoading();

private:
    static constexpr int kLoadingFrameMillis = 16;
    void afterLoading();
    void paceLoadingFrame();

    std::string title_;
    std::shared_ptr<SceneController> sceneController_;
    std::shared_ptr<res::ResourceLoader> resourceLoader_;
    std::shared_ptr<SoundPlayer> soundPlayer_;
    std::shared_ptr<WindowChanger> windowChanger_;
    // The character image sets the start-up requests return, linked after loading.
    res::PlayerImage* playerImage_ = nullptr;
    res::EnemyImage* enemyImage_ = nullptr;
    res::NpcImage* npcImage_ = nullptr;
    int lastLoadingFrame_ = -1;  // when the last start-up loading frame ended; -1 before the first
};

// The program entry's body: 0 after the window closes, -1 when the library fails.
int runGame();

}  // namespace app
