#pragma once
// Root of every scene, action, game object and UI object: holds the service hub.
#include <memory>

class GameMasterHandler;
namespace res {
class ResourceList;
}
namespace app {
class SoundPlayer;
}

class BrimoEngineAbstruct {
public:
    explicit BrimoEngineAbstruct(GameMasterHandler* handler) : handler_(handler) {}

    GameMasterHandler* getHandler() const { return handler_; }
    std::shared_ptr<res::ResourceList> getResourceList() const;
    std::shared_ptr<app::SoundPlayer> getSoundPlayer() const;

private:
    GameMasterHandler* handler_;
};
