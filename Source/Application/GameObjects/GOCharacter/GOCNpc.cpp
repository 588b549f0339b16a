#include "Application/GameObjects/GOCharacter/GOCNpc.h"

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCNpc::GOCNpc(GameMasterHandler* handler)
    : GOCharacter<GOCNpc>(handler, this),
      motion_(std::make_shared<GameObjectMotion>()),
      mover3D_(std::make_shared<GameObjectMover3D>(this)),
      collider_(std::make_shared<GameObjectCircleCollider>(this)),
      eventScript_(std::make_shared<GOCNpcEventScript>()) {
    // NPCs face the camera at first; only the index is set, the angle stays.
    setDirectionIndex(6);
}

GOCNpc::~GOCNpc() = default;

void GOCNpc::activate() {
    setActive(true);
    // The game-object index is the NPC kind; NpcImage answers an empty table outside its kinds.
    motion_->setMotionTable(&getResourceList()->at<res::NpcImage>(res::SLOT_NPC_IMAGE)->getMotions(GameObject::getIndex()));
    motion_->setMotion(0);
    refreshDrawPosition();
    refreshImageSize();
}

void GOCNpc::refreshImageSize() {
    int w = 0, h = 0;
    LibHelper::getImageSize(getMotionImage(), &w, &h);
    imageSize_ = Vec3(static_cast<float>(w), static_cast<float>(h), 0.0f);
}

float GOCNpc::getBillboardSize() { return getSize() * 2.0f * imageSize_.x / 5.3f; }

void GOCNpc::update() {
    if (!isActive()) return;
    motion_->update();
    mover3D_->update();
    refreshDrawPosition();
    refreshImageSize();
    countFrame();
}

void GOCNpc::draw() {
    if (!isActive() || getHandler()->is2DMode()) return;
    // Centre (0.5, 0.0): the feet stand at the position.
    LibHelper::drawBillboard(drawPosition_, 0.5f, 0.0f, getBillboardSize(), 0.0f, getMotionImage());
}

}  // namespace obj
