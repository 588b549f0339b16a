#pragma once
// Novel editor: "アイテム編集", edits one call of the current scene, or a new one.
#include <array>
#include <memory>
#include <string>
#include <string_view>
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

struct NovelEditCategory {
    int id;
    std::string_view name;
};

inline constexpr std::array<NovelEditCategory, 12> NOVEL_EDIT_CATEGORY_NAMES = {{
    {0, "unknown"},
    {1, "シーン自動進行"},
    {2, "挙動関係"},
    {3, "メニュー系"},
    {4, "キャラ"},
    {5, "テキスト"},
    {6, "サウンド"},
    {7, "背景とオジェクト"},
    {8, "ボス"},
    {9, "プレイヤー"},
    {10, "NPC"},
    {11, "雑魚敵"},
}};

class NovelEditItemAction : public ObjectAction {
public:
    explicit NovelEditItemAction(GameMasterHandler* handler);
    ~NovelEditItemAction() override;

    void start() override;
    void draw() override;
    void update() override;

    void openItem(const NovelSceneItem& item, const std::string& caption);
    void setOtherLines(const std::vector<std::string>& lines) { otherLines_ = lines; }
    void setCharaTags(const std::vector<std::string>& tags) { charaTags_ = tags; }

    bool isOpen() const { return open_; }
    // "セット" is offered: the item has its call, or a function was chosen since it was opened
    // and the form is complete.
    bool canSet() const;
    // The edited item's call as the widgets hold it.
    std::string buildCallText() const;
    app::BrimoEngineToolbar& toolbar() { return *toolbar_; }

private:
    struct Widget {
        int index;
        int kind;
    };
    void rebuild(bool forFunction);
    void chooseFunction();
    // Writes the other lines (and the built call) back as the scene, in list order.
    void applyScene(bool withCall);

    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    NovelEdittorAction* editor_ = nullptr;
    NovelEditGUIWiewChangeAction* view_ = nullptr;
    EventAreaSceneCounterAction* counter_ = nullptr;
    NovelSceneItem item_;
    std::vector<Widget> widgets_;
    std::vector<std::string> shownLabels_;
    std::vector<std::string> otherLines_;
    std::vector<std::string> charaTags_;
    std::vector<int> functionPulldowns_;
    std::string selectedLabel_;
    std::string caption_;
    std::string sceneText_;
    int x_ = 1425;
    int y_ = 200;
    int entryIndex_ = 0;
    int setButton_ = -1;
    int deleteButton_ = -1;
    int categoryPulldown_ = -1;
    int selectedCategory_ = -1;
    bool open_ = false;
    bool chosenSinceOpen_ = false;
};

}  // namespace act
