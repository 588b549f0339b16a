#include "Application/Component/GOCAbnormalStateComponent.h"

#include "Common/Log.h"
#include "library/LibHelper/LibHelper.h"

namespace component {

obj::GOCAbnormalState* GOCAbnormalStateComponent::get(const std::string& name) const {
    // An unknown name must not fall back to the first state: that would switch on the wrong one.
    const auto it = names_.find(name);
    if (it == names_.end() || it->second < 0 || it->second >= static_cast<int>(states_.size())) {
        kwlog::write(kwlog::Level::Warning, kwlog::Area::Game, "unknown abnormal state: " + name + "\n");
        return nullptr;
    }
    return states_[static_cast<std::size_t>(it->second)].get();
}

void GOCAbnormalStateComponent::resetAll() {
    for (auto& s : states_) s->reset();
}

void GOCAbnormalStateComponent::drawEffects() {
    for (auto& s : states_) s->drawOnOwner();
}

void GOCAbnormalStateComponent::drawList() {
    int row = 1;
    for (auto& s : states_)
        if (s->isActive()) s->drawIcon(row++);
}

void GOCAbnormalStateComponent::updateAll() {
    for (auto& s : states_) s->update();
}

}  // namespace component
