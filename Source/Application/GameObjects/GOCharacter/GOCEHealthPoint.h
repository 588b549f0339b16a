#pragma once
// An enemy's hit points and the damage taken lately, which the health bars
// show and which fades a thirtieth a frame.

namespace obj {

class GOCEHealthPoint {
public:
    // hp = hp_max = n, no recent damage.
    void set(int n) {
        hp_ = n;
        hpMax_ = n;
        damage_ = 0;
    }
    void damage(int n) {
        hp_ -= n;
        damage_ += n;
    }
    // Integer division: below 30 the damage stays.
    void decay() {
        if (damage_ > 0) damage_ -= damage_ / 30;
    }
    int getHp() const { return hp_; }
    int getHpMax() const { return hpMax_; }
    int getDamage() const { return damage_; }

private:
    int hp_ = 0;
    int hpMax_ = 0;
    int damage_ = 0;
};

}  // namespace obj
