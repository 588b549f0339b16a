#pragma once
// Owns both playable characters and knows which one is current.
#include <memory>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCPlayer;
}

namespace act {

class PlayerDictionaryAction : public ObjectAction {
public:
    explicit PlayerDictionaryAction(GameMasterHandler* handler);

    void start() override;

    // The character at the current type; the first one when that is no valid index.
    std::shared_ptr<obj::GOCPlayer> getCurrentPlayer() const;
    std::vector<std::shared_ptr<obj::GOCPlayer>> getPlayers() const { return players_; }
    int getCurrentType() const { return currentType_; }
    int getPreviousType() const { return previousType_; }
    std::vector<int> getUnlockedTypes() const { return unlockedTypes_; }
    void unlockType(int type);
    bool isUnlocked(int type) const;
    // Least form for the menus: makes the type the character in play, where
    // the old one stood. The player control work completes it.
    void changeType(int type);
    // Writes the type's starting status into the first character of that type.
    void resetStatus(int type);

private:
    std::vector<std::shared_ptr<obj::GOCPlayer>> players_;
    std::vector<int> unlockedTypes_{0};
    int currentType_ = 0;
    int previousType_ = 0;
};

}  // namespace act
