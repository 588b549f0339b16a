/*
 * Type lookup scans the component's list in creation order and matches the exact dynamic class, so
 * a subclass object never answers for its base. get and unload keep each resource's loaded flag in
 * step with its load and release calls.
 */
#pragma once
// Builds the resource table, loads each resource on its first request and
// runs the loading phases behind the loading pictures.
#include <memory>
#include <typeinfo>

#include "Resource/ResourceComponent.h"
#include "Resource/ResourceList.h"

namespace res {

class ResourceLoader {
public:
    ResourceLoader();
    ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // First resource of exactly class T; loads it on the first request.
    template <class T>
    T* get() {
        T* r = find<T>();
        if (r && !r->isLoaded()) {
            r->load();
            // The resource is marked loaded even if some of its loads failed, so get never retries
            // a load.
            r->setLoaded(true);
        }
        return r;
    }
    template <class T>
    void unload() {
        T* r = find<T>();
        // Only a loaded resource is released, so a second unload does nothing.
        if (r && r->isLoaded()) {
            r->release();
            r->setLoaded(false);
        }
    }
    template <class T>
    T* find() const {
        for (const auto& r : component_->getResources()) {
            const Resource& resource = *r;
            if (typeid(resource) == typeid(T)) return static_cast<T*>(r.get());
        }
        return nullptr;
    }

    std::shared_ptr<ResourceList> getResourceList() const { return list_; }

    void startLoading();
    bool pollLoading();
    void finishLoading();
    bool isLoadFinished() const { return loadFinished_; }
    void setStartupLoading(bool on) { startupLoading_ = on; }
    bool isStartupLoading() const { return startupLoading_; }
    int getState() const { return state_; }
    int getAnimFrame() const { return animFrame_; }

    void drawLoading();
    void drawSceneLoading();

private:
    template <class T>
    T* create(int slot) {
        // The component owns the object, and the list keeps a plain pointer to it in its slot.
        T* r = component_->create<T>();
        list_->set(slot, r);
        return r;
    }

    std::shared_ptr<component::ResourceComponent> component_;
    std::shared_ptr<ResourceList> list_;
    bool startupLoading_ = false;
    bool loadFinished_ = false;
    // 0 before any phase, 1 while loading, 2 once finished.
    int state_ = 0;
    int animFrame_ = 0;
    // Platform milliseconds at startLoading, used for the logged phase time.
    int phaseStart_ = 0;
};

}  // namespace res
