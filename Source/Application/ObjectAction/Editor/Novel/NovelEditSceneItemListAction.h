/*
 * Declares the scene item list panel. It keeps the current scene's number, the span of that
 * scene's body in the script text, one button per parsed item, and the texts passed on when an
 * item is selected.
 */
#pragma once
// Novel editor: "現在のシーンアイテム一覧", one button per item of the current scene.
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncoder.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace app {
class BrimoEngineToolbar;
}

namespace act {

class NovelEdittorAction;
class NovelEditGUIWiewChangeAction;
class EventAreaSceneCounterAction;

class NovelEditSceneItemListAction : public ObjectAction {
public:
    explicit NovelEditSceneItemListAction(GameMasterHandler* handler);
    ~NovelEditSceneItemListAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // Copies the edited script's text again and rebuilds the list.
    void reloadScene();
    // Only stores the number; if it differs from the counter's scene, the next update relinks,
    // takes the counter's scene back and rebuilds.
    void setScene(int scene) { scene_ = scene; }
    int getScene() const { return scene_; }
    // Offset and length of the current scene's section in the script text, both 0 when the scene
    // is not found.
    int getBodyStart() const { return bodyStart_; }
    int getBodyLength() const { return bodyLength_; }
    // Returned by value: the scene's calls other than the selected item, followed by the
    // unrecognised lines.
    std::vector<std::string> getOtherCallTexts() const { return otherCallTexts_; }
    std::string getSelectedLine() const { return selectedLine_; }
    int getItemCount() const { return itemCount_; }
    const std::vector<std::string>& getListLines() const { return listLines_; }

private:
    void findLinks();
    void rebuildList();
    void drawPanel() const;
    void addItemButton(const std::string& label, int row);

    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    std::shared_ptr<NovelFunctionEncoder> encoder_;
    NovelEdittorAction* editor_ = nullptr;
    NovelEditGUIWiewChangeAction* view_ = nullptr;
    EventAreaSceneCounterAction* counter_ = nullptr;
    std::string scriptText_;
    // One line per parsed item plus a slot for an added item.
    std::vector<std::string> listLines_;
    std::vector<std::string> otherCallTexts_;
    std::vector<std::string> allCallTexts_;
    std::vector<int> itemButtons_;
    NovelSceneItem selectedItem_;
    std::string selectedLine_;
    int scene_ = 0;
    int itemCount_ = 0;
    int addButton_ = -1;
    int bodyStart_ = 0;
    int bodyLength_ = 0;
    bool selectionMade_ = false;
    // Vertical distance in pixels between item buttons.
    static constexpr int kRowHeight = 50;
    static constexpr int kX = 0;
    static constexpr int kY = 200;
};

}  // namespace act
