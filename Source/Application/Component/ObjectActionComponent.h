#pragma once
// The ordered, owning list of one scene's actions.
#include <memory>
#include <typeinfo>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

class GameMasterHandler;

namespace component {

class ObjectActionComponent {
public:
    explicit ObjectActionComponent(GameMasterHandler* handler) : handler_(handler) {}
    virtual ~ObjectActionComponent() = default;
    ObjectActionComponent(const ObjectActionComponent&) = delete;
    ObjectActionComponent& operator=(const ObjectActionComponent&) = delete;

    // Constructs T, appends it, then attaches it; companions that T's
    // setComponent adds therefore follow it directly in the list.
    template <class T>
    T* addAction() {
        auto owned = std::make_unique<T>(handler_);
        T* action = owned.get();
        actions_.push_back(std::move(owned));
        action->setComponent(this);
        return action;
    }

    void startAll();
    // Every action whose stop flag is clear, in list order.
    void updateAll();
    // Every action, stopped or not, in list order: later ones draw on top.
    void drawAll();

    // Stops or resumes every action but the staff roll.
    void setStoppedExceptStaffRoll(bool stopped);

    std::vector<act::ObjectAction*> getActions() const;
    // The first action whose dynamic type is exactly the given one, or null.
    act::ObjectAction* findExact(const std::type_info& type) const;
    std::size_t size() const { return actions_.size(); }
    GameMasterHandler* getHandler() const { return handler_; }

private:
    std::vector<std::unique_ptr<act::ObjectAction>> actions_;
    GameMasterHandler* handler_;
};

}  // namespace component
