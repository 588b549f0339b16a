#pragma once
// Freezes a scene under a modal screen: every action but the screen's own
// class and its key companion is stopped and still drawn. Each action's stop
// flag is recorded, so resuming gives back exactly what was stopped before.
#include <typeinfo>
#include <utility>
#include <vector>

namespace component {
class ObjectActionComponent;
}

namespace act {

class ObjectAction;

class ScenePause {
public:
    // The two exact types stay running; companion may be null. A pause over a
    // pause keeps the first record.
    void pause(component::ObjectActionComponent* component, const std::type_info& owner,
               const std::type_info* companion);
    template <class Owner, class Companion>
    void pause(component::ObjectActionComponent* component) {
        pause(component, typeid(Owner), &typeid(Companion));
    }
    template <class Owner>
    void pauseAlone(component::ObjectActionComponent* component) {
        pause(component, typeid(Owner), nullptr);
    }
    // Restores every recorded stop flag; nothing when not paused.
    void resume();
    bool isPaused() const { return paused_; }

private:
    std::vector<std::pair<ObjectAction*, bool>> saved_;
    bool paused_ = false;
};

}  // namespace act
