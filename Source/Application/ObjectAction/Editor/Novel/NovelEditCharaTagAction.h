#pragma once
// Novel editor: the character tag list, written into the script's tag block on "セット".
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/Editor/Novel/NovelCharaTagEncoder.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace app {
class BrimoEngineToolbar;
}

namespace act {

class NovelEdittorAction;
class NovelEditGUIWiewChangeAction;

class NovelEditCharaTagAction : public ObjectAction {
public:
    explicit NovelEditCharaTagAction(GameMasterHandler* handler);
    ~NovelEditCharaTagAction() override;

    void start() override;
    void draw() override;
    void update() override;

    // Reads the tags of the edited script and hands them to the item editor.
    void reloadFromScript();
    void reloadTags();
    void rebuildWidgets(bool addNew);
    const std::vector<std::string>& getTags() const { return encoder_->tags(); }
    int getListBottom() const { return listBottom_; }

private:
    bool active() const;
    void setTags();

    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    std::shared_ptr<NovelCharaTagEncoder> encoder_;
    NovelEdittorAction* editor_ = nullptr;
    NovelEditGUIWiewChangeAction* view_ = nullptr;
    std::vector<int> tagBoxes_;
    std::vector<int> deleteButtons_;
    std::string scriptText_;
    int showButton_ = -1;
    int hideButton_ = -1;
    int addButton_ = -1;
    int setButton_ = -1;
    int deleteCooldown_ = 0;
    int listBottom_ = 0;
    bool listShown_ = true;
};

}  // namespace act
