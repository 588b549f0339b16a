#include "Application/ObjectAction/Bullet/BendLaserAction.h"

#include <algorithm>

#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace act {

BendLaserAction::BendLaserAction(GameMasterHandler* handler) : ObjectAction(handler) {
    bendLasers_.reserve(kBendLasers);
    freeSlots_.reserve(kBendLasers);
    for (int i = 0; i < kBendLasers; ++i) {
        bendLasers_.push_back(std::make_shared<obj::GOBulletBendLaser>(handler));
        bendLasers_.back()->setPoolIndex(i);
        freeSlots_.push_back(i);
    }
}

BendLaserAction::~BendLaserAction() {
    for (int& picture : pictures_) LibHelper::deleteImage(&picture);
}

void BendLaserAction::start() {
    EffectAction* effects = findSibling<EffectAction>();
    for (auto& laser : bendLasers_) laser->setEffectAction(effects);
}

int BendLaserAction::acquire() {
    // Taking from the front moves a cursor instead of shifting the list.
    while (freeFront_ < freeSlots_.size()) {
        const int slot = freeSlots_[freeFront_++];
        obj::GOBulletBendLaser& laser = *bendLasers_[static_cast<std::size_t>(slot)];
        // A listed laser a script switched on since the last update is not free any more.
        if (laser.isActive()) continue;
        laser.activate();
        laser.setActive(true);
        return slot;
    }
    return -1;
}

void BendLaserAction::update() {
    freeSlots_.clear();
    freeFront_ = 0;
    for (int i = 0; i < kBendLasers; ++i)
        if (!bendLasers_[static_cast<std::size_t>(i)]->isActive()) freeSlots_.push_back(i);
    for (auto& laser : bendLasers_) laser->update();
}

bool BendLaserAction::preparePictures() {
    if (LibHelper::getImageSize(pictures_[0], nullptr, nullptr) == 0) return true;
    for (int& picture : pictures_) LibHelper::deleteImage(&picture);
    return bendLasers_.front()->makeOnePassPictures(kPictures, pictures_.data());
}

// Every laser's layers in one quad per node, in one blend state: one batch for any
// number of lasers. Until the pictures can be made: every core, then every glow (two
// batches; glows add over the other lasers' cores where they cross).
void BendLaserAction::draw() {
    const bool any = std::any_of(bendLasers_.begin(), bendLasers_.end(), [](const auto& l) { return l->isActive(); });
    if (!any) {
        LibHelper::setDrawBlendMode(0, 0);
        return;
    }
    if (preparePictures()) {
        LibHelper::setDrawBlendPremultiplied();
        for (auto& laser : bendLasers_) {
            const int colour = laser->getColor();
            laser->drawOnePass(pictures_[static_cast<std::size_t>(colour >= 0 && colour < kPictures - 1 ? colour
                                                                                                     : kPictures - 1)]);
        }
        LibHelper::setDrawBlendMode(0, 0);
        return;
    }
    LibHelper::setDrawBlendMode(0, 0);
    for (auto& laser : bendLasers_) laser->drawCore();
    for (auto& laser : bendLasers_) laser->drawGlow();
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
