#pragma once

// Physics implementation only.

#include <box2d/box2d.h>

#include <vector>

namespace engine::physics_internal {

// Gathers every fixture a Box2D query reports.
class FixtureCollector : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

}  // namespace engine::physics_internal
