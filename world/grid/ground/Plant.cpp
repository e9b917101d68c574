/*
 * Shows one crop from its cell's growth data and holds its hit count and harvest state. Init may
 * run many times on one object, since plants are reused, so it resets the state before it decides
 * anything. It then derives the stage, sets collider and sorting to suit, and ends in either the
 * withered or the growing look. Withering is written back to the shared cell details, so later
 * Init calls show it again whatever the season.
 */
#include "world/grid/ground/Plant.h"

#include "core/constants/Constants.h"
#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvItem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(Plant)

void Plant::Configure(const engine::ConfigNode& fields) {
    fields.Reference("plantCollider", plantCollider);
    fields.Reference("plantSprite", plantSprite);
}

void Plant::Awake() {
    if (!plantCollider) plantCollider = gameObject().GetComponentInChildren<engine::Collider2D>(true);
    if (!plantSprite) plantSprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    // Recorded here because Init may later move the object to the Reapables layer and needs this
    // value to undo that.
    authoredLayer_ = gameObject().layer();
}

// Stages {1, 2, 3} have running sums 1, 3 and 6: days 0 and 1 give stage 0, days 2 and 3 stage 1,
// and day 4 onwards stage 2, even past day 6.
int Plant::GetStageIndex(const std::vector<int32_t>& growthStages, int32_t growthDays) {
    if (growthStages.empty()) return 0;
    int64_t sum = 0;
    for (size_t i = 0; i < growthStages.size(); ++i) {
        sum += growthStages[i];
        if (sum >= growthDays) return static_cast<int>(i);
    }
    return static_cast<int>(growthStages.size()) - 1;
}

void Plant::Init(const std::shared_ptr<::GridPropertyDetails>& details,
                 const std::shared_ptr<engine::InvItem>& cropItem) {
    gridPropertyDetails = details;
    item = cropItem;
    healthPoints = MAX_HEALTH_POINTS;
    withered = false;
    canBeHarvested = false;
    // A pooled copy may have been a withered crop before.
    gameObject().SetLayer(authoredLayer_);
    // Without a cell or an item, the flags and layer are reset but stage, collider and sprite stay
    // as they were.
    if (!details || !cropItem) return;

    std::vector<int32_t> stages;
    cropItem->TryGetAttributeValue(ATTRIBUTE_GROWTH_STAGES, stages);
    if (stages.empty())
        engine::Log::Error("Crop item " + cropItem->name() +
                           " has no \"GrowthStages\"; it is shown at its first stage");
    int64_t total = 0;
    for (const int32_t days : stages) total += days;
    stageIndex_ = GetStageIndex(stages, details->plant.growthDays);

    if (plantCollider) plantCollider->SetEnabled(stageIndex_ >= 1);
    if (plantSprite) {
        if (stageIndex_ >= 1) {
            plantSprite->SetSortingLayerName(std::string(BrindleMark::Constants::SortingLayer_Instances));
            plantSprite->SetSortingOrder(0);
        } else {
            plantSprite->SetSortingLayerName(SORTING_LAYER_GROUND_DECORATION_1);
            plantSprite->SetSortingOrder(1);
        }
    }

    const auto* scenes = SceneControllerManager::Instance();
    const bool indoors = scenes && scenes->CurrentScene() == SceneName::BuildingRuntimeScene;
    const auto* clock = TimeManager::Instance();
    const bool winter = clock && clock->Season() == Season::Winter;
    // Winter spares crops at stage 0 and those in BuildingRuntimeScene. With no clock it does not
    // count as winter, and with no scene controller the crop counts as outdoors.
    if (details->plant.withered || (stageIndex_ >= 1 && winter && !indoors)) {
        engine::SpriteRef sprite;
        cropItem->TryGetAttributeValue(ATTRIBUTE_WITHERED_SPRITE, sprite);
        if (plantSprite) plantSprite->SetSprite(sprite);
        canBeHarvested = false;
        withered = true;
        gameObject().SetLayer(BrindleMark::Layers::Reapables);
        details->plant.withered = true;
        return;
    }

    // Ripeness needs the full sum of days, not just the last stage: with {1, 2, 3} the last sprite
    // shows from day 4, but harvest waits until day 6.
    canBeHarvested = details->plant.growthDays >= total;
    std::vector<engine::SpriteRef> sprites;
    cropItem->TryGetAttributeValue(ATTRIBUTE_GROWTH_STAGE_SPRITES, sprites);
    if (plantSprite)
        plantSprite->SetSprite(static_cast<size_t>(stageIndex_) < sprites.size() ? sprites[stageIndex_] : nullptr);
    if (canBeHarvested) EventHandler::CallPlantCanBeHarvested();
}

void Plant::AttackPlant() {
    // The count is not clamped and nothing is destroyed here; HealthPoints() exposes the result.
    --healthPoints;
    if (auto* popups = PopupManager::Instance())
        popups->Show(transform().position(), "1", engine::Color(1, 0, 0, 1), 2.0f, 0.0f, nullptr);
}
