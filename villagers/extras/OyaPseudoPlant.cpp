/*
 * Turns today's date into a plant's look. Init reads the clock and the item's stage lengths, asks
 * StageOn for the stage, and sets the collider, sorting layer, sprite and object layer from it. It
 * leaves isLastStage for Interact, which does nothing until that flag is set. The date is read in
 * Init alone, so the look holds until Init runs again.
 */
#include "villagers/extras/OyaPseudoPlant.h"

#include <numeric>

#include "core/constants/Attributes.h"
#include "core/constants/Constants.h"
#include "core/constants/Layers.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/interactables/InteractableServices.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(OyaPseudoPlant)

namespace {
constexpr int kDaysPerSeason = 30;
constexpr std::string_view kGroundDecoration = "Ground Decoration 1";
}  // namespace

// Turns the date into a day count from the start of spring, takes it modulo the cycle length and
// walks the running sum until it reaches the remainder. For stages 1, 2, 3 on summer day 5: 30 + 5
// = 35, 35 % 6 = 5, the sums are 1, 3, 6, so the result is index 2, the last.
std::optional<OyaPseudoPlant::Stage> OyaPseudoPlant::StageOn(const std::vector<int32_t>& growthStages, Season season,
                                                             int dayOfSeason) {
    const int64_t total = std::accumulate(growthStages.begin(), growthStages.end(), int64_t{0});
    if (growthStages.empty() || total <= 0) return std::nullopt;
    int day = dayOfSeason;
    if (season == Season::Summer) day += kDaysPerSeason;
    if (season == Season::Autumn) day += 2 * kDaysPerSeason;
    // Adding total before the second modulo keeps the remainder between 0 and total - 1 even for a
    // negative day, as % keeps the sign of its left side.
    const int64_t r = ((day % total) + total) % total;
    int64_t sum = 0;
    for (size_t i = 0; i < growthStages.size(); ++i) {
        sum += growthStages[i];
        if (sum >= r) return Stage{static_cast<int>(i), i + 1 == growthStages.size()};
    }
    return Stage{static_cast<int>(growthStages.size() - 1), true};
}

void OyaPseudoPlant::Configure(const engine::ConfigNode& fields) {
    fields.Reference("plantCollider", plantCollider);
    fields.Reference("plantSprite", plantSprite);
}

void OyaPseudoPlant::Init(const engine::Vector3&, const engine::InvItemDefinition& itemDefinition) {
    const TimeManager* clock = TimeManager::Instance();
    const TimeInfo today = clock ? clock->TimeInfo() : TimeInfo{};
    if (today.gameSeason == Season::Winter) {
        gameObject().SetActive(false);
        return;
    }
    std::vector<int32_t> stages;
    itemDefinition.TryGetAttributeValue(Attributes::GrowthStages_IntArray, stages);
    const std::optional<Stage> stage = StageOn(stages, today.gameSeason, today.gameDay);
    if (!stage) {
        engine::Log::Error("OyaPseudoPlant: " + itemDefinition.name() +
                           " has no days in \"GrowthStages\"; the plant is left out");
        gameObject().SetActive(false);
        return;
    }
    // Stage 0 has its collider off and is sorted with the ground decoration; from stage 1 on the
    // collider is on and the plant sorts with the instances.
    if (auto* collider = plantCollider.get()) collider->SetEnabled(stage->index >= 1);
    if (auto* sprite = plantSprite.get()) {
        sprite->SetSortingLayerName(stage->index < 1 ? std::string(kGroundDecoration)
                                                     : std::string(Constants::SortingLayer_Instances));
        std::vector<engine::SpriteRef> sprites;
        itemDefinition.TryGetAttributeValue(Attributes::GrowthStageSprites_Sprites, sprites);
        const auto index = static_cast<size_t>(stage->index);
        // An item with fewer sprites than stages shows no sprite for the surplus stages instead of
        // reading past the end.
        sprite->SetSprite(index < sprites.size() ? sprites[index] : nullptr);
    }
    isLastStage = stage->last;
    if (isLastStage) gameObject().SetLayer(Layers::Interactable);
}

void OyaPseudoPlant::Interact() {
    // The pointer finds every plant of the garden; only a ripe one can be used.
    if (!isLastStage) return;
    interactables::WriteMessage(TextCatalog::Manager::GetText(WordIDs::Message_Oya_Plant));
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

}  // namespace BrindleMark::NPC
