#pragma once
// Turns a stage number into its content: releases and requests the per-stage resources behind
// the asynchronous loader, then places event areas, NPCs and the stage model and lets the
// scene's actions run again. The first load of a game scene starts the stage's music.
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ShaderAction;

class StageLoadAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
    // Releases the four per-stage resources.
    ~StageLoadAction() override;

    // The play document's "stage_id", else the handler's stage.
    void start() override;
    // Finishes a load once no asynchronous load is pending.
    void update() override;

    void loadStage(int stage);
    bool isLoading() const { return loading_; }

    // The handler's stage as a stage-model id: s + 1 for 1 to 18, 20 for 19, else 21.
    static int stageModelId(int stage);
    // The music a scene's first load starts, or -1 for none.
    static int stageMusic(int stage);

private:
    std::vector<int> stageModelIds() const;
    void releaseStageResources();
    // Every action but this one and the key control.
    void stopOthers(bool stopped);

    ShaderAction* shader_ = nullptr;
    bool loading_ = false;
    bool playStageMusic_ = false;
};

}  // namespace act
