#pragma once
// Base of every action: one piece of a scene's behaviour, started once,
// then updated and drawn every frame by its component.
#include <typeinfo>

#include "Application/BrimoEngineAbstruct.h"

namespace component {
class ObjectActionComponent;
}

namespace act {

class ObjectAction : public BrimoEngineAbstruct {
public:
    explicit ObjectAction(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~ObjectAction() = default;
    ObjectAction(const ObjectAction&) = delete;
    ObjectAction& operator=(const ObjectAction&) = delete;

    // Called once, after the whole list of the scene has been built.
    virtual void start() {}
    virtual void draw() {}
    // Skipped while the action is stopped.
    virtual void update() {}

    // Not virtual: addAction calls the version of the added type, so an
    // action with companions hides this one, stores the component and adds them.
    void setComponent(component::ObjectActionComponent* component) { component_ = component; }
    component::ObjectActionComponent* getComponent() const { return component_; }

    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

    // The first action of this component whose dynamic type is exactly T, or null.
    template <class T>
    T* findSibling() const {
        return static_cast<T*>(findSiblingOfType(typeid(T)));
    }

private:
    ObjectAction* findSiblingOfType(const std::type_info& type) const;

    component::ObjectActionComponent* component_ = nullptr;
    bool stopped_ = false;
};

}  // namespace act
