#include "platform/physics/internal/PlacementStamp.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine::physics_internal {

bool PlacementStamp::Same(const Transform& transform) const {
    size_t i = 0;
    std::uint64_t version = 0;
    for (const Transform* t = &transform; t; t = t->parent(), ++i) {
        if (i >= chain_.size() || chain_[i] != t->gameObject().GetInstanceID()) return false;
        version = std::max(version, t->version());
    }
    return i == chain_.size() && version == version_;
}

void PlacementStamp::Take(const Transform& transform) {
    chain_.clear();
    version_ = 0;
    for (const Transform* t = &transform; t; t = t->parent()) {
        chain_.push_back(t->gameObject().GetInstanceID());
        version_ = std::max(version_, t->version());
    }
}

void PlacementStamp::Clear() {
    chain_.clear();
    version_ = 0;
}

}  // namespace engine::physics_internal
