/*
 * Decides whether the held buildable fits at the cursor and then places it. Validate computes the
 * footprint, checks it tile by tile, queries colliders if nothing stands beneath, and asks the
 * item's restriction last. The footprint stays in allOccupiedGridTiles, and
 * DoAfterUseToolAnimation builds on it without checking again, so a validation for the same item
 * and cell has to come right before. Placement swaps one inventory item for the object and gives
 * it back when building fails.
 */
#include "player/tools/ToolBuildableConstruction.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/constants/Attributes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Physics2D.h"
#include "player/Player.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/placement/BuildableRestrictionBase.h"
#include "world/buildables/placement/IBuildableAllowsToPlaceOtherBuildables.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

[[maybe_unused]] const bool registered = ToolLibrary::RegisterKind(
    "ToolBuildableConstruction", [] { return std::make_shared<ToolBuildableConstruction>(); });

int32_t ReadMask(const nlohmann::json& asset, const char* key, const std::string& where) {
    const auto found = asset.find(key);
    // An absent key means no layers and is not logged; only a value of the wrong type is reported.
    if (found == asset.end()) return 0;
    if (found->is_number_integer()) return found->get<int32_t>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a layer mask; no layer is used");
    return 0;
}

// Compares pointers, so two objects of the same kind count as different.
bool Contains(const std::vector<BuildableItemBase*>& list, const BuildableItemBase* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

void ToolBuildableConstruction::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    checkCollisionsForToolLayerMask = ReadMask(asset, "checkCollisionsForToolLayerMask", where);
    checkTriggersForToolLayerMask = ReadMask(asset, "checkTriggersForToolLayerMask", where);
}

Tool::Validity ToolBuildableConstruction::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& cell,
                                                   const engine::InvItemInfo& item) {
    using BrindleMark::Attributes;
    using BrindleMark::UI::CursorValidityErrorEnum;
    // Cleared ahead of the early return, so a call without cell, item or manager leaves no
    // footprint from an earlier target.
    allOccupiedGridTiles.clear();
    const BuildableItemManager* manager = BuildableItemManager::Instance();
    if (!cell || item.IsNone() || !manager) return {false, CursorValidityErrorEnum::None};
    engine::Vector2Int size{};
    allOccupiedGridTiles = manager->GetAllOccupiedTilesForBuildable(size, {cell->gridX, cell->gridY, 0}, item);

    const engine::InvItem& held = *item.Item();
    const engine::InvItemCategory* canBeBuildOn =
        engine::InvRegistry::GetItemCategory(Attributes::Category_CanBeBuildOn);
    const engine::InvItemCategory* category = held.GetCategory();
    std::vector<const engine::InvItemCategory*> standsOn;
    // Stacking needs both a category descending from the one for buildable-on items and a list of
    // accepted categories. If either is absent, an occupied tile ends the validation.
    const bool stacking = canBeBuildOn && category && category->DescendsFrom(*canBeBuildOn) &&
                          held.TryGetAttributeValue(Attributes::CategoryAttribute_CanBeBuildOn, standsOn);

    // Holds the objects of the last occupied tile; staying unset means that no tile relied on
    // something beneath it.
    std::optional<std::vector<BuildableItemBase*>> under;
    for (const Cell& tile : allOccupiedGridTiles) {
        if (!tile) return {false, CursorValidityErrorEnum::None};
        // A free tile needs no host, so a footprint may mix free and occupied tiles.
        if (tile->canPlaceFurniture && tile->daysSinceDug == -1) continue;
        const std::vector<BuildableItemBase*>& standing = tile->Buildables();
        if (standing.empty())
            return {false, tile->CanPlaceFurnitureInitial
                               ? CursorValidityErrorEnum::None
                               : CursorValidityErrorEnum::ThisPlaceCannotBeUsedForConstruction};
        if (!stacking) return {false, CursorValidityErrorEnum::None};
        // Each further occupied tile may hold only objects that the previous occupied one held
        // too. After {A, B} a tile with {A} passes, but the comparison then moves on to {A}, so a
        // following tile with B fails.
        if (under && standing != *under &&
            std::any_of(standing.begin(), standing.end(),
                        [&](const BuildableItemBase* b) { return !Contains(*under, b); }))
            return {false, CursorValidityErrorEnum::None};
        for (const BuildableItemBase* b : standing) {
            const engine::InvItemDefinition* definition = b ? b->GetUnderlyingItemDefenition() : nullptr;
            const engine::InvItemCategory* its = definition ? definition->GetCategory() : nullptr;
            // The category must be in the list itself; descending from a listed one is not enough.
            // A null object, definition or category is refused as well.
            if (std::find(standsOn.begin(), standsOn.end(), its) == standsOn.end() || !its)
                return {false, CursorValidityErrorEnum::None};
            // The host is asked in its own coordinates: for a host at (10, 4), tile (11, 4)
            // becomes (1, 0).
            if (const auto* host = dynamic_cast<const IBuildableAllowsToPlaceOtherBuildables*>(b)) {
                const Vector3IntSerializable at = host->Position();
                if (!host->AllowedToBuildOtherInTile({tile->gridX - at.x, tile->gridY - at.y}))
                    return {false, CursorValidityErrorEnum::None};
            }
        }
        under = standing;
    }

    // Stacked placements skip the collider query, as the objects beneath were already accepted
    // tile by tile.
    if (!under) {
        const engine::Vector3 centre =
            manager->GetCenterOfBuildingPosition(size.x, size.y, manager->IsBuildableRotatableMulticellular(held));
        bool blocked = false;
        // BoxSide keeps each side a little under the cell count: 0.92 for one cell, 2 - 1 + 0.86 =
        // 1.86 for two.
        for (const engine::Collider2D* collider : engine::Physics2D::OverlapBoxAll(
                 {centre.x, centre.y}, {BoxSide(size.x), BoxSide(size.y)}, 0, checkCollisionsForToolLayerMask)) {
            if (!collider) continue;
            const engine::GameObject& object = collider->gameObject();
            // The query already filters by the collision mask, so a trigger blocks only when its
            // layer is in both masks.
            if (collider->isTrigger() && !engine::LayerInMask(checkTriggersForToolLayerMask, object.layer())) continue;
            engine::Log::Info("Can't build because of: " + object.name());
            // The loop runs on after a hit so that each blocking object is logged.
            blocked = true;
        }
        if (blocked) return {false, CursorValidityErrorEnum::TileOccupatedByOtherItem};
    }

    // Asked last, once the place itself is fine; a refusal is returned whole, with its own reason.
    const BuildableRestrictionBase::Result restriction = ValidateBuildableRestriction(held);
    if (!restriction.first) return restriction;
    return {true, CursorValidityErrorEnum::None};
}

void ToolBuildableConstruction::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                                        const engine::Vector3Int& /*direction*/) {
    BuildableItemManager* manager = BuildableItemManager::Instance();
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    // Everything needed is checked before the inventory is touched, so this exit has nothing to
    // undo.
    if (item.IsNone() || !manager || !inventory) {
        engine::Log::Error("Nothing is built: no item, no buildable manager or no inventory to take the item from");
        return;
    }
    const engine::InvItemDefinition& definition = item.Item()->GetItemDefinition();
    // The item goes first: a placement the inventory cannot pay for would be a free object.
    if (inventory->RemoveItem(definition, 1) <= 0) {
        engine::Log::Error("Can unequip item: no " + definition.name() + " left to build");
        return;
    }
    if (!manager->InstantiateBuildingFromToolBuildableConstruction(item, allOccupiedGridTiles)) {
        // Returns the one item taken above; leaving here also skips rumble, sound and energy cost.
        inventory->AddItem(definition, 1);
        engine::Log::Error(definition.name() + " could not be built; it goes back into the inventory");
        return;
    }
    SetVibration(0.6f, 0.1f);
    toolservices::PlaySound(SoundName::OnBuildableBuild);
    ConsumeEnergyOnToolSuccessfulUse();
}
