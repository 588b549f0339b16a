#pragma once
// The world map over the paused game: a map picture by story progress and a
// pin on the current stage. Showing and hiding take effect 5 frames late.
#include <functional>

#include "Application/ObjectAction/ObjectAction.h"
#include "Application/Utility/Invoker.h"

namespace act {

class AtlasAction : public ObjectAction {
public:
    static constexpr int kDelay = 5;

    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;
    void update() override;

    // Shows the map after the delay; onClose runs when it has hidden again.
    void open(std::function<void()> onClose);
    // Dropped while an open or close is still pending.
    void close();
    bool isShown() const { return shown_; }

    // Map picture of a story number; pin of a stage.
    static int mapIndexOf(int storyNumber);
    static void pinOf(int stage, int* x, int* y);

private:
    app::Invoker invoker_;
    bool shown_ = false;
    std::function<void()> onClose_;
};

}  // namespace act
