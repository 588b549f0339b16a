#pragma once
// Novel editor: the scene number box, and adding, duplicating and deleting scenes.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace app {
class BrimoEngineToolbar;
}

namespace act {

class NovelEdittorAction;
class NovelEditSceneItemListAction;
class NovelEditGUIWiewChangeAction;
class EventAreaSceneCounterAction;

class NovelEditSceneCounterAction : public ObjectAction {
public:
    explicit NovelEditSceneCounterAction(GameMasterHandler* handler);
    ~NovelEditSceneCounterAction() override;

    void start() override;
    void draw() override;
    void update() override;

    int getTypedScene() const;
    void showCurrentScene();
    void resetToFirstScene();
    void jumpToTypedScene();
    void addScene(bool duplicate);
    void deleteScene();

private:
    bool hasScript() const;
    // Unfreezes the event's counter, sets the scene, freezes it again and shows it in the box.
    void showScene(int scene, bool clamped);
    void storeText(const std::string& text);

    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    NovelEdittorAction* editor_ = nullptr;
    NovelEditSceneItemListAction* list_ = nullptr;
    NovelEditGUIWiewChangeAction* view_ = nullptr;
    EventAreaSceneCounterAction* counter_ = nullptr;
    bool inputPending_ = false;
    int sceneBox_ = -1;
    int addButton_ = -1;
    int deleteButton_ = -1;
    int duplicateButton_ = -1;
    int addCooldown_ = 0;
    int deleteCooldown_ = 0;
    int sectionStart_ = 0;
    int sectionLength_ = 0;
    static constexpr int kX = 0;
    static constexpr int kY = 0;
};

}  // namespace act
