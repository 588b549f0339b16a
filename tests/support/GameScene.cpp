/*
 * Drives the game scene in tests. The constructor starts the application on the sample tree,
 * optionally sets the story number, enters the game scene and takes the game layer's action
 * component; ready() is true only when that component was found. Every stepping method finishes
 * pending loads before each update or frame. GameSceneTest builds one scene per test and resets
 * sound hold, input, fresh random draws and event-script statics afterwards, and CampGameTest adds
 * the player's actions.
 */
#include "GameScene.h"

#include "Application/Application.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Application/Script/EventScript.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "SampleTree.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperSound.h"
#include "library/LibHelper/SoundMixer.h"

namespace kwtest {

GameScene::GameScene(int story) {
    if (!haveDisplay()) return;
    restest::linkSampleTree();
    driver_ = std::make_unique<FrameDriver>();
    if (!driver_->started()) return;
    driver_->finishStartupLoading();
    controller_ = driver_->application().getSceneController();
    handler_ = controller_->getHandler();
    if (story >= 0) handler_->setStoryNumber(story);
    driver_->enterScene(app::SCENE_GAME);
    // If the game scene is not a GameLayer, the cast gives null, actions_ stays null and ready()
    // is false.
    auto* game = dynamic_cast<app::GameLayer*>(controller_->getScene(app::SCENE_GAME).get());
    if (game != nullptr) actions_ = game->getComponent();
}

GameScene::~GameScene() = default;

bool GameScene::loading() const {
    auto* load = find<act::StageLoadAction>();
    // Without a stage load action only the resource loader decides; its state 1 counts as still
    // loading.
    return (load != nullptr && load->isLoading()) || handler_->getResourceLoader()->getState() == 1;
}

int GameScene::finishStageLoad(int limit) {
    int n = 0;
    while (loading() && n < limit) {
        driver_->finishLoads();
        driver_->runUpdates(1);
        ++n;
    }
    // Returns the updates run; a result equal to limit means loading had not ended.
    return n;
}

int GameScene::settle(int limit) {
    auto* keys = find<act::KeyControlPlayerAction>();
    int n = 0;
    // The first updates come before the stage load has begun.
    while (n < limit && (n <= 5 || loading() || (keys != nullptr && keys->isStopped()))) {
        driver_->finishLoads();
        driver_->runUpdates(1);
        ++n;
    }
    // One whole frame, so that what the draws prepare is there too.
    frames(1);
    // The extra one counts the closing frame.
    return n + 1;
}

void GameScene::frames(int n, int frameMillis) {
    for (int i = 0; i < n; ++i) {
        driver_->finishLoads();
        driver_->runFrames(1, frameMillis);
    }
}

void GameScene::updates(int n) {
    for (int i = 0; i < n; ++i) {
        driver_->finishLoads();
        driver_->runUpdates(1);
    }
}

void GameScene::tap(int code) {
    driver_->holdKey(code);
    frames(1);
    driver_->releaseKey(code);
}

int GameScene::holdUntil(int code, const std::function<bool()>& done, int limit) {
    driver_->holdKey(code);
    int n = 0;
    // done is checked after each frame, and the first frame it holds on stops the loop with its
    // 1-based number, so 0 remains only when limit frames pass without it.
    for (int f = 1; f <= limit && !n; ++f) {
        frames(1);
        if (done()) n = f;
    }
    driver_->releaseKey(code);
    return n;
}

void GameScene::holdSound() { LibHelper::sound::holdDeviceForTesting(true); }

bool GameScene::isSePlaying(int se) const {
    // Only a result of 1 counts as playing.
    return LibHelper::isSoundPlaying(handler_->getResourceLoader()->get<res::SoundData>()->getSe(se)) == 1;
}

void GameScene::stopSe(int se) const {
    LibHelper::stopSound(handler_->getResourceLoader()->get<res::SoundData>()->getSe(se));
}

void GameSceneTest::SetUp() {
    if (!haveDisplay()) GTEST_SKIP() << "no display";
    game = std::make_unique<GameScene>(story());
    // The assertion ends set-up before any pointer is taken from a scene that is not ready.
    ASSERT_TRUE(game->ready());
    driver = &game->driver();
    controller = game->controller();
    handler = game->handler();
    actions = game->actions();
    // When settleOnStart is true, set-up waits through settle's default limit of 600 updates.
    if (settleOnStart()) game->settle();
}

void GameSceneTest::TearDown() {
    // The scene is destroyed first; then the global state it used is reset for the next test.
    game.reset();
    LibHelper::sound::holdDeviceForTesting(false);
    LibHelper::clearInputForTesting();
    LibHelper::resetRandomFreshForTesting();
    script::EventScript::resetStaticsForTesting();
}

void CampGameTest::SetUp() {
    GameSceneTest::SetUp();
    // A skipped or failed base set-up may have left game unset, so nothing below may run.
    if (IsSkipped() || HasFatalFailure()) return;
    game->holdSound();
    player = find<act::PlayerAction>();
    common = find<act::PlayerCommonDataAction>();
    // find gives null when the action is absent, so both are asserted.
    ASSERT_TRUE(player && common);
}

obj::GOCPlayer& CampGameTest::character() const { return *player->getPlayer(); }

}  // namespace kwtest
