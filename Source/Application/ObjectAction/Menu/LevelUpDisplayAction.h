#pragma once
// The level-up screen: for each level gained in 3D, with no event running,
// the scene freezes and the player takes one of four bonuses from a
// carousel. Opening heals up to 12; levels past 50 give nothing.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/Menu/ScenePause.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOImageScrollHoliSelector;
class GOCPlayerStatus;
}  // namespace obj
namespace ui {
class LevelUpDisplayUI;
}

namespace act {

class LevelUpBonus;
class InGameMenuAction;
class PlayerAction;
class EventAreaAction;

class LevelUpDisplayAction : public ObjectAction {
public:
    static constexpr int kMaxBonusLevel = 50;
    static constexpr int kHeal = 12;

    explicit LevelUpDisplayAction(GameMasterHandler* handler);
    ~LevelUpDisplayAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // Ignored while shown or when no bonus is pending.
    void open();
    void decide();
    bool isShown() const { return shown_; }
    bool isPanelSettled() const;
    // A bonus is owed: old_level below both the level and 50.
    bool isBonusPending() const;
    int getSelectedIndex() const;
    const std::vector<std::string>& getDescriptions() const { return descriptions_; }
    const std::vector<std::string>& getCountTexts() const { return countTexts_; }
    const std::shared_ptr<obj::GOImageScrollHoliSelector>& getCarousel() const { return carousel_; }
    const std::shared_ptr<ui::LevelUpDisplayUI>& getPanel() const { return panel_; }

private:
    obj::GOCPlayerStatus* status() const;
    void closeDisplay();

    std::shared_ptr<LevelUpBonus> bonus_;
    std::shared_ptr<obj::GOImageScrollHoliSelector> carousel_;
    std::shared_ptr<ui::LevelUpDisplayUI> panel_;
    std::vector<std::string> descriptions_;
    std::vector<std::string> countTexts_;
    InGameMenuAction* inGameMenu_ = nullptr;
    PlayerAction* playerAction_ = nullptr;
    EventAreaAction* eventArea_ = nullptr;
    ScenePause pause_;
    bool shown_ = false;
    bool chosen_ = false;
};

}  // namespace act
