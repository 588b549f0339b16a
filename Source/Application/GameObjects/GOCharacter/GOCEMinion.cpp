/*
 * Runs one pooled minion. activate loads the pictures of its kind and restarts the 30-frame growth
 * and spawn-in colour. update moves it and steps its motion, movers, health and states. draw picks
 * a sprite or billboard from the current motion frame and view direction. clear and defeat put its
 * fields back so the slot can be reused, while the drop item is renewed only by activate.
 */
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"

#include <cmath>

#include "Application/Collision/Direction.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

namespace {

// True only for a frame that indexes the cell list; a negative or too large frame makes the
// callers fall back to picture 0.
bool holds(const std::vector<int>& cells, int frame) {
    return frame >= 0 && static_cast<std::size_t>(frame) < cells.size();
}

}  // namespace

GOCEMinion::GOCEMinion(GameMasterHandler* handler)
    : GOCEnemy(handler),
      mover2D_(std::make_shared<GameObjectMover2D>(this)),
      mover3D_(std::make_shared<GameObjectMover3D>(this)) {
    // Starts from a cleared record, so a freshly built minion matches one that was defeated.
    clear();
}

void GOCEMinion::activate() {
    setActive(true);
    motion_->setMotionTable(&getResourceList()->at<res::EnemyImage>(res::SLOT_ENEMY_IMAGE)->getMinion(getIndex()));
    motion_->setMotion(0);
    dropItem_ = GOCEMinionDropItem{};
    scaleTween_.reset();
    scaleTween_.start(30, 1.0f);
    startSpawnInColour(redTween_, greenTween_, blueTween_);
}

void GOCEMinion::update() {
    if (!isActive()) return;
    const double angle = getAngle();
    // Steps along the current angle before the movers run, so this frame's step uses last frame's
    // angle; for example speed 2 at angle pi/2 adds 2 to the vertical and nothing to x.
    setX(static_cast<float>(getX() + speed_ * std::cos(angle)));
    setVertical(static_cast<float>(getVertical() + speed_ * std::sin(angle)));
    updateDrawPosition();
    updateTweens();
    motion_->update();
    mover3D_->update();
    if (mover3D_->isMoving()) setAngle(mover3D_->getAngle());
    // The 2D mover runs after the 3D one, so when both are moving the 2D angle is the one kept.
    mover2D_->update();
    if (mover2D_->isMoving()) setAngle(mover2D_->getAngle());
    getHealthPoint()->decay();
    getAbnormalStateComponent()->updateAll();
    countFrame();
}

float GOCEMinion::getDrawScale() {
    const float size = getSize();
    // For example size 2 and a tween value of 0.5 give 1.0; once the growth ends the plain size is
    // used.
    return scaleTween_.isRunning() ? size * scaleTween_.getValue() : size;
}

void GOCEMinion::draw() {
    if (!isActive()) return;
    const float s = getDrawScale();
    setSpawnInBright(redTween_, greenTween_, blueTween_);
    const int image = getImage();
    if (getHandler()->is2DMode()) {
        LibHelper::drawRotaGraph(getX(), getY(), s / 5.0f, 0.0, image, 1);
    } else {
        getShadow()->setSize(s);
        getShadow()->draw();
        LibHelper::drawBillboard(drawPosition_, 0.5f, 0.5f, s * 100.0f, 0.0f, image);
    }
    // Back to white so the spawn-in tint does not carry over to whatever is drawn next.
    LibHelper::setDrawBright(255, 255, 255);
    getAbnormalStateComponent()->drawEffects();
}

void GOCEMinion::clear() {
    renewHealthPoint();
    reset();
    savedEventPosition_ = Vec3{};
    speed_ = 0.0f;
    movePattern_ = 0;
    bulletPattern_ = 0;
    farDistance_ = 0.0f;
}

bool GOCEMinion::defeat(bool withEffect) {
    // A second defeat would put the slot on the free list twice.
    if (!isActive()) return false;
    if (withEffect) {
        // The break effect is placed in screen terms: the game position in 2D, the projected draw
        // position in 3D.
        const Vec3 at = getHandler()->is2DMode() ? getPosition() : LibHelper::worldToScreen(drawPosition_);
        // A missing sound player or break pattern skips only that part; the minion is cleared
        // either way.
        if (auto sound = getSoundPlayer()) sound->playSe(10);
        if (auto* pattern = act::findEffectPattern<act::EffectPatternEnemyBreak>(getEffectAction()))
            pattern->spawn(at);
    }
    clear();
    return true;
}

bool GOCEMinion::isOutOfField() const {
    return getX() < -100.0f || getY() < -100.0f || getX() > 2020.0f || getY() > 1180.0f;
}

bool GOCEMinion::isOnScreen() const {
    const Vec3 p = LibHelper::worldToScreen(getPosition());
    return -100.0f < p.x && p.x < 2020.0f && -100.0f < p.y && p.y < 1180.0f;
}

int GOCEMinion::getImage() const {
    const res::CharacterMotion& record = motion_->getCurrentRecord();
    const int frame = motion_->getFrame();
    const int d = angleToDirection(getAngle());
    // The row of the view direction is used when it exists and has cells; otherwise the row of the
    // record's own direction, and picture 0 when that row is out of range too. For example
    // direction 3 with an empty row falls back to row record.direction.
    if (static_cast<std::size_t>(d) < record.frames.size() && !record.frames[static_cast<std::size_t>(d)].empty()) {
        const std::vector<int>& cells = record.frames[static_cast<std::size_t>(d)];
        return holds(cells, frame) ? cells[static_cast<std::size_t>(frame)] : 0;
    }
    if (record.direction < 0 || static_cast<std::size_t>(record.direction) >= record.frames.size()) return 0;
    const std::vector<int>& first = record.frames[static_cast<std::size_t>(record.direction)];
    return holds(first, frame) ? first[static_cast<std::size_t>(frame)] : 0;
}

Vec3 GOCEMinion::getImageSize() const {
    int w = 0;
    int h = 0;
    LibHelper::getImageSize(getImage(), &w, &h);
    return Vec3(static_cast<float>(w), static_cast<float>(h), 0.0f);
}

void GOCEMinion::updateDrawPosition() {
    // c is a tenth of the picture height times the size; when y is below c the draw point is
    // lowered by nothing and raised by the square of the gap, e.g. size 1, height 100, y 4: c 10,
    // t -6, draw y 4 + 36 = 40.
    const float c = getSize() * (getImageSize().y / 10.0f);
    const float t = getY() - c;
    drawPosition_ = Vec3(getX(), getY() + (t < 0.0f ? t * t : 0.0f), getZ());
}

void GOCEMinion::updateTweens() {
    scaleTween_.update();
    redTween_.update();
    greenTween_.update();
    blueTween_.update();
}

}  // namespace obj
