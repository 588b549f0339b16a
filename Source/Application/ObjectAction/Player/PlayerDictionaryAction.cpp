#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"

#include <algorithm>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Effect/EffectAction.h"

namespace act {

namespace {

struct StartingStatus {
    int level, hp, bom, shotPower, meleePower;
};
// By player type: Eremira, Azuma.
constexpr StartingStatus kStartingStatus[] = {{1, 12, 300, 8, 11}, {6, 8, 250, 12, 23}};

}  // namespace

PlayerDictionaryAction::PlayerDictionaryAction(GameMasterHandler* handler) : ObjectAction(handler) {
    for (int type = 0; type < 2; ++type) {
        players_.push_back(std::make_shared<obj::GOCPlayer>(handler));
        players_.back()->setIndex(type);
    }
}

void PlayerDictionaryAction::start() {
    auto* effects = findSibling<EffectAction>();
    for (auto& player : players_) {
        player->activate();
        player->setPosition(Vec3(0, 0, 0));
        player->setSize(2.0f);
        resetStatus(player->getIndex());
        player->setEffectAction(effects);
        player->registerPlayerStates(getComponent());
    }
}

std::shared_ptr<obj::GOCPlayer> PlayerDictionaryAction::getCurrentPlayer() const {
    if (currentType_ >= 0 && currentType_ < static_cast<int>(players_.size()))
        return players_[static_cast<std::size_t>(currentType_)];
    return players_.front();
}

void PlayerDictionaryAction::unlockType(int type) {
    if (std::find(unlockedTypes_.begin(), unlockedTypes_.end(), type) == unlockedTypes_.end())
        unlockedTypes_.push_back(type);
}

bool PlayerDictionaryAction::isUnlocked(int type) const {
    return std::find(unlockedTypes_.begin(), unlockedTypes_.end(), type) != unlockedTypes_.end();
}

void PlayerDictionaryAction::changeType(int type) {
    if (type < 0 || type >= static_cast<int>(players_.size())) return;
    const Vec3 position = getCurrentPlayer()->getPosition();
    previousType_ = currentType_;
    currentType_ = type;
    getCurrentPlayer()->setPosition(position);
}

void PlayerDictionaryAction::resetStatus(int type) {
    if (type < 0 || type >= 2) return;
    for (auto& player : players_) {
        if (player->getIndex() != type) continue;
        const StartingStatus& s = kStartingStatus[type];
        auto status = player->getStatus();
        status->setLevel(s.level);
        status->setOldLevel(s.level);
        status->setHpMax(s.hp);
        status->setHp(s.hp);
        status->setBomCooldownTime(s.bom);
        status->setBomTime(s.bom);
        status->setShotPower(s.shotPower);
        status->setMeleePower(s.meleePower);
        return;
    }
}

}  // namespace act
