/*
 * Draws a novel character as stacked part pictures. Each update advances the body, eye, eyebrow,
 * mouth and motion animations, then the facial effect and the mover. Draw looks up the character
 * record by index and layers the body, eyes, eyebrows and mouth, with the facial effect on top.
 * The back side lowers the draw brightness to 100 before the parts and restores full brightness
 * after them. Blending is reset at the end.
 */
#include "Application/GameObjects/GONovel/GONovelModel.h"

#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

GONovelModel::GONovelModel(GameMasterHandler* handler)
    : GameObject(handler),
      mover_(std::make_shared<GameObjectMover2D>(this)),
      body_(std::make_shared<NovelModelBodyAnimation>(handler)),
      eye_(std::make_shared<NovelModelEyeAnimation>(handler)),
      eyebrow_(std::make_shared<NovelModelEyeBrowAnimation>(handler)),
      mouth_(std::make_shared<NovelModelMouthAnimation>(handler)),
      motion_(std::make_shared<NovelModelMotionAnimation>(handler)),
      facialEffect_(std::make_shared<NovelModelFacialEffect>(handler)) {}

void GONovelModel::activate() {
    setActive(true);
    facialEffect_->reset();
}

void GONovelModel::update() {
    if (!isActive()) return;
    body_->update();
    eye_->update();
    eyebrow_->update();
    mouth_->update();
    motion_->update();
    facialEffect_->update();
    mover_->update();
    countFrame();
}

void GONovelModel::draw() {
    if (!isActive()) return;
    // Brightness is state shared by every later draw, so it is set on both paths and not left over
    // from another object.
    if (backSide_) LibHelper::setDrawBright(100, 100, 100);
    else LibHelper::setDrawBright(255, 255, 255);
    const auto* pictures = getResourceList()->at<res::NovelImage>(res::SLOT_NOVEL_IMAGE);
    // States come from scripts: one outside the record's pictures draws nothing.
    const res::NovelImage::Character& record = pictures->getCharacter(getIndex());
    // The call order sets the stacking: later parts cover earlier ones, so the face parts sit on
    // the body.
    drawPart(res::handleAt(record.bodies, body_->getState()));
    drawPart(res::handleAt(record.eyes, eye_->getPicture()));
    drawPart(res::handleAt(record.eyebrows, eyebrow_->getPicture()));
    drawPart(res::handleAt(record.mouths, mouth_->getPicture()));
    // The effect is placed at the model position without the motion offset, so it does not follow
    // the motion.
    facialEffect_->draw(getX(), getY());
    if (backSide_) LibHelper::setDrawBright(255, 255, 255);
    // Resets blending so that objects drawn next are not affected by the mode the facial effect
    // may have left.
    LibHelper::setDrawBlendMode(0, 0);
}

void GONovelModel::drawPart(int image) {
    // Both 0 and -1 mean there is no picture for this state.
    if (image == 0 || image == -1) return;
    LibHelper::drawRotaGraph(getX() + motion_->getOffsetX(), getY() + motion_->getOffsetY(), getSize(), 0.0, image,
                             1);
}

}  // namespace obj
