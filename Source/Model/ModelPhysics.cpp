/*
 * Builds one Bullet world from a model's rigid-body and joint records, where each value is a raw
 * 32-bit word read either as an integer or, through value(), as a clamped float. Bodies are
 * created first, each placed relative to its frame's current world matrix, and joints then index
 * into them by position. Impl owns the shapes, motion states, bodies and constraints; its
 * destructor detaches them from the world before the owning vectors free them.
 */
#include "Model/ModelPhysics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Model/ModelData.h"

namespace mv1 {

// Rigid-body values: 0 shape (0 sphere, 1 box, 2 capsule), 1-3 size, 4-6
// position, 7-9 rotation, 10 mass, 11 linear damping, 12 angular damping,
// 13 restitution, 14 friction, 15 mode (0 follows its frame). Joint values:
// 0-2 position, 3-5 rotation, 6-8 and 9-11 linear limits, 12-14 and 15-17
// angular limits, 18-20 and 21-23 spring constants.
struct PhysicsWorld::Impl {
    // Declaration order matters: the dispatcher and world hold pointers to members declared above
    // them, and the owning vectors below the world are destroyed before it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    ~Impl() {
        // Constraints come out before the bodies they link.
        for (auto& j : joints) world.removeConstraint(j.get());
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

namespace {

// Values from a file are untrusted: no NaN, no absurd size reaches Bullet.
float value(const uint32_t* v, int i, float lo, float hi) {
    // The word is copied bit for bit into a float; NaN or infinity gives 0 unclamped, anything
    // else is clamped, so 5e7 with bounds of plus or minus 1e6 becomes 1e6.
    float f;
    std::memcpy(&f, &v[i], sizeof f);
    if (!std::isfinite(f)) return 0.0f;
    return std::clamp(f, lo, hi);
}

btTransform transformOf(const uint32_t* v, int at) {
    btQuaternion q;
    // setEulerZYX takes the Z, Y, X angles, so words at+5, at+4 and at+3 hold the Z, Y and X
    // rotations, while words at to at+2 hold the position.
    q.setEulerZYX(value(v, at + 5, -100, 100), value(v, at + 4, -100, 100), value(v, at + 3, -100, 100));
    return btTransform(q, btVector3(value(v, at, -1e6f, 1e6f), value(v, at + 1, -1e6f, 1e6f),
                                    value(v, at + 2, -1e6f, 1e6f)));
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

std::unique_ptr<PhysicsWorld> PhysicsWorld::create(const ModelBase& base, const Model& model) {
    std::unique_ptr<PhysicsWorld> w(new PhysicsWorld());
    Impl& p = *w->impl_;
    for (const RigidBodyBase& rb : base.file.rigidBodies) {
        const uint32_t* v = rb.values.data();
        uint32_t kind;
        // The shape kind and mode are compared as integers, not floats: 1 is a box, 2 a capsule,
        // anything else a sphere.
        std::memcpy(&kind, &v[0], 4);
        const float sx = value(v, 1, 1e-3f, 1e4f), sy = value(v, 2, 1e-3f, 1e4f), sz = value(v, 3, 1e-3f, 1e4f);
        std::unique_ptr<btCollisionShape> shape;
        // Bullet takes half extents for a box and radius then height for a capsule; a sphere uses
        // only the first size.
        if (kind == 1) shape = std::make_unique<btBoxShape>(btVector3(sx, sy, sz));
        else if (kind == 2) shape = std::make_unique<btCapsuleShape>(sx, sy);
        else shape = std::make_unique<btSphereShape>(sx);
        btTransform start = transformOf(v, 4);
        if (rb.frame >= 0) {
            const Matrix43& fw = model.frames[rb.frame].world;
            btTransform frame;
            frame.setOrigin(btVector3(fw.m[0][3], fw.m[1][3], fw.m[2][3]));
            frame.setBasis(btMatrix3x3(fw.m[0][0], fw.m[0][1], fw.m[0][2], fw.m[1][0], fw.m[1][1], fw.m[1][2],
                                       fw.m[2][0], fw.m[2][1], fw.m[2][2]));
            // The record's transform is composed onto the frame's world matrix, so it acts as an
            // offset in the frame's space.
            start = frame * start;
        }
        uint32_t mode;
        std::memcpy(&mode, &v[15], 4);
        // Mode 0 gives a massless body that is also flagged kinematic below; other modes take mass
        // from word 10.
        const float mass = mode == 0 ? 0.0f : value(v, 10, 0, 1e6f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto motion = std::make_unique<btDefaultMotionState>(start);
        btRigidBody::btRigidBodyConstructionInfo info(mass, motion.get(), shape.get(), inertia);
        info.m_linearDamping = value(v, 11, 0, 1);
        info.m_angularDamping = value(v, 12, 0, 1);
        info.m_restitution = value(v, 13, 0, 1);
        info.m_friction = value(v, 14, 0, 100);
        auto body = std::make_unique<btRigidBody>(info);
        if (mode == 0) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        p.world.addRigidBody(body.get());
        p.shapes.push_back(std::move(shape));
        p.motions.push_back(std::move(motion));
        p.bodies.push_back(std::move(body));
    }
    for (const JointBase& j : base.file.joints) {
        // Joints with a missing end or linking a body to itself are skipped, so jointCount can be
        // lower than the number of records.
        if (j.body1 < 0 || j.body2 < 0 || j.body1 == j.body2) continue;
        const uint32_t* v = j.values.data();
        btRigidBody& a = *p.bodies[j.body1];
        btRigidBody& b = *p.bodies[j.body2];
        const btTransform at = transformOf(v, 0);
        // Each body gets the joint's world transform expressed in its own space.
        auto c = std::make_unique<btGeneric6DofSpringConstraint>(a, b, a.getWorldTransform().inverse() * at,
                                                                  b.getWorldTransform().inverse() * at, true);
        c->setLinearLowerLimit(btVector3(value(v, 6, -1e4f, 1e4f), value(v, 7, -1e4f, 1e4f), value(v, 8, -1e4f, 1e4f)));
        c->setLinearUpperLimit(btVector3(value(v, 9, -1e4f, 1e4f), value(v, 10, -1e4f, 1e4f), value(v, 11, -1e4f, 1e4f)));
        c->setAngularLowerLimit(btVector3(value(v, 12, -7, 7), value(v, 13, -7, 7), value(v, 14, -7, 7)));
        c->setAngularUpperLimit(btVector3(value(v, 15, -7, 7), value(v, 16, -7, 7), value(v, 17, -7, 7)));
        // Only axes with positive stiffness get a spring; the six indices cover three linear then
        // three angular axes.
        for (int k = 0; k < 6; ++k) {
            const float stiffness = value(v, 18 + k, 0, 1e6f);
            if (stiffness > 0) {
                c->enableSpring(k, true);
                c->setStiffness(k, stiffness);
            }
        }
        // `true` turns off collisions between the two linked bodies.
        p.world.addConstraint(c.get(), true);
        p.joints.push_back(std::move(c));
    }
    return w;
}

int PhysicsWorld::bodyCount() const { return impl_->world.getNumCollisionObjects(); }
int PhysicsWorld::jointCount() const { return impl_->world.getNumConstraints(); }

}  // namespace mv1
