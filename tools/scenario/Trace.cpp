/*
 * Builds each frame's trace line: the frame number, then each reader's value in table order, then
 * the log lines; the context resolves the controller, handler and current scene's actions for
 * those readers.
 */
#include "Trace.h"

#include "Application/Application.h"
#include "Application/Scene/DeveloperLayers.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"

namespace scenario {

app::SceneController& TraceContext::controller() const { return *application_.getSceneController(); }

GameMasterHandler& TraceContext::handler() const { return *controller().getHandler(); }

// The game scene's actions, or an editor's or test scene's (they run the same set).
component::ObjectActionComponent* TraceContext::gameActions() const {
    // Looked up afresh on each call, so readers follow a scene change at once.
    app::Scene* scene = controller().getScene(controller().getCurrentIndex()).get();
    if (auto* game = dynamic_cast<app::GameLayer*>(scene)) return game->getComponent();
    if (auto* tool = dynamic_cast<app::DeveloperLayer*>(scene)) return tool->getComponent();
    return nullptr;
}

Json traceLine(int frame, const TraceContext& context, const std::vector<std::string>& log) {
    Json line;
    line["frame"] = frame;
    for (const TraceField& field : traceFields()) {
        Json value = field.read(context);
        // Null from a reader drops the field from this line only.
        if (!value.is_null()) line[field.name] = std::move(value);
    }
    line["log"] = log;
    return line;
}

}  // namespace scenario
