/*
 * Holds the data read from a weapon record: two texts, ints for type, move pattern, damages and
 * charge time, and two enchant lists, one for hits and one for counters. Every field has a plain
 * getter and setter. The lists also have mutable accessors for editing in place and add methods
 * that append.
 */
#pragma once
// What a weapon is: names, picture, swing pattern, damages, charge time and
// the abnormal states it inflicts. A value: copies copy every field.
#include <string>
#include <utility>
#include <vector>

namespace obj {

// One abnormal state a weapon gives: its registered name, level and seconds.
struct GOWeaponEnchant {
    std::string name;
    int level = 0;
    int time = 0;
};

class GOWeaponStatus {
public:
    // Strings are returned by value, so edits a caller makes to the result never reach the status.
    std::string getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string getLore() const { return lore_; }
    void setLore(std::string lore) { lore_ = std::move(lore); }
    int getGpathicType() const { return gpathicType_; }
    void setGpathicType(int type) { gpathicType_ = type; }
    int getMovePattern() const { return movePattern_; }
    void setMovePattern(int pattern) { movePattern_ = pattern; }
    int getHitDamage() const { return hitDamage_; }
    void setHitDamage(int damage) { hitDamage_ = damage; }
    int getCounterDamage() const { return counterDamage_; }
    void setCounterDamage(int damage) { counterDamage_ = damage; }
    int getDamageMultiplier() const { return damageMultiplier_; }
    void setDamageMultiplier(int multiplier) { damageMultiplier_ = multiplier; }
    int getChargeTime() const { return chargeTime_; }
    void setChargeTime(int time) { chargeTime_ = time; }

    // The reference is to the member itself, so edits made through it change the status directly.
    std::vector<GOWeaponEnchant>& getHitEnchantList() { return hitEnchants_; }
    const std::vector<GOWeaponEnchant>& getHitEnchantList() const { return hitEnchants_; }
    std::vector<GOWeaponEnchant>& getCounterEnchantList() { return counterEnchants_; }
    const std::vector<GOWeaponEnchant>& getCounterEnchantList() const { return counterEnchants_; }
    void addHitEnchant(GOWeaponEnchant enchant) { hitEnchants_.push_back(std::move(enchant)); }
    void addCounterEnchant(GOWeaponEnchant enchant) { counterEnchants_.push_back(std::move(enchant)); }
    void setHitEnchantList(std::vector<GOWeaponEnchant> list) { hitEnchants_ = std::move(list); }

private:
    std::string name_;
    std::string lore_;
    int gpathicType_ = 0;
    int movePattern_ = 0;
    int hitDamage_ = 0;
    int counterDamage_ = 0;
    // This starts at 1 while every other int starts at 0. The record reader never sets it, so a
    // generated status keeps the multiplier it already had.
    int damageMultiplier_ = 1;
    int chargeTime_ = 0;
    std::vector<GOWeaponEnchant> hitEnchants_;
    std::vector<GOWeaponEnchant> counterEnchants_;
};

}  // namespace obj
