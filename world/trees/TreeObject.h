#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/trees/TreeInfo.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class FruitTreeInteractable;
class TreeFruitBuildableItem;

// The visual object of one tree stage: its five sprite parts, where fruit hangs and the
// interactable through which fruit is picked.
class TreeObject : public engine::Component {
public:
    // "crown", "cut", "trunkTop", "trunkBase", "ground": paths of objects with a SpriteRenderer
    // (any may be left out); "fruitPositions": paths; "fruitTreeInteractable": a path.
    void Configure(const engine::ConfigNode& fields) override;

    engine::Ref<engine::SpriteRenderer> crown, cut, trunkTop, trunkBase, ground;
    std::vector<engine::Ref<engine::GameObject>> fruitPositions;
    engine::Ref<FruitTreeInteractable> fruitTreeInteractable;
    std::vector<engine::Ref<engine::GameObject>> instantiatedFruits;
    engine::Ref<TreeFruitBuildableItem> fruitTreeController;

    void ChangeSpritesForSeason(const TreeInfo::TreeSeason& season);
    // Chopped: the object's own 2D colliders go off. Standing up again changes nothing.
    void Chopped(bool chopped);
    // Centre of the crown's sprite bounds; the origin without a crown.
    engine::Vector3 GetCrownPosition() const;
    engine::BoxCollider2D* GetTrunkBaseCollider() const;
    // Shows count fruit made from the template; more than there are positions is logged.
    void SetFruits(TreeFruitBuildableItem* controller, const std::string& fruitTemplate, int count);
    void ClearFruits();
    // The player picks the fruit; it drops at the given position.
    void PlayerClickedOnFruits(const engine::Vector3& spawnPosition);
    void DisableFruitInteractable();
};
