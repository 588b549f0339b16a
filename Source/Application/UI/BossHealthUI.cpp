/*
 * Draws a boss's health as two circular gauges over a box image, fed by a health component passed
 * in on every call. startFill makes the gauge visible and starts a tween toward the maximum
 * health; update advances that tween each frame. While the tween runs, both rings follow its
 * value, and afterwards they follow current health and health plus recent damage. Drawing is
 * skipped until startFill has been called, and again after hide.
 */
#include "Application/UI/BossHealthUI.h"

#include "Application/GameObjects/GOCharacter/GOCEHealthPoint.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

void BossHealthUI::startFill(const obj::GOCEHealthPoint& health, int frames) {
    visible_ = true;
    fill_.reset();
    fill_.start(frames, static_cast<float>(health.getHpMax()));
}

void BossHealthUI::update() {
    if (visible_) fill_.update();
}

BossHealthUI::Percents BossHealthUI::percentsOf(const obj::GOCEHealthPoint& health) const {
    const int hpMax = health.getHpMax();
    // No maximum health gives two zero percents, which also avoids dividing by zero below.
    if (hpMax <= 0) return {};
    if (fill_.isRunning()) {
        // Both rings get the same fill percent, so no damage band shows during the fill.
        const double filled = static_cast<double>(fill_.getValue()) * 100.0 / hpMax;
        return {filled, filled};
    }
    // Whole percents once filled.
    return {static_cast<double>((health.getHp() + health.getDamage()) * 100 / hpMax),
            static_cast<double>(health.getHp() * 100 / hpMax)};
}

void BossHealthUI::drawGauge(float x, float y, const obj::GOCEHealthPoint& health) const {
    if (!visible_ || health.getHpMax() <= 0) return;
    const auto* images = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE);
    LibHelper::drawRotaGraph(x, y, 1.0, 0.0, images->getBossHpBox(), 1);
    // A defeated boss keeps its empty box but draws no rings.
    if (health.getHp() <= 0) return;
    const Percents p = percentsOf(health);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // The damage ring goes first so the health ring covers it. With hp 150, damage 30 and max 200
    // they reach 90 and 75 percent, which leaves a 15-point damage band.
    LibHelper::drawCircleGauge(ix, iy, p.damage, images->getBossHpDamageBar());
    LibHelper::drawCircleGauge(ix, iy, p.health, images->getBossHpBar());
}

}  // namespace ui
