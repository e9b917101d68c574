/*
 * Turns a held animal item into a live animal in two stages. Validate judges the cell under the
 * cursor and yields either a pass or the reason for refusal, keeping the covered tiles in
 * allOccupiedGridTiles. DoAfterUseToolAnimation then takes one item from the player's inventory
 * and has AnimalsManager make the animal from it, putting the item back if no record results. That
 * second stage does not repeat the location, tile, head count or collider checks, so it depends on
 * Validate having passed for the same use.
 */
#include "villagers/animals/ToolAnimalSpawn.h"

#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Physics2D.h"
#include "player/Player.h"
#include "player/tools/ToolBuildableConstruction.h"
#include "player/tools/ToolLibrary.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/BuildableItemType.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/interactables/InteractableServices.h"

using BrindleMark::WordIDs;
namespace TextCatalog = BrindleMark::TextCatalog;

namespace {

// The initialiser runs the registration during static initialisation, so no other code has to name
// this tool. Nothing reads the variable itself, hence maybe_unused.
[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolAnimalSpawn", [] { return std::make_shared<ToolAnimalSpawn>(); });

// A missing key quietly gives 0, while a value of the wrong type also gives 0 but is logged, so a
// broken asset still loads.
int32_t ReadMask(const nlohmann::json& asset, const char* key, const std::string& where) {
    const auto found = asset.find(key);
    if (found == asset.end()) return 0;
    if (found->is_number_integer()) return found->get<int32_t>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a layer mask; no layer is used");
    return 0;
}

// The result is compared as a plain number with BuildableItemType in Validate, so the enum's
// values and the scene manager's building numbers must stay in step.
int CurrentBuilding() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes ? scenes->CurrentlyPlayerInBuilding() : SceneControllerManager::kNotInBuilding;
}

// Whether the item carries what makes an animal: its record template and its chance of a female.
bool CanMakeAnAnimal(const engine::InvItem& item) {
    using BrindleMark::Attributes;
    // Both values are read, not just looked up, so an attribute that is present but unreadable
    // also fails. The probability's size is not judged: 0 passes.
    engine::InvTemplateName entry;
    float probability = 0;
    return item.HasAttribute(Attributes::AnimalEntry_Template) &&
           item.TryGetAttributeValue(Attributes::AnimalEntry_Template, entry) && !entry.name.empty() &&
           item.HasAttribute(Attributes::AnimalProbabilityToSpawnFemale_Float) &&
           item.TryGetAttributeValue(Attributes::AnimalProbabilityToSpawnFemale_Float, probability);
}

}  // namespace

// The first mask chooses the layers the overlap query looks at; the second chooses which triggers
// among the hits count. A trigger blocks only if its layer is in both: on layer 3, with masks 8
// and 0, it is found but ignored.
void ToolAnimalSpawn::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    checkCollisionsForToolLayerMask = ReadMask(asset, "checkCollisionsForToolLayerMask", where);
    checkTriggersForToolLayerMask = ReadMask(asset, "checkTriggersForToolLayerMask", where);
}

// The first failing check decides the error shown: location, tiles, full house, then colliders. A
// full house is therefore reported even where something also blocks the spot. Without a cell or an
// item the result is invalid but carries no error.
Tool::Validity ToolAnimalSpawn::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& cell,
                                         const engine::InvItemInfo& item) {
    using BrindleMark::Attributes;
    using BrindleMark::UI::CursorValidityErrorEnum;
    // Cleared before any return, so a refusal cannot leave the previous cell's tiles behind.
    allOccupiedGridTiles.clear();
    if (!cell || item.IsNone()) return {false, CursorValidityErrorEnum::None};
    const engine::InvItem& held = *item.Item();

    BuildableItemType allowIn = BuildableItemType::None;
    held.TryGetAttributeValue(Attributes::AllowInBuilding_BuildableItemType, allowIn);
    if (static_cast<int>(allowIn) != CurrentBuilding())
        return {false, CursorValidityErrorEnum::NotAllowedInThisLocation};

    // The call fills in size, which the centre and the query box below need, so it must come
    // first.
    engine::Vector2Int size{};
    allOccupiedGridTiles = BuildableItemManager::GetAllOccupiedTiles(size, {cell->gridX, cell->gridY, 0}, item);
    // One bad tile refuses the whole footprint. Only a daysSinceDug of -1 passes; 0 already counts
    // as dug.
    for (const Cell& tile : allOccupiedGridTiles)
        if (!tile || !tile->canPlaceFurniture || tile->daysSinceDug != -1)
            return {false, CursorValidityErrorEnum::NotAllowedInThisTile};

    const BuildableItemManager* buildables = BuildableItemManager::Instance();
    const engine::Vector3 centre =
        buildables ? buildables->GetCenterOfBuildingPosition(size.x, size.y, false) : engine::Vector3{};
    const std::vector<engine::Collider2D*> colliders = engine::Physics2D::OverlapBoxAll(
        {centre.x, centre.y}, {ToolBuildableConstruction::BoxSide(size.x), ToolBuildableConstruction::BoxSide(size.y)},
        0, checkCollisionsForToolLayerMask);

    const AnimalsManager* animals = AnimalsManager::Instance();
    // Reaching the maximum already counts as full, since a pass here would add one more.
    if (animals && animals->GetAllAnimalEntries().size() >= static_cast<size_t>(MAX_ANIMALS_IN_BUILDING)) {
        const float now = engine::Time::time();
        // The time is stamped only when a message is written, so repeated refusals still show it
        // again once the interval has passed. The first refusal has no stamp and writes at once.
        if (!timeLastMessage || now - *timeLastMessage > kSecondsBetweenFullMessages) {
            interactables::WriteMessage(TextCatalog::Manager::GetText(WordIDs::Message_AnimalHouseFull));
            timeLastMessage = now;
        }
        return {false, CursorValidityErrorEnum::TooManyAnimalsInTheBuilding};
    }

    // The loop runs on after the first hit so that every blocking object gets logged.
    bool blocked = false;
    for (const engine::Collider2D* collider : colliders) {
        if (!collider) continue;
        const engine::GameObject& object = collider->gameObject();
        if (collider->isTrigger() && !engine::LayerInMask(checkTriggersForToolLayerMask, object.layer())) continue;
        engine::Log::Info("Can't build because of: " + object.name());
        blocked = true;
    }
    if (blocked) return {false, CursorValidityErrorEnum::TileOccupatedByOtherItemCantPutAnimal};
    return {true, CursorValidityErrorEnum::None};
}

void ToolAnimalSpawn::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& /*direction*/,
                                               MovementInfo& /*movementInfo*/) {
    SetVibration(0.5f, 0.15f);
}

void ToolAnimalSpawn::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                              const engine::Vector3Int& /*direction*/) {
    AnimalsManager* animals = AnimalsManager::Instance();
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    // Checked before anything is removed, so these early returns leave the inventory as it was.
    if (item.IsNone() || !animals || !inventory) {
        engine::Log::Error("No animal is placed: no item, no animals manager or no inventory to take the item from");
        return;
    }
    // Used again after RemoveItem, both to make the animal and to refund it, so the item must
    // outlive its removal from the inventory.
    const engine::InvItem& held = *item.Item();
    const engine::InvItemDefinition& definition = held.GetItemDefinition();
    if (!CanMakeAnAnimal(held)) {
        engine::Log::Error(definition.name() +
                           " makes no animal: it lacks \"AnimalEntry\" or "
                           "\"AnimalProbabilityToSpawnFemale\"; it stays in the inventory");
        return;
    }
    // The item goes first: an animal the inventory cannot pay for would be free.
    if (inventory->RemoveItem(definition, 1) <= 0) {
        engine::Log::Error("Can unequip item: no " + definition.name() + " left to place");
        return;
    }
    const AnimalEntry* entry = animals->InstantiateAnimal(held);
    if (!entry) {
        // Exactly one was removed above, so adding one restores the count.
        inventory->AddItem(definition, 1);
        engine::Log::Error(definition.name() + " could not be placed; it goes back into the inventory");
        return;
    }
    engine::Log::Info("Placed " + definition.name() + ": " + entry->record.name + ", " +
                      std::string(ToString(entry->record.sex)) + ", mood " + std::to_string(entry->record.mood));
}
