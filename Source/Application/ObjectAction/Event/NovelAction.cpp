/*
 * Holds the novel display objects: a system message, fixed counts of pictures and models, a text
 * box and an overlay text. update and draw pass through them in a fixed order. Models and pictures
 * are drawn in draw mode 2, then mode 0 is set for the texts and the message. start rebuilds both
 * text objects with the scene counter sibling, and closeNovel, which EventAreaAction calls when an
 * event ends, hides the text box and deactivates every model.
 */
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
    // Stand-ins until start gives the boxes the scene counter, so the getters never hand out null.
    text_ = std::make_shared<obj::GONovelText>(handler, nullptr);
    overRayText_ = std::make_shared<obj::GONovelOverRayText>(handler, nullptr);
}

NovelAction::~NovelAction() = default;

void NovelAction::start() {
    const auto* counter = findSibling<EventAreaSceneCounterAction>();
    // The constructor's text objects are replaced here, and the counter is null when no sibling
    // exists.
    text_ = std::make_shared<obj::GONovelText>(getHandler(), counter);
    overRayText_ = std::make_shared<obj::GONovelOverRayText>(getHandler(), counter);
}

void NovelAction::draw() {
    // Draw mode 2 applies only to the models and pictures; it is reset to 0 before the text.
    LibHelper::setDrawMode(2);
    for (const auto& model : models_) model->draw();
    for (const auto& picture : pictures_) picture->draw();
    LibHelper::setDrawMode(0);
    text_->draw();
    overRayText_->draw();
    systemMessage_->draw();
}

void NovelAction::update() {
    for (const auto& model : models_) model->update();
    for (const auto& picture : pictures_) picture->update();
    text_->update();
    overRayText_->update();
    systemMessage_->update();
}

void NovelAction::closeNovel() {
    // Pictures, the overlay text and the system message are left as they are.
    text_->hideBox();
    for (const auto& model : models_) model->setActive(false);
}

}  // namespace act
