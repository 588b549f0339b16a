#pragma once
// Ring gauge of one boss's health around the boss: a fill on appearance, and
// a damage ring that trails the health ring as the recent damage decays.
#include "Application/UI/UIObject.h"
#include "Common/Tween.h"

namespace obj {
class GOCEHealthPoint;
}

namespace ui {

class BossHealthUI : public UIObject {
public:
    explicit BossHealthUI(GameMasterHandler* handler) : UIObject(handler) {}

    // Shows the ring and fills it from 0 to hp_max over the frames.
    void startFill(const obj::GOCEHealthPoint& health, int frames);
    void hide() { visible_ = false; }
    void drawGauge(float x, float y, const obj::GOCEHealthPoint& health) const;
    void update() override;

    bool isVisible() const { return visible_; }
    // The two percents the rings are drawn to: {damage, health}.
    struct Percents {
        double damage = 0.0;
        double health = 0.0;
    };
    Percents percentsOf(const obj::GOCEHealthPoint& health) const;

private:
    bool visible_ = false;
    app::Tween fill_;
};

}  // namespace ui
