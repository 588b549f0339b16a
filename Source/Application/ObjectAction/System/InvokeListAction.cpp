#include "Application/ObjectAction/System/InvokeListAction.h"

#include <utility>

namespace act {

int InvokeListAction::add(std::function<void()> function, int frames) {
    for (std::size_t i = 0; i < invokers_.size(); ++i) {
        app::Invoker& invoker = invokers_[i];
        if (invoker.isActive()) continue;
        invoker.cancel();
        invoker.start(std::move(function), frames);
        return static_cast<int>(i);
    }
    invokers_.emplace_back();
    invokers_.back().start(std::move(function), frames);
    return static_cast<int>(invokers_.size() - 1);
}

void InvokeListAction::cancel(int index) {
    if (index < 0 || index >= size()) return;
    invokers_[static_cast<std::size_t>(index)].cancel();
}

bool InvokeListAction::isActive(int index) const {
    return index >= 0 && index < size() && invokers_[static_cast<std::size_t>(index)].isActive();
}

void InvokeListAction::update() {
    // By index over the slots the pass began with: a slot added by a running function starts
    // counting in the next update, like any other add.
    const std::size_t count = invokers_.size();
    for (std::size_t i = 0; i < count; ++i) invokers_[i].update();
}

}  // namespace act
