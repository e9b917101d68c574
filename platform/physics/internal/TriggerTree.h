#pragma once

// Physics implementation only.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine::physics_internal {

// An index of the trigger fixtures alone, so that a moving collider finds the triggers it may
// be in without visiting every shape around it. Each entry's box holds the fixture's box in
// the simulation, so a search finds every trigger whose box there meets the one searched.
class TriggerTree {
public:
    TriggerTree() { Changed(); }
    std::int32_t Add(b2Fixture& fixture);
    void Remove(std::int32_t proxy);
    // Follows the fixture after its body moved.
    void Update(std::int32_t proxy, const b2Fixture& fixture);
    // Appends the trigger fixtures whose boxes may meet `box`.
    void Find(const b2AABB& box, std::vector<b2Fixture*>& out) const;
    // Calls hit(fixture, input) for each trigger whose box the ray may cross; hit returns the
    // fraction of the ray still searched (input.maxFraction to search on).
    template <class Hit>
    void RayCast(const b2RayCastInput& input, Hit&& hit) const {
        struct Callback {
            const b2DynamicTree& tree;
            Hit& hit;
            float RayCastCallback(const b2RayCastInput& in, std::int32_t proxy) {
                return hit(static_cast<b2Fixture*>(tree.GetUserData(proxy)), in);
            }
        } callback{tree_, hit};
        tree_.RayCast(&callback, input);
    }
    // Changes whenever a search could find something else; never 0, and never the same in two
    // trees of one run.
    std::uint64_t version() const { return version_; }

private:
    void Changed();

    b2DynamicTree tree_;
    std::uint64_t version_ = 0;
};

}  // namespace engine::physics_internal
