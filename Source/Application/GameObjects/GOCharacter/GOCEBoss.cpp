/*
 * Boss enemy drawn from the enemy-image motion table picked by its index. activate binds that
 * table, starts the scale tween towards the boss size and starts the colour spawn-in. update steps
 * the motion, the 2D mover, the draw position, the tweens, hit point decay and the abnormal
 * states. draw uses a rotated sprite in 2D mode or a billboard in 3D mode, then draws the states'
 * effects. broken_ keeps the break effect from playing twice.
 */
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

GOCEBoss::GOCEBoss(GameMasterHandler* handler)
    : GOCEnemy(handler), mover2D_(std::make_shared<GameObjectMover2D>(this)) {}

void GOCEBoss::activate() {
    setActive(true);
    broken_ = false;
    motion_->setMotionTable(&getResourceList()->at<res::EnemyImage>(res::SLOT_ENEMY_IMAGE)->getBoss(getIndex()));
    motion_->setMotion(0);
    scaleTween_.reset();
    scaleTween_.start(30, getSize());
    startSpawnInColour(redTween_, greenTween_, blueTween_);
}

void GOCEBoss::update() {
    if (!isActive()) return;
    motion_->update();
    mover2D_->update();
    updateDrawPosition();
    updateTweens();
    getHealthPoint()->decay();
    getAbnormalStateComponent()->updateAll();
    countFrame();
    // Any positive hit points re-arm the break effect, so a boss that recovers after breaking can
    // break again.
    if (getHealthPoint()->getHp() > 0) broken_ = false;
}

float GOCEBoss::getDrawScale() { return scaleTween_.isRunning() ? scaleTween_.getValue() : getSize(); }

void GOCEBoss::draw() {
    if (!isActive()) return;
    const float scale = getDrawScale();
    setSpawnInBright(redTween_, greenTween_, blueTween_);
    const int image = getImage();
    if (getHandler()->is2DMode())
        LibHelper::drawRotaGraph(getX(), getY(), scale, 0.0, image, 1);
    else
        LibHelper::drawBillboard(drawPosition_, 0.5f, 0.5f, scale * 200.0f, 0.0f, image);
    // This restores full brightness so the spawn-in tint does not carry over to later draws.
    LibHelper::setDrawBright(255, 255, 255);
    getAbnormalStateComponent()->drawEffects();
}

void GOCEBoss::desummon(bool withEffect) {
    if (withEffect) {
        // Clearing the flag first lets the break effect play on desummon even if it has already
        // played.
        broken_ = false;
        playBreakEffect();
    }
    reset();
}

void GOCEBoss::playBreakEffect() {
    if (broken_) return;
    broken_ = true;
    if (auto* pattern = act::findEffectPattern<act::EffectPatternBossBreak>(getEffectAction()))
        pattern->spawn(getPosition());
}

int GOCEBoss::getImage() const {
    const res::CharacterMotion& record = motion_->getCurrentRecord();
    // A direction outside the frame lists, or a frame outside the cells, yields image 0 instead of
    // an out-of-range index.
    if (record.direction < 0 || static_cast<std::size_t>(record.direction) >= record.frames.size()) return 0;
    const std::vector<int>& cells = record.frames[static_cast<std::size_t>(record.direction)];
    const int frame = motion_->getFrame();
    return frame >= 0 && static_cast<std::size_t>(frame) < cells.size() ? cells[static_cast<std::size_t>(frame)] : 0;
}

Vec3 GOCEBoss::getImageSize() const {
    int w = 0;
    int h = 0;
    LibHelper::getImageSize(getImage(), &w, &h);
    return Vec3(static_cast<float>(w), static_cast<float>(h), 0.0f);
}

void GOCEBoss::updateDrawPosition() {
    const float h = getImageSize().y;
    // The draw point is raised by size times a tenth of the image height, so size 2 with a
    // 300-pixel image lifts it by 60.
    drawPosition_ = Vec3(getX(), getY() + getSize() * (h / 10.0f), getZ());
}

void GOCEBoss::updateTweens() {
    scaleTween_.update();
    redTween_.update();
    greenTween_.update();
    blueTween_.update();
}

}  // namespace obj
