/*
 * A macro stamps out, for each progress number, a public getter and setter and a private int field
 * with its starting value. The two protection flags and addBomTime are written by hand below.
 */
#pragma once
// The player's progress numbers and the buff values the abnormal states write.
// No accessor checks its value: bounds are the callers' business.

namespace obj {

class GOCPlayerStatus {
public:
// Each use ends in private:, which is why the hand-written members after the list reopen public.
#define KW_STATUS_INT(Name, field, initial)              \
public:                                                  \
    int get##Name() const { return field; }              \
    void set##Name(int value) { field = value; }         \
                                                         \
private:                                                 \
    int field = initial;

    // A new player starts at level 1 with 12 of 12 HP, power 1 in both shot and melee, and raise
    // limits of 30 each.
    KW_STATUS_INT(Level, level_, 1)
    KW_STATUS_INT(HpMax, hpMax_, 12)
    KW_STATUS_INT(Hp, hp_, 12)
    KW_STATUS_INT(BomCooldownTime, bomCooldownTime_, 300)
    KW_STATUS_INT(BomTime, bomTime_, 300)
    KW_STATUS_INT(Experience, experience_, 0)
    KW_STATUS_INT(ShotPower, shotPower_, 1)
    KW_STATUS_INT(MeleePower, meleePower_, 1)
    KW_STATUS_INT(HpUpLimit, hpUpLimit_, 30)
    KW_STATUS_INT(ShotUpLimit, shotUpLimit_, 30)
    KW_STATUS_INT(MeleeUpLimit, meleeUpLimit_, 30)
    KW_STATUS_INT(HpUpCount, hpUpCount_, 0)
    KW_STATUS_INT(ShotUpCount, shotUpCount_, 0)
    KW_STATUS_INT(MeleeUpCount, meleeUpCount_, 0)
    KW_STATUS_INT(OldLevel, oldLevel_, 0)
    KW_STATUS_INT(ExHeart, exHeart_, 0)
    KW_STATUS_INT(ExpUp, expUp_, 0)
    KW_STATUS_INT(ShotStrengthUp, shotStrengthUp_, 0)
    KW_STATUS_INT(MeleeStrengthUp, meleeStrengthUp_, 0)
    KW_STATUS_INT(WeaponCharge, weaponCharge_, 0)
#undef KW_STATUS_INT

public:
    bool isMeleeProtect() const { return meleeProtect_; }
    void setMeleeProtect(bool on) { meleeProtect_ = on; }
    bool isThunderProtect() const { return thunderProtect_; }
    void setThunderProtect(bool on) { thunderProtect_ = on; }

    // Adds to the current bom time without a cap and without touching BomCooldownTime; a negative
    // n shortens it.
    void addBomTime(int n) { bomTime_ += n; }

private:
    bool meleeProtect_ = false;
    bool thunderProtect_ = false;
};

}  // namespace obj
