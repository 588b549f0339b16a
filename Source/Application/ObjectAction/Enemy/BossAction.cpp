/*
 * Holds a fixed set of bosses, made once and reused by slot. The boss bullet action found at start
 * decides whether damage counts. Hits are summed per slot and applied in the next update only
 * while that action is in state 2; otherwise the sums and the damage areas are thrown away.
 * resetPosition sends bosses into formations chosen by the number of live bosses and the 2D
 * direction.
 */
#include "Application/ObjectAction/Enemy/BossAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"

namespace act {

namespace {

struct Spot {
    float x, y;
};

}  // namespace

BossAction::BossAction(GameMasterHandler* handler) : EnemyAction(handler) {
    // All kBosses bosses exist from construction, so every slot index stays valid.
    for (int i = 0; i < kBosses; ++i) bosses_.push_back(std::make_shared<obj::GOCEBoss>(handler));
}

BossAction::~BossAction() = default;

void BossAction::start() {
    // Without a boss bullet action, no damage ever lands and isVulnerable stays false.
    bossBulletAction_ = findSibling<BossBulletAction>();
    auto* effects = findSibling<EffectAction>();
    for (const auto& boss : bosses_) {
        boss->setEffectAction(effects);
        boss->registerEnemyStates(getComponent());
    }
}

void BossAction::draw() {
    for (const auto& boss : bosses_) boss->draw();
}

bool BossAction::isVulnerable() const {
    return bossBulletAction_ != nullptr && bossBulletAction_->getState() == 2 && !bossBulletAction_->isTimeDurability();
}

void BossAction::update() {
    const bool running = bossBulletAction_ != nullptr && bossBulletAction_->getState() == 2;
    for (std::size_t i = 0; i < bosses_.size(); ++i) {
        obj::GOCEBoss& boss = *bosses_[i];
        // Outside an attack, sums and areas gathered during the wait are dropped instead of
        // landing when the attack starts.
        if (!running) {
            damage_[i] = 0;
            clearDamageAreas();
        } else if (boss.isActive()) {
            boss.getHealthPoint()->damage(damage_[i]);
            damage_[i] = 0;
            applyDamageAreas(boss);
        }
        boss.update();
    }
    // Areas are applied to each boss and then dropped, so they act in one update only.
    clearDamageAreas();
}

void BossAction::summonBoss(int slot, int kind) {
    // Out-of-range slots are ignored.
    if (slot < 0 || slot >= kBosses) return;
    obj::GOCEBoss& boss = *bosses_[static_cast<std::size_t>(slot)];
    boss.setIndex(kind);
    boss.activate();
    boss.setPosition(Vec3(960.0f, 240.0f, 0.0f));
}

void BossAction::addDamage(int slot, int n) {
    // Hits outside an attack, or during a survive-the-timer attack, are dropped here.
    if (slot < 0 || slot >= kBosses || !isVulnerable()) return;
    damage_[static_cast<std::size_t>(slot)] += n;
}

int BossAction::getTypeIndex(int kind) const {
    for (std::size_t i = 0; i < bosses_.size(); ++i)
        if (bosses_[i]->getIndex() == kind) return static_cast<int>(i);
    return -1;
}

void BossAction::resetPosition() {
    int live = 0;
    for (const auto& boss : bosses_) live += boss->isActive() ? 1 : 0;
    // Direction target 1 picks the right-hand spots; any other value picks the second set.
    const bool right = getHandler()->get2DDirectionTarget() == 1;
    Spot spots[kBosses];
    int count = 0;
    switch (live) {
    case 0: break;
    case 1:
        spots[count++] = right ? Spot{1320, 540} : Spot{960, 240};
        break;
    case 2:
        spots[count++] = right ? Spot{1640, 320} : Spot{720, 280};
        spots[count++] = right ? Spot{1640, 760} : Spot{1200, 280};
        break;
    case 3:
        spots[count++] = right ? Spot{1640, 540} : Spot{960, 240};
        spots[count++] = right ? Spot{1520, 350} : Spot{770, 400};
        spots[count++] = right ? Spot{1520, 730} : Spot{1150, 400};
        break;
    default:
        if (right) {
            for (int j = 0; j < kBosses; ++j) spots[count++] = Spot{-350, 240};
        } else {
            spots[count++] = Spot{960, 240};
            // Single precision, as the rows are laid out.
            const float n = static_cast<float>(live);
            // Row offsets worked through: with 4 live bosses, x is 660, 960, 1260 and 1560; with 5
            // live bosses, it is 510, 810, 1110 and 1410.
            for (int j = 1; j < kBosses; ++j)
                spots[count++] = Spot{static_cast<float>(j - 1) * 300.0f + 960.0f - (n - 2.0f) * 150.0f, 540.0f};
        }
        break;
    }
    // Spot i goes to slot i, and only the first count slots get a target. The lock is released
    // before the mover starts.
    for (int i = 0; i < count; ++i) {
        auto& mover = bosses_[static_cast<std::size_t>(i)]->getMover2D();
        mover->setTarget(spots[i].x, spots[i].y, 30);
        mover->setLock(false);
        mover->start();
    }
}

void BossAction::desummonAll(bool withEffect) {
    for (const auto& boss : bosses_)
        if (boss->isActive()) boss->desummon(withEffect);
}

void BossAction::stopMovers() {
    for (const auto& boss : bosses_)
        if (boss->isActive()) boss->getMover2D()->stop();
}

}  // namespace act
