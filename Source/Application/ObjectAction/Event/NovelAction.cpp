#include "Application/ObjectAction/Event/NovelAction.h"

#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

NovelAction::NovelAction(GameMasterHandler* handler) : ObjectAction(handler) {
    systemMessage_ = std::make_shared<obj::GONovelSystemMessage>(handler);
    for (int i = 0; i < kPictureCount; ++i) pictures_.push_back(std::make_shared<obj::GONovelObjectPicture>(handler));
    for (int i = 0; i < kModelCount; ++i) models_.push_back(std::make_shared<obj::GONovelModel>(handler));
}

NovelAction::~NovelAction() = default;

void NovelAction::start() {
    const auto* counter = findSibling<EventAreaSceneCounterAction>();
    text_ = std::make_shared<obj::GONovelText>(getHandler(), counter);
    overRayText_ = std::make_shared<obj::GONovelOverRayText>(getHandler(), counter);
}

void NovelAction::draw() {
    LibHelper::setDrawMode(2);
    for (const auto& model : models_) model->draw();
    for (const auto& picture : pictures_) picture->draw();
    LibHelper::setDrawMode(0);
    if (text_) text_->draw();
    if (overRayText_) overRayText_->draw();
    systemMessage_->draw();
}

void NovelAction::update() {
    for (const auto& model : models_) model->update();
    for (const auto& picture : pictures_) picture->update();
    if (text_) text_->update();
    if (overRayText_) overRayText_->update();
    systemMessage_->update();
}

void NovelAction::closeNovel() {
    if (text_) text_->hideBox();
    for (const auto& model : models_) model->setActive(false);
}

}  // namespace act
