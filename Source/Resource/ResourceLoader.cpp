/*
 * Creates one object of each resource class and registers it in two places: the owning component,
 * whose order the type lookup scans, and its slot in the shared list. Then it inits them all. A
 * loading phase runs startLoading, then pollLoading on each frame until the platform reports the
 * asynchronous loads done, then finishLoading. finishLoading times the phase, logs the time and
 * judges the watched loads. The two draw methods animate the loading pictures, advancing a frame
 * counter on each call.
 */
#include "Resource/ResourceLoader.h"

#include <cstdio>

#include "Resource/Data/EventData.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/Images/BackgroundImage.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"
#include "Resource/Images/DifficultyMenuImage.h"
#include "Resource/Images/EventImage.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/InGameMenuImage.h"
#include "Resource/Images/ItemImage.h"
#include "Resource/Images/LayerScreenImage.h"
#include "Resource/Images/LevelUpDisplayImage.h"
#include "Resource/Images/LoadingImage.h"
#include "Resource/Images/NovelImage.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/Images/SaveMenuImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/Images/WeaponImage.h"
#include "Resource/Model/MapModel.h"
#include "Resource/ResourceFiles.h"
#include "Resource/Shader/ShaderBinary.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GlobalData.h"
#include "Resource/UserData/PlayData.h"
#include "library/LibHelper/LibHelper.h"

namespace res {

ResourceLoader::ResourceLoader()
    : component_(std::make_shared<component::ResourceComponent>()), list_(std::make_shared<ResourceList>()) {
    // Creation order: this is also the order of init and of the lookup scan.
    create<LoadingImage>(SLOT_LOADING_IMAGE);
    create<LayerScreenImage>(SLOT_LAYER_SCREEN_IMAGE);
    create<ScoreBoradImage>(SLOT_SCORE_BORAD_IMAGE);
    create<LevelUpDisplayImage>(SLOT_LEVEL_UP_DISPLAY_IMAGE);
    create<InGameMenuImage>(SLOT_IN_GAME_MENU_IMAGE);
    create<SaveMenuImage>(SLOT_SAVE_MENU_IMAGE);
    create<DifficultyMenuImage>(SLOT_DIFFICULTY_MENU_IMAGE);
    create<ShopPanelImage>(SLOT_SHOP_PANEL_IMAGE);
    create<PlayerImage>(SLOT_PLAYER_IMAGE);
    create<EnemyImage>(SLOT_ENEMY_IMAGE);
    create<NpcImage>(SLOT_NPC_IMAGE);
    create<BulletImage>(SLOT_BULLET_IMAGE);
    create<WeaponImage>(SLOT_WEAPON_IMAGE);
    create<ParticleImage>(SLOT_PARTICLE_IMAGE);
    create<ItemImage>(SLOT_ITEM_IMAGE);
    create<NovelImage>(SLOT_NOVEL_IMAGE);
    create<FontImage>(SLOT_FONT_IMAGE);
    create<PlayerBomImage>(SLOT_PLAYER_BOM_IMAGE);
    create<EventImage>(SLOT_EVENT_IMAGE);
    // BackgroundImage is created after the event picture although its slot is 11, so creation
    // order differs from slot order.
    create<BackgroundImage>(SLOT_BACKGROUND_IMAGE);
    create<MapModel>(SLOT_MAP_MODEL);
    create<EventData>(SLOT_EVENT_DATA);
    create<ItemData>(SLOT_ITEM_DATA);
    create<NpcData>(SLOT_NPC_DATA);
    create<WeaponData>(SLOT_WEAPON_DATA);
    create<ShaderBinary>(SLOT_SHADER_BINARY);
    create<SoundData>(SLOT_SOUND_DATA);
    create<PlayData>(SLOT_PLAY_DATA);
    create<ConfigData>(SLOT_CONFIG_DATA);
    create<GlobalData>(SLOT_GLOBAL_DATA);
    // init runs once for every resource, in the same creation order, before any load.
    component_->setupAll();
}

// The watched loads point into the handle slots of resources that die with this loader, so they
// are dropped before those resources are freed.
ResourceLoader::~ResourceLoader() { files::forgetWatchedLoads(); }

void ResourceLoader::startLoading() {
    // State 1 means a loading phase is running; finishLoading moves it to 2.
    state_ = 1;
    LibHelper::setAsyncLoad(1);
    animFrame_ = 0;
    loadFinished_ = false;
    phaseStart_ = LibHelper::getMillis();
}

bool ResourceLoader::pollLoading() {
    // Returns true on every call during the phase, including the call that finishes it, and false
    // once the state has left 1.
    if (state_ != 1) return false;
    if (LibHelper::isAsyncLoadDone()) finishLoading();
    return true;
}

void ResourceLoader::finishLoading() {
    LibHelper::setAsyncLoad(0);
    state_ = 2;
    // Converts milliseconds to seconds: a phase of 2500 ms is logged as 2.500000, under a
    // load-time-in-seconds label.
    const float seconds = static_cast<float>(LibHelper::getMillis() - phaseStart_) / 1000.0f;
    char line[64];
    std::snprintf(line, sizeof line, "%f\n", static_cast<double>(seconds));
    LibHelper::writeLog(std::string("ロード時間（秒）：") + line);
    // The watched loads are judged only after asynchronous loading is switched off.
    files::checkFinishedLoads();
    loadFinished_ = true;
}

void ResourceLoader::drawLoading() {
    auto* image = list_->at<LoadingImage>(SLOT_LOADING_IMAGE);
    LibHelper::drawRotaGraph(960.0f, 540.0f, 1.0, 0.0, image->getHandle(animFrame_), 1);
    // Loading pictures 0 to 9 cycle, one per call: frame 9 wraps back to 0.
    animFrame_ = (animFrame_ + 1) % 10;
}

void ResourceLoader::drawSceneLoading() {
    auto* image = list_->at<LoadingImage>(SLOT_LOADING_IMAGE);
    // Picture 12 is drawn at quarter size and turns by π/66 radians per call, a full turn every
    // 132 calls; picture 10 stays still.
    LibHelper::drawRotaGraph(225.0f, 830.0f, 0.25, animFrame_ * 3.14 / 66, image->getHandle(12), 1);
    LibHelper::drawRotaGraph(1000.0f, 880.0f, 1.0, 0.0, image->getHandle(10), 1);
    ++animFrame_;
}

}  // namespace res
