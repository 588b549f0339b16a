/*
 * Base of the timed states. apply restarts a state with a level and a duration in seconds. update
 * runs the enemy or player hook on each active frame and then counts the frame, and isExpired
 * turns true once the count reaches duration times 60. The owner setters cache the owner's
 * position for screenPoint. reset clears the counters and reloads the icon that drawIcon shows
 * next to the time left.
 */
#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

#include <algorithm>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCAbnormalState::GOCAbnormalState(GameMasterHandler* handler, component::ObjectActionComponent* actionList)
    : BrimoEngineAbstruct(handler), actionList_(actionList) {}

void GOCAbnormalState::setEnemyOwner(GOCEnemy* owner) {
    enemyOwner_ = owner;
    ownerPosition_ = owner ? &owner->getPosition() : nullptr;
}

void GOCAbnormalState::setPlayerOwner(GOCPlayer* owner) {
    playerOwner_ = owner;
    ownerPosition_ = owner ? &owner->getPosition() : nullptr;
}

void GOCAbnormalState::apply(int level, int duration) {
    // Only a running state of a higher level blocks a new one. An equal or lower level restarts
    // it, so reapplying level 2 over a running level 2 refreshes the duration.
    if (active_ && level_ > level) return;
    reset();
    active_ = true;
    level_ = level;
    duration_ = duration;
}

void GOCAbnormalState::reset() {
    active_ = false;
    level_ = 0;
    duration_ = 0;
    count_ = 0;
    icon_ = 0;
    // Without a handler or loader the icon stays 0. The index comes from the subclass constructor.
    if (getHandler() && getHandler()->getResourceLoader())
        icon_ = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE)->getAbnormalIcon(iconIndex_);
}

void GOCAbnormalState::update() {
    if (!active_) return;
    if (enemyOwner_) updateOnEnemy();
    if (playerOwner_) updateOnPlayer();
    // Counting after the hooks means the first active frame sees count 0, which the subclasses use
    // to apply their effect only once.
    ++count_;
}

void GOCAbnormalState::clear() {
    reset();
    active_ = false;
}

std::string GOCAbnormalState::remainingText() const {
    // With a 150-second duration at count 600, 140 seconds remain, shown as 02:20. A negative
    // remainder clamps to 00:00.
    const int remaining = duration_ - count_ / 60;
    const int minutes = std::clamp(remaining / 60, 0, 99);
    const int seconds = std::clamp(remaining % 60, 0, 99);
    return LibHelper::zeroPad(std::to_string(minutes), 2) + ":" + LibHelper::zeroPad(std::to_string(seconds), 2);
}

Vec3 GOCAbnormalState::screenPoint() const {
    if (!ownerPosition_) return Vec3();
    if (getHandler()->is2DMode()) return *ownerPosition_;
    return LibHelper::worldToScreen(*ownerPosition_);
}

GOCPlayerStatus* GOCAbnormalState::playerStatus() const {
    return playerOwner_ ? playerOwner_->getStatus().get() : nullptr;
}

void GOCAbnormalState::playSe(int id) const {
    if (getHandler() && getSoundPlayer()) getSoundPlayer()->playSe(id);
}

void GOCAbnormalState::drawIcon(int row) {
    // Row 2 puts the icon at y 910 and the text at y 900.
    LibHelper::drawStretched(1770.0f, static_cast<float>(1030 - 60 * row), 50.0f, 50.0f, icon_, 1);
    const auto* fonts = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE);
    LibHelper::drawString(1810, 1020 - 60 * row, remainingText(), LibHelper::getColor(255, 255, 255),
                          fonts->getFont(res::FontImage::LORE));
}

}  // namespace obj
