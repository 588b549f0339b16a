#include "Trace.h"

#include "Application/Application.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"

namespace scenario {

app::SceneController& TraceContext::controller() const { return *application_.getSceneController(); }

GameMasterHandler& TraceContext::handler() const { return *controller().getHandler(); }

component::ObjectActionComponent* TraceContext::gameActions() const {
    if (controller().getCurrentIndex() != app::SCENE_GAME) return nullptr;
    auto* game = dynamic_cast<app::GameLayer*>(controller().getScene(app::SCENE_GAME).get());
    return game ? game->getComponent() : nullptr;
}

Json traceLine(int frame, const TraceContext& context, const std::vector<std::string>& log) {
    Json line;
    line["frame"] = frame;
    for (const TraceField& field : traceFields()) {
        Json value = field.read(context);
        if (!value.is_null()) line[field.name] = std::move(value);
    }
    line["log"] = log;
    return line;
}

}  // namespace scenario
