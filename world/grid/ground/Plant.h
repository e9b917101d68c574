#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "world/grid/GridPropertyDetails.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class InvItem;
}  // namespace engine

// A crop on a cell, shown at its growth stage or withered. Content: {"type": "Plant",
// "plantCollider": "<path>", "plantSprite": "<path>"}; without them the collider and renderer
// on the object or its children are used.
class Plant : public engine::Component {
public:
    static constexpr int MAX_HEALTH_POINTS = 5;
    static constexpr const char* ATTRIBUTE_GROWTH_STAGES = "GrowthStages";
    static constexpr const char* ATTRIBUTE_GROWTH_STAGE_SPRITES = "GrowthStageSprites";
    static constexpr const char* ATTRIBUTE_WITHERED_SPRITE = "WitheredSprite";
    static constexpr const char* SORTING_LAYER_GROUND_DECORATION_1 = "Ground Decoration 1";

    engine::Ref<engine::Collider2D> plantCollider;
    engine::Ref<engine::SpriteRenderer> plantSprite;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Shows the cell's crop; hits are forgotten (full health again).
    void Init(const std::shared_ptr<::GridPropertyDetails>& details, const std::shared_ptr<engine::InvItem>& item);
    // One hit: a red "1" pops up over the crop.
    void AttackPlant();

    const std::shared_ptr<::GridPropertyDetails>& GridPropertyDetails() const { return gridPropertyDetails; }
    const std::shared_ptr<engine::InvItem>& Item() const { return item; }
    bool CanBeHarvested() const { return canBeHarvested; }
    void SetCanBeHarvested(bool value) { canBeHarvested = value; }
    bool Withered() const { return withered; }
    int HealthPoints() const { return healthPoints; }
    int StageIndex() const { return stageIndex_; }

    // The stage reached after growthDays: the first whose running sum of days reaches it, else
    // the last; 0 without stages.
    static int GetStageIndex(const std::vector<int32_t>& growthStages, int32_t growthDays);

    // Whether the object came from the pool and must go back there.
    bool FromPool() const { return fromPool_; }
    void SetFromPool(bool value) { fromPool_ = value; }

private:
    std::shared_ptr<::GridPropertyDetails> gridPropertyDetails;
    std::shared_ptr<engine::InvItem> item;
    bool canBeHarvested = false;
    bool withered = false;
    int healthPoints = MAX_HEALTH_POINTS;
    int stageIndex_ = 0;
    bool fromPool_ = false;
    int authoredLayer_ = 0;
};
