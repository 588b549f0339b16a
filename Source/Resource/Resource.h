#pragma once
// Base of every resource: a loaded flag and the init / load / release steps.

namespace res {

class Resource {
public:
    virtual ~Resource() = default;
    virtual void init() {}
    virtual void load() {}
    virtual void release() {}

    bool isLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    bool loaded_ = false;
};

}  // namespace res
