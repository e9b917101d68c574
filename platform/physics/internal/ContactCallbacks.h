#pragma once

// Physics implementation only: the simulation's callbacks, handed on to the world.

#include <box2d/box2d.h>

#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.SolidPairWanted(*a, *b); }

private:
    PhysicsWorld& world_;
};

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { world_.ContactBegan(*contact); }
    void EndContact(b2Contact* contact) override { world_.ContactEnded(*contact); }

private:
    PhysicsWorld& world_;
};

}  // namespace engine
