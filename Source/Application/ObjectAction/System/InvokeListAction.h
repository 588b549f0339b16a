#pragma once
// Runs functions a number of frames later, after every other action's update of the frame.
#include <deque>
#include <functional>

#include "Application/ObjectAction/ObjectAction.h"
#include "Application/Utility/Invoker.h"

namespace act {

class InvokeListAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // The first idle slot, else a new one; the function runs in the (frames + 1)-th update.
    int add(std::function<void()> function, int frames);
    // An index beyond the slots does nothing.
    void cancel(int index);
    void update() override;

    int size() const { return static_cast<int>(invokers_.size()); }
    bool isActive(int index) const;

private:
    // A deque: a function that adds while the pass runs never moves the slot being updated.
    std::deque<app::Invoker> invokers_;
};

}  // namespace act
