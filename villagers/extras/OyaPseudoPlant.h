#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/types/TimeInfo.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractable.h"

namespace engine {
class Collider2D;
class InvItemDefinition;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::NPC {

// A decorative plant of the garden that looks as if it grows with the calendar: its stage cycle
// ("GrowthStages", days per stage) repeats from the start of spring; in winter it is hidden. Only
// a plant in its last stage can be used.
// Content (template): {"type": "OyaPseudoPlant", "plantCollider": "<path>", "plantSprite": "<path>"}
class OyaPseudoPlant : public ItemInteractable {
public:
    engine::Ref<engine::Collider2D> plantCollider;
    engine::Ref<engine::SpriteRenderer> plantSprite;
    bool isLastStage = false;

    // The stage index for a date, and whether it is the last; none for a list that is empty or
    // sums to no days.
    struct Stage {
        int index = 0;
        bool last = false;
    };
    static std::optional<Stage> StageOn(const std::vector<int32_t>& growthStages, Season season, int dayOfSeason);

    void Configure(const engine::ConfigNode& fields) override;
    // The position is not used: the plant is created where it stands.
    void Init(const engine::Vector3& worldPosition, const engine::InvItemDefinition& itemDefinition);
    // Tells the player Oya wants the plant; nothing before the last stage.
    void Interact() override;
};

}  // namespace BrindleMark::NPC
