/*
 * Plants a seed in two stages: the sowing animation is triggered first, and the cell, inventory
 * and energy change only after it. The later stage does not ask again whether the cell can take a
 * seed, so it relies on a cell that has passed Validate.
 */
#include "player/tools/ToolSeedPackage.h"

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolSeedPackage", [] { return std::make_shared<ToolSeedPackage>(); });

}  // namespace

// A cell without a record is invalid, as is one that refuses a seed.
Tool::Validity ToolSeedPackage::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& cell,
                                         const engine::InvItemInfo& /*item*/) {
    return {cell && cell->CanPlantSeed(), BrindleMark::UI::CursorValidityErrorEnum::None};
}

void ToolSeedPackage::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    // Sowing has a single trigger, with the direction passed beside it, unlike tools that set one
    // flag per direction.
    movementInfo.sow = true;
    movementInfo.direction = tooldirection::ToDirection(direction);
    SetVibration(0.3f, 0.1f);
}

void ToolSeedPackage::DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& item,
                                              const engine::Vector3Int& /*direction*/) {
    if (!cell || item.IsNone()) return;
    const engine::InvItemDefinition* crop = nullptr;
    // These early returns come before any change, so a seed that names no crop is neither used up
    // nor costs energy.
    if (!item.Item()->TryGetAttributeValue(BrindleMark::Attributes::Plant_ItemDefinition, crop) || !crop) return;
    if (!crop->DefaultItem()) {
        engine::Log::Error("The crop " + crop->name() + " of " + item.Item()->name() + " has no item to plant");
        return;
    }
    // The cell stores the ID of the crop's default item, not of the seed. Growth and withering are
    // reset with it so that nothing carries over from an earlier plant.
    cell->plant.id = crop->DefaultItem()->ID();
    cell->plant.growthDays = 0;
    cell->plant.withered = false;
    if (GridPropertiesManager* grid = toolservices::Grid()) grid->DisplayPlantedCrop(cell);
    Player* player = Player::Instance();
    if (engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr)
        inventory->RemoveItem(item.Item()->GetItemDefinition(), 1);
    toolservices::PlaySound(SoundName::SowSeeds);
    // The hub passes definitions as mutable pointers; its listeners only read them.
    EventHandler::CallPlanted(const_cast<engine::InvItemDefinition*>(crop));
    ConsumeEnergyOnToolSuccessfulUse();
}
