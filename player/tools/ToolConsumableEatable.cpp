/*
 * Applies one eaten or drunk item to the player's health and energy, on top of the sequence
 * inherited from ToolConsumeItem. Before the animation the base turns the character, then the
 * eating flag and the sound are set. After it the base removes one item and only then calls
 * EffectOnUse. The kind enters ToolLibrary through a static initializer, so asset files can name
 * it by its string.
 */
#include "player/tools/ToolConsumableEatable.h"

#include <optional>

#include "core/constants/Attributes.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolActions.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolConsumableEatable", [] { return std::make_shared<ToolConsumableEatable>(); });

// Empty means the item is none or lacks the attribute, which differs from a stored 0: with 0 the
// stat is still set and a popup reading 0 appears.
std::optional<int32_t> Points(const engine::InvItemInfo& item, std::string_view attribute) {
    int32_t value = 0;
    if (item.IsNone() || !item.Item()->TryGetAttributeValue(attribute, value)) return std::nullopt;
    return value;
}

}  // namespace

PartVariantType ToolConsumableEatable::GetAnimationType() const {
    return PartVariantType::Eating;
}

void ToolConsumableEatable::DoBeforeUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                                     const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    // The base call turns the character to the direction of use; without it this override would
    // lose that.
    ToolConsumeItem::DoBeforeUseToolAnimation(cell, item, direction, movementInfo);
    movementInfo.isEating = true;
    bool drink = false;
    if (!item.IsNone()) item.Item()->TryGetAttributeValue(BrindleMark::Attributes::IsDrink, drink);
    toolservices::PlaySound(drink ? SoundName::Drink : SoundName::Eat);
}

void ToolConsumableEatable::EffectOnUse(const engine::InvItemInfo& item) {
    const std::optional<int32_t> health = Points(item, BrindleMark::Attributes::HealthPoints_Int);
    const std::optional<int32_t> energy = Points(item, BrindleMark::Attributes::EnergyPoints_Int);
    Player* player = Player::Instance();
    BrindleMark::Stats::CharacterStats* stats = player ? player->GetCharacterStats() : nullptr;
    if (!stats) {
        engine::Log::Error("Eaten without a player's stats to restore");
        return;
    }
    const engine::Vector3 pivot = player->GetCharacterPivotPosition();
    if (health) {
        // The sum is handed over without a clamp here: at 90 health an item worth 20 passes 110,
        // and one worth -5 passes 85.
        stats->SetCurrentHealth(stats->CurrentHealth() + *health);
        ToolActions::ShowPopup(pivot + kHealthPopupOffset, std::to_string(*health), ToolActions::kHealthColour);
    }
    if (energy) {
        stats->SetCurrentEnergy(stats->CurrentEnergy() + *energy);
        ToolActions::ShowPopup(pivot + kEnergyPopupOffset, std::to_string(*energy), ToolActions::kEnergyColour);
    }
}
