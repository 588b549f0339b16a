/*
 * Owns a GOCPlayer of its own, made at construction, to show an animated character on a panel.
 * place sets its position, size and index, activates it and hands it back so the caller can choose
 * its motion and mover target. update advances the motion and then the mover, and draw renders the
 * current motion image at the character's position and size.
 */
#include "Application/UI/PlayerMotionViewForUI.h"

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

PlayerMotionViewForUI::PlayerMotionViewForUI(GameMasterHandler* handler)
    : UIObject(handler), character_(std::make_shared<obj::GOCPlayer>(handler)) {}

std::shared_ptr<obj::GOCPlayer> PlayerMotionViewForUI::place(const Vec3& position, int characterIndex, float scale) {
    character_->setPosition(position);
    character_->setSize(scale);
    character_->setIndex(characterIndex);
    character_->activate();
    return character_;
}

void PlayerMotionViewForUI::draw() {
    LibHelper::drawRotaGraph(character_->getX(), character_->getY(), character_->getSize(), 0.0,
                             character_->getMotionImage(), 1);
}

void PlayerMotionViewForUI::update() {
    character_->getMotion()->update();
    character_->getMover2D()->update();
}

}  // namespace ui
