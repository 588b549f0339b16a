#pragma once
// Base of the boss and minion actions: the damage areas (bomb circles) that
// hurt the enemies inside them. An area acts in one frame; its owner adds it
// again every frame it should last.
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOCEnemy;
}

namespace act {

class EnemyAction : public ObjectAction {
public:
    struct DamageArea {
        Vec3 position;  // screen coordinates; x and y are used
        float radius;
        int damage;
    };

    using ObjectAction::ObjectAction;

    void addDamageArea(const Vec3& position, float radius, int damage) {
        damageAreas_.push_back({position, radius, damage});
    }
    void clearDamageAreas() { damageAreas_.clear(); }
    const std::vector<DamageArea>& getDamageAreas() const { return damageAreas_; }
    // The enemy takes the damage of every area whose centre is closer than
    // its radius, measured on the screen in x and y.
    void applyDamageAreas(obj::GOCEnemy& enemy) const;

private:
    std::vector<DamageArea> damageAreas_;
};

}  // namespace act
