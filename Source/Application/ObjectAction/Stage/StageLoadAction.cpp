/*
 * Loads a stage's resources asynchronously while pausing the scene's other actions, then finishes
 * the setup once loading is done. start picks the stage from the save document or the handler and
 * calls loadStage. loadStage stops the other actions, releases the previous stage's map, event,
 * NPC and bomb-image data, and requests the new data. update polls the load and, when it is done,
 * loads event areas and NPCs, sets the stage object models and resumes the others. After start, it
 * also plays the stage music once. The destructor releases the same resources.
 */
#include "Application/ObjectAction/Stage/StageLoadAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Shader/ShaderAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/Model/MapModel.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/PlayData.h"
#include "Resource/UserData/PlayDocument.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace act {

StageLoadAction::~StageLoadAction() { releaseStageResources(); }

int StageLoadAction::stageModelId(int stage) {
    // Stages 1 to 18 use model stage + 1 (stage 5 uses 6), stage 19 uses 20, and any other stage,
    // 0 included, uses 21.
    if (stage >= 1 && stage <= 18) return stage + 1;
    if (stage == 19) return 20;
    return 21;
}

int StageLoadAction::stageMusic(int stage) {
    // -1 means no music, and update then starts none.
    switch (stage) {
        case 1: case 4: case 5: case 7: return 1;  // CAMP_ENV
        case 2: case 3: return 2;                  // ROOD_1
        case 6: return 4;                          // ROOD_2
        case 8: return 6;                          // ROOD_3
        case 9: return 8;                          // ROOD_4
        default: return -1;
    }
}

// Also gives the shader pass the stage's value: 1.0 for stages 9, 10 and 16.
std::vector<int> StageLoadAction::stageModelIds() const {
    const int stage = getHandler()->getStage();
    if (shader_ != nullptr) {
        // Each call resets the value first, so a stage loaded after stage 9, 10 or 16 gets the
        // usual value back.
        shader_->resetStageValue();
        if (stage == 9 || stage == 10 || stage == 16) shader_->setStageValue(1.0f);
    }
    // One model per stage; loadStage appends the save-point model to this list.
    return {stageModelId(stage)};
}

void StageLoadAction::start() {
    // Music plays only on the first load that finishes after start. Later loadStage calls leave
    // the music as it is.
    playStageMusic_ = true;
    loading_ = false;
    shader_ = findSibling<ShaderAction>();
    int stage = getHandler()->getStage();
    auto* play = getHandler()->getResourceLoader()->find<res::PlayData>();
    const nlohmann::json document = play != nullptr ? play->getCurrent() : nlohmann::json();
    // A document the save data's loader refuses starts a new game, on stage 1 too.
    if (!res::isEmptyPlayDocument(document) && res::isWellFormedPlayDocument(document)) {
        // A well-formed document whose stage_id is 3.0 or "3" fails the integer test, so the
        // handler's stage is kept.
        const auto id = document.is_object() ? document.find("stage_id") : document.end();
        if (id != document.end() && id->is_number_integer()) {
            stage = id->get<int>();
        } else {
            kwlog::writef(kwlog::Level::Warning, kwlog::Area::Game,
                          "play document without a whole \"stage_id\": stage %d kept", stage);
        }
    }
    loadStage(stage);
}

void StageLoadAction::stopOthers(bool stopped) {
    // Only the exact types StageLoadAction and KeyControlAction are skipped, compared by typeid.
    // Key input therefore keeps running during a load, while a subclass of either type would still
    // be stopped.
    for (ObjectAction* action : getComponent()->getActions()) {
        if (action == this || typeid(*action) == typeid(StageLoadAction) || typeid(*action) == typeid(KeyControlAction))
            continue;
        action->setStopped(stopped);
    }
}

void StageLoadAction::releaseStageResources() {
    res::ResourceLoader* loader = getHandler()->getResourceLoader().get();
    if (loader == nullptr) return;
    loader->unload<res::MapModel>();
    loader->unload<res::EventData>();
    loader->unload<res::NpcData>();
    loader->unload<res::PlayerBomImage>();
}

void StageLoadAction::loadStage(int stage) {
    getHandler()->setStage(stage);
    // The others are stopped before the old data is released and stay stopped until update resumes
    // them after the new data is in.
    stopOthers(true);
    releaseStageResources();
    res::ResourceLoader* loader = getHandler()->getResourceLoader().get();
    // The requests below fall between startLoading here and finishLoading in update.
    loader->startLoading();
    std::vector<int> ids = stageModelIds();
    ids.push_back(1);  // the save-point model
    if (auto* maps = loader->find<res::MapModel>()) {
        maps->loadStageModels(ids);
        maps->setLoaded(true);
    }
    // The stage object models are reset now and set again in update with the new ids.
    if (auto* models = findSibling<StageObjectsModelAction>()) models->resetModels();
    loader->get<res::EventData>();
    loader->get<res::NpcData>();
    loader->get<res::PlayerBomImage>();
    // update does nothing until this flag is set.
    loading_ = true;
}

void StageLoadAction::update() {
    // Polled each frame; nothing happens until the library reports the asynchronous loads done.
    if (!loading_ || !LibHelper::isAsyncLoadDone()) return;
    res::ResourceLoader* loader = getHandler()->getResourceLoader().get();
    loader->finishLoading();
    const int stage = getHandler()->getStage();
    // Stage 0 gets no event areas and no NPCs.
    if (stage != 0) {
        if (auto* areas = findSibling<EventAreaAction>()) areas->loadEventAreas();
        if (auto* npcs = findSibling<NpcAction>()) npcs->loadStageNpcs();
    }
    // stageModelIds runs again here, so the shader's stage value is set a second time for the same
    // stage.
    if (auto* models = findSibling<StageObjectsModelAction>()) models->setModels(stageModelIds());
    // The others resume only once the new data and models are in place.
    stopOthers(false);
    loading_ = false;
    if (playStageMusic_) {
        playStageMusic_ = false;
        const int music = stageMusic(stage);
        // Example: stage 6 plays music 4, while stage 10 maps to -1 and plays nothing. No music
        // starts without a sound player.
        if (music >= 0 && getSoundPlayer()) getSoundPlayer()->playBgm(music);
    }
}

}  // namespace act
