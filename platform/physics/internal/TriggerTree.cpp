#include "platform/physics/internal/TriggerTree.h"

#include "platform/physics/internal/FixtureOverlap.h"

namespace engine::physics_internal {

namespace {

std::uint64_t lastVersion = 0;

}  // namespace

void TriggerTree::Changed() {
    version_ = ++lastVersion;
}

std::int32_t TriggerTree::Add(b2Fixture& fixture) {
    Changed();
    return tree_.CreateProxy(BoxOf(fixture), &fixture);
}

void TriggerTree::Remove(std::int32_t proxy) {
    Changed();
    tree_.DestroyProxy(proxy);
}

void TriggerTree::Update(std::int32_t proxy, const b2Fixture& fixture) {
    if (tree_.MoveProxy(proxy, BoxOf(fixture), b2Vec2_zero)) Changed();
}

void TriggerTree::Find(const b2AABB& box, std::vector<b2Fixture*>& out) const {
    struct Collect {
        const b2DynamicTree& tree;
        std::vector<b2Fixture*>& out;
        bool QueryCallback(std::int32_t proxy) {
            out.push_back(static_cast<b2Fixture*>(tree.GetUserData(proxy)));
            return true;
        }
    } collect{tree_, out};
    tree_.Query(&collect, box);
}

}  // namespace engine::physics_internal
