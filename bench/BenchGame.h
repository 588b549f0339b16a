#pragma once
// The game scene as the scene benches drive it: a scratch working folder whose
// resource/ points at a data tree, the camp of stage 1 loaded on very hard, and
// the walk into Shizuku's area.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Common/Log.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"

namespace benchgame {

template <class T>
T* find(component::ObjectActionComponent* actions) {
    return static_cast<T*>(actions->findExact(typeid(T)));
}

// The working folder of one run; removed when the bench ends.
class Workspace {
public:
    // Reads "<data root folder> [frames]"; prints the usage or the fault and
    // gives nothing when the tree is not there.
    static std::optional<Workspace> open(int argc, char** argv, const char* name, int defaultFrames, int minFrames) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: bench_%s <data root folder> [frames]\n", name);
            return std::nullopt;
        }
        const std::filesystem::path data = std::filesystem::absolute(argv[1]);
        if (!std::filesystem::is_directory(data / "json_data")) {
            std::fprintf(stderr, "no data tree at %s\n", data.c_str());
            return std::nullopt;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        kwlog::setSink(nullptr);
        Workspace w;
        w.frames = argc > 2 ? std::max(minFrames, std::atoi(argv[2])) : defaultFrames;
        // The game reads ./resource: a scratch folder that points at the tree.
        w.folder = std::filesystem::temp_directory_path() /
                   ("kw_bench_" + std::string(name) + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(w.folder);
        std::filesystem::create_directory_symlink(data, w.folder / "resource");
        std::filesystem::current_path(w.folder);
        return w;
    }

    void remove() const {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(folder);
    }

    int frames = 0;

private:
    std::filesystem::path folder;
};

struct Camp {
    GameMasterHandler* handler = nullptr;
    component::ObjectActionComponent* actions = nullptr;
};

// From the finished start-up into the camp at story 1, very hard, its stage loaded.
inline Camp enterCamp(kwtest::FrameDriver& driver) {
    driver.finishStartupLoading();
    app::SceneController* controller = driver.application().getSceneController();
    Camp camp;
    camp.handler = controller->getHandler();
    camp.handler->setStoryNumber(1);
    camp.handler->setDifficulty(3);
    driver.enterScene(app::SCENE_GAME);
    auto* game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
    camp.actions = game->getComponent();
    auto* loader = find<act::StageLoadAction>(camp.actions);
    for (int i = 0; i < 600 && loader->isLoading(); ++i) {
        driver.finishLoads();
        driver.runFrames(1);
    }
    return camp;
}

// Into Shizuku's area; her speech is skipped by the talk key until the field turns 2D.
inline void walkToShizuku(kwtest::FrameDriver& driver, const Camp& camp) {
    find<act::PlayerAction>(camp.actions)->getPlayer()->setPosition(Vec3(-1200, 0, 1200));
    for (int i = 0; i < 40; ++i) {
        driver.holdKey(LibHelper::KEY_Z);
        driver.runFrames(1);
        driver.releaseKey(LibHelper::KEY_Z);
        driver.runFrames(1);
        if (camp.handler->is2DMode()) break;
    }
}

}  // namespace benchgame
