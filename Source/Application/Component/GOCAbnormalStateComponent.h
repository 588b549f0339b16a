#pragma once
// The owning list of one character's abnormal states, each under its name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application/GameObjects/GOCAbnormalState/GOCAbnormalState.h"

class GameMasterHandler;

namespace component {

class GOCAbnormalStateComponent {
public:
    GOCAbnormalStateComponent(GameMasterHandler* handler, ObjectActionComponent* actionList,
                              act::EffectAction* effectAction)
        : handler_(handler), actionList_(actionList), effectAction_(effectAction) {}

    // Creates a state of class T for an owner, registers it under the name and appends it.
    template <class T, class Owner>
    T* add(Owner* owner, const std::string& name) {
        auto state = std::make_unique<T>(handler_, actionList_);
        state->setComponent(this);
        setOwner(*state, owner);
        state->setName(name);
        state->setEffectAction(effectAction_);
        names_[name] = static_cast<int>(states_.size());
        T* raw = state.get();
        states_.push_back(std::move(state));
        return raw;
    }

    // The state registered under the name; none (and a log line) for an unknown name.
    obj::GOCAbnormalState* get(const std::string& name) const;
    void resetAll();
    void drawEffects();
    void drawList();
    void updateAll();
    std::size_t size() const { return states_.size(); }

private:
    static void setOwner(obj::GOCAbnormalState& s, obj::GOCEnemy* owner) { s.setEnemyOwner(owner); }
    static void setOwner(obj::GOCAbnormalState& s, obj::GOCPlayer* owner) { s.setPlayerOwner(owner); }

    std::vector<std::unique_ptr<obj::GOCAbnormalState>> states_;
    std::map<std::string, int> names_;
    GameMasterHandler* handler_;
    ObjectActionComponent* actionList_;
    act::EffectAction* effectAction_;
};

}  // namespace component
