#pragma once
// Heads the head-up display: owns the boss health rings and adds the seven
// display companions right after itself.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class BossHealthAction;
struct MinionHealthAction;

class ScoreBoardAction : public ObjectAction {
public:
    explicit ScoreBoardAction(GameMasterHandler* handler);
    ~ScoreBoardAction() override;

    void setComponent(component::ObjectActionComponent* component);
    void start() override;
    void draw() override;
    void update() override;

    std::shared_ptr<BossHealthAction> getBossHealthAction() const { return bossHealth_; }

private:
    std::shared_ptr<BossHealthAction> bossHealth_;
    std::shared_ptr<MinionHealthAction> minionHealth_;
};

}  // namespace act
