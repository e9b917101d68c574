#pragma once

// Physics implementation only.

#include <cstdint>
#include <vector>

namespace engine {

class Transform;

namespace physics_internal {

// What a transform's world placement was read from: the objects up its parent chain and the
// highest transform version among them. While both stay the same, so does the placement.
class PlacementStamp {
public:
    bool Same(const Transform& transform) const;
    void Take(const Transform& transform);
    void Clear();

private:
    std::vector<int> chain_;  // instance ids, from the transform's own object up
    std::uint64_t version_ = 0;
};

}  // namespace physics_internal
}  // namespace engine
