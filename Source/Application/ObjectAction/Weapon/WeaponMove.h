#pragma once
// What the three swing moves share: their owner, the weapon, the holder, the
// wind-up, a running flag and a frame counter. A move's step applies every
// case that matches the counter, then places the weapon and counts on,
// unless the move ended.
namespace obj {
class GameObject;
class GOWeapon;
}  // namespace obj

namespace act {

class WeaponAction;

struct WeaponMoveParts {
    WeaponAction* owner = nullptr;
    obj::GOWeapon* weapon = nullptr;
    obj::GameObject* holder = nullptr;
    int windUp = 0;
};

class WeaponMove {
public:
    explicit WeaponMove(const WeaponMoveParts& parts) : parts_(parts) {}

    bool isRunning() const { return running_; }
    int getCounter() const { return counter_; }

protected:
    bool is2D() const;
    // The three windows of the weapon at once.
    void openWindows();
    // The counter and hit windows; the swing window stays.
    void closeHitWindows();
    // Not running; the weapon hidden; the owner's swing-end hook; the key free again.
    void end();
    void disableOwner();

    WeaponMoveParts parts_;
    bool running_ = false;
    int counter_ = 0;
};

}  // namespace act
