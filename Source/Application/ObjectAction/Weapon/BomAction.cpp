/*
 * Provides the machinery the bomb subclasses drive. The constructor makes a fixed number of
 * effects, and start() looks up the sibling actions. update() runs the subclass timeline for the
 * current counter, then updates the effects and advances the counter. A bomb calls begin() to run
 * from frame 0 and finish() from a step to stop, after which runBomSteps runs no further rows. The
 * helpers that use a sibling skip their work when it is missing, and focusPoint falls back to
 * kCentre.
 */
#include "Application/ObjectAction/Weapon/BomAction.h"

#include <numbers>

#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Resource/Images/PlayerBomImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

namespace {
// Used when no PlayerAction was found, and as the spot of every Mira effect.
const Vec3 kCentre(960.0f, 540.0f, 0.0f);
}  // namespace

BomAction::BomAction(GameMasterHandler* handler, int effects) : ObjectAction(handler) {
    // effect(i) and activateEffect do no range check, so a subclass must create every index it
    // uses. Azuma passes 2 for effects 0 and 1; activateMiraEffects needs at least 5.
    for (int i = 0; i < effects; ++i) effects_.push_back(std::make_shared<obj::GOEffect>(handler));
}

BomAction::~BomAction() = default;

void BomAction::start() {
    minionAction_ = findSibling<MinionAction>();
    bossAction_ = findSibling<BossAction>();
    bulletAction_ = findSibling<BulletAction>();
    playerBomAction_ = findSibling<PlayerBomAction>();
    playerDamageAction_ = findSibling<PlayerDamageAction>();
    playerAction_ = findSibling<PlayerAction>();
}

void BomAction::draw() {
    if (!active_) return;
    for (const auto& e : effects_) e->draw();
}

void BomAction::update() {
    if (!active_) return;
    // The counter is read before the increment, so the first update after begin() runs the frame-0
    // steps.
    runTimeline(frameCount_);
    for (const auto& e : effects_) e->update();
    ++frameCount_;
}

void BomAction::begin() {
    active_ = true;
    // Calling begin() on a running bomb restarts it at frame 0.
    frameCount_ = 0;
    setInvincible();
}

void BomAction::finish() {
    active_ = false;
    for (const auto& e : effects_) e->reset();
    // While another bomb still runs, this one hides its own effects but leaves the shared bomb
    // state and the invincibility on.
    if (playerBomAction_ && playerBomAction_->isAnyBombRunning()) return;
    if (playerBomAction_) {
        playerBomAction_->resetSpeedFactor();
        playerBomAction_->setBombActive(false);
    }
    if (playerDamageAction_) playerDamageAction_->setInvincible(false);
}

void BomAction::playSe(int id) const {
    if (auto sound = getSoundPlayer()) sound->playSe(id);
}

void BomAction::setInvincible() const {
    if (playerDamageAction_) playerDamageAction_->setInvincible(true);
}

Vec3 BomAction::focusPoint() const { return playerAction_ ? playerAction_->getAimPoint() : kCentre; }

void BomAction::activateEffect(std::size_t i, int image, const Vec3& position, float size, int blend,
                               int alpha) const {
    obj::GOEffect& e = *effects_[i];
    e.activate();
    e.setImage(image);
    e.setPosition(position);
    e.setSize(size);
    e.setBlendMode(blend);
    e.setAlpha(alpha);
}

void BomAction::activateMiraEffects() const {
    const auto images = miraImages();
    // A missing image set gives handle 0 for every picture.
    const int dial = images ? images->getDial() : 0;
    const int lock = images ? images->getMagicLock() : 0;
    const int text = images ? images->getMagicText() : 0;
    // Effects 0–2 start at size 0 with alpha 200, and effects 3–4 at size 1.3 with alpha 0. The
    // dial is turned π/4, which is 45°.
    activateEffect(0, dial, kCentre, 0.0f, 0, 200);
    effects_[0]->setAngle(std::numbers::pi_v<float> / 4.0f);
    activateEffect(1, lock, kCentre, 0.0f, 0, 200);
    activateEffect(2, text, kCentre, 0.0f, 2, 200);
    activateEffect(3, lock, kCentre, 1.3f, 1, 0);
    activateEffect(4, text, kCentre, 1.3f, 1, 0);
}

void BomAction::eraseNearShots() const {
    // Radius 200 around the same point focusPoint() gives the effects.
    if (bulletAction_) bulletAction_->eraseShotsInside(focusPoint(), 200.0f, true, true);
}

std::shared_ptr<res::MiraBomImage> BomAction::miraImages() const {
    const auto list = getResourceList();
    const auto* set = list ? list->at<res::PlayerBomImage>(res::SLOT_PLAYER_BOM_IMAGE) : nullptr;
    return set ? set->getMira() : nullptr;
}

std::shared_ptr<res::AzumaBomImage> BomAction::azumaImages() const {
    const auto list = getResourceList();
    const auto* set = list ? list->at<res::PlayerBomImage>(res::SLOT_PLAYER_BOM_IMAGE) : nullptr;
    return set ? set->getAzuma() : nullptr;
}

}  // namespace act
