#pragma once
// Novel editor: "ツール設定", shows or hides the other panels. Hidden, the event plays by itself.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace app {
class BrimoEngineToolbar;
}

namespace act {

class EventAreaSceneCounterAction;

class NovelEditGUIWiewChangeAction : public ObjectAction {
public:
    explicit NovelEditGUIWiewChangeAction(GameMasterHandler* handler);
    ~NovelEditGUIWiewChangeAction() override;

    void start() override;
    void draw() override;
    void update() override;
    bool isVisible() const { return visible_; }

private:
    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    EventAreaSceneCounterAction* counter_ = nullptr;
    bool visible_ = true;
    int hideButton_ = -1;
    int showButton_ = -1;
    static constexpr int kX = 1500;
    static constexpr int kY = 0;
};

}  // namespace act
