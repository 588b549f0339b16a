#pragma once
// Owns both playable characters, knows which one is current, which one was
// current before and which ones are unlocked, and performs the change.
#include <memory>
#include <utility>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCPlayer;
}

namespace act {

class EventAreaAction;
class PlayerMoveSpeedAction;
class PlayerWeaponAction;

class PlayerDictionaryAction : public ObjectAction {
public:
    explicit PlayerDictionaryAction(GameMasterHandler* handler);

    // Sets both characters up (status, speeds, colliders, states), then changes to type 0.
    void start() override;

    // The character at the current type; the first one when that is no valid index.
    std::shared_ptr<obj::GOCPlayer> getCurrentPlayer() const;
    std::vector<std::shared_ptr<obj::GOCPlayer>> getPlayers() const { return players_; }
    int getCurrentType() const { return currentType_; }
    int getPreviousType() const { return previousType_; }

    // The new character takes the old one's place and stands still there.
    // A type that names no character changes nothing.
    void changeType(int type);

    std::vector<int> getUnlockedTypes() const { return unlockedTypes_; }
    bool isUnlocked(int type) const;
    // Appends the type unless it is already there.
    void unlockType(int type);
    // Removes the type and changes to max(type - 1, 0), which also becomes the
    // previous type, so going back never returns to the locked character.
    void lockType(int type);
    // The whole unlocked list (the save data's loader empties it before unlocking).
    void clearUnlockedTypes() { unlockedTypes_.clear(); }

    // Writes the type's starting status and speeds into the first character of that type.
    void resetStatus(int type);
    // {slow, normal} of a type; zero until start.
    std::pair<float, float> getSpeeds(int type) const;

private:
    void setUpColliders(obj::GOCPlayer& player);

    std::vector<std::shared_ptr<obj::GOCPlayer>> players_;
    std::vector<std::pair<float, float>> speeds_;
    std::vector<int> unlockedTypes_{0};
    int currentType_ = 0;
    int previousType_ = 0;
    PlayerMoveSpeedAction* moveSpeed_ = nullptr;
    PlayerWeaponAction* weapon_ = nullptr;
    EventAreaAction* eventArea_ = nullptr;
};

}  // namespace act
