#pragma once
// What a scenario's trace line holds: the game state read after each frame.
//
// To add a piece of state to the trace, add one entry to the table in
// TraceFields.cpp: a field name and a reader that takes the context below and
// returns the value as JSON (null leaves the field out of that line, for example
// outside the game scene). Fields appear in table order.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"

class GameMasterHandler;
namespace app {
class Application;
class SceneController;
}  // namespace app

namespace scenario {

using Json = nlohmann::ordered_json;

// The running game, as the readers see it after a frame.
class TraceContext {
public:
    explicit TraceContext(app::Application& application) : application_(application) {}

    app::Application& application() const { return application_; }
    app::SceneController& controller() const;
    GameMasterHandler& handler() const;
    // The game scene's actions while it is the current scene, else null.
    component::ObjectActionComponent* gameActions() const;
    // The game scene's first action of exactly type T, or null (outside the game scene too).
    template <class T>
    T* action() const {
        component::ObjectActionComponent* actions = gameActions();
        return actions ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
    }

private:
    app::Application& application_;
};

struct TraceField {
    std::string name;
    std::function<Json(const TraceContext&)> read;
};

// Every field of the trace, in the order of the line.
const std::vector<TraceField>& traceFields();

// Where the live enemy bullets are, by kind ({"shot": [[x, y], ...], "laser": ..., "bend": ...}):
// in 2D the positions are the screen's. Written beside screenshots, not in the trace.
Json bulletPlaces(const TraceContext& context);

// One trace line: {"frame": n, <the fields>, "log": [lines]}.
Json traceLine(int frame, const TraceContext& context, const std::vector<std::string>& log);

}  // namespace scenario
