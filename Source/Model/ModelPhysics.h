#pragma once
// The physics objects of a model whose file carries rigid bodies and joints:
// one Bullet world per model instance, set up when the model is made.
#include <memory>

namespace mv1 {

struct ModelBase;
struct Model;

class PhysicsWorld {
public:
    static std::unique_ptr<PhysicsWorld> create(const ModelBase& base, const Model& model);
    ~PhysicsWorld();
    int bodyCount() const;
    int jointCount() const;

private:
    PhysicsWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mv1
