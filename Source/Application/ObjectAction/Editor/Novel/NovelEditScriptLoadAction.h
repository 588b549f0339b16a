#pragma once
// Novel editor: the script file panel (new, load, export, end the running event).
#include <memory>
#include <string>

#include "Application/ObjectAction/Editor/EditorExport.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {
class BrimoEngineToolbar;
}

namespace act {

class NovelEdittorAction;
class NovelEditGUIWiewChangeAction;
class NovelEditSceneCounterAction;

class NovelEditScriptLoadAction : public ObjectAction {
public:
    explicit NovelEditScriptLoadAction(GameMasterHandler* handler);
    ~NovelEditScriptLoadAction() override;

    void start() override;
    void draw() override;
    void update() override;

    void newScript();
    // The script "/Script/Event/<name>.lua"; the name may hold folders.
    void loadScript(const std::string& name);
    void exportScript();
    void endRunningEvent();

    // "<year>-<month>-<day> <hour><minute><second>.lua", every number without leading zeros.
    static std::string exportFileName(const LibHelper::DateTime& time);
    // "/Script/Event/<name>.lua", folders of the name kept.
    static std::string scriptPathOf(const std::string& name) { return "/Script/Event/" + name + ".lua"; }
    static constexpr const char* kTemplatePath = "/Script/Event/template.lua";
    static constexpr const char* kExportFolder = "./edit_history/novel/";

    app::BrimoEngineToolbar& toolbar() { return *toolbar_; }

private:
    void refreshPanels();

    std::shared_ptr<app::BrimoEngineToolbar> toolbar_;
    NovelEdittorAction* editor_ = nullptr;
    NovelEditGUIWiewChangeAction* view_ = nullptr;
    NovelEditSceneCounterAction* counter_ = nullptr;
    int nameBox_ = -1;
    int newButton_ = -1;
    int loadButton_ = -1;
    int exportButton_ = -1;
    int endButton_ = -1;
    // Names exports by the time, never over an earlier export of another second.
    ExportNamer exportNamer_;
};

}  // namespace act
