/*
 * Swings a pickaxe in two steps: rocks in a square ahead of the player lose hit points before the
 * animation, and the cell ahead is turned back to undug ground after it. Neither step uses the
 * cell it is handed; both work from the player and the swing direction. IsRock decides what counts
 * as a rock for the cursor check and for the swing alike, and CanSoilBeLeveled does the same for
 * soil. A rock that runs out of hit points goes from Hit through OreVeinInfo to InstantiateCrops,
 * then is destroyed.
 */
#include "player/tools/ToolPickaxe.h"

#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "core/constants/HelperMethods.h"
#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemObject.h"
#include "player/Player.h"
#include "player/cursor/CursorManager.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolActions.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/items/OreHitPoints.h"
#include "world/items/OreVeinInfo.h"
#include "world/items/SceneItemsManager.h"

namespace {

// Initialising this constant is what registers the kind; its value is not read afterwards.
[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolPickaxe", [] { return std::make_shared<ToolPickaxe>(); });

constexpr engine::Vector3 kEffectOffset{0, 0.5f, 0};

// The attribute has to be present and true. A null object, or one without an item, is simply not a
// rock, so callers can pass query results straight in.
bool IsRock(const engine::InvItemObject* object) {
    if (!object || !object->GetItem()) return false;
    bool respondent = false;
    return object->GetItem()->TryGetAttributeValue(BrindleMark::Attributes::PickaxeRespondent_Bool, respondent) &&
           respondent;
}

// A player without stats counts as level 0, so a breaking rock still asks its vein for drops.
int32_t MiningLevel(Player& player) {
    BrindleMark::Stats::CharacterStats* stats = player.GetCharacterStats();
    return stats ? stats->GetSkill(SkillName::Mining).level : 0;
}

// One hit on a rock: a point off, and its drops when that was its last. False for a rock
// without hit points, which nothing can break.
bool Hit(engine::InvItemObject& rock, Player& player) {
    engine::GameObject& object = rock.gameObject();
    const engine::Vector3 at = object.transform().position();
    auto* hitPoints = object.GetComponent<OreHitPoints>();
    if (!hitPoints) {
        engine::Log::Error("The rock " + object.name() + " has no OreHitPoints; the pickaxe cannot break it");
        return false;
    }
    // A rock with 3 hit points shows only the effect on the first two hits, at 2 and 1 left; the
    // third brings it to 0 and goes on to the drops.
    hitPoints->hitPoints -= 1;
    ToolActions::ShowPopup(at, "1", ToolActions::kDamageColour);
    // Held as a shared pointer so that the item outlives the calls below. It is dereferenced
    // without a null check, so the rock must have passed IsRock first.
    const std::shared_ptr<engine::InvItem> item = rock.GetItem();
    if (hitPoints->hitPoints > 0) {
        EventHandler::CallHarvestActionEffectEvent(at + kEffectOffset, item.get());
        return true;
    }
    // A rock whose item gives no vein information still breaks and raises the harvested event, but
    // with an empty list of drops.
    const auto vein = OreVeinInfo::FromAttribute(*item);
    const engine::InvItemAmounts drops = vein ? vein->GetCrops(MiningLevel(player)) : engine::InvItemAmounts{};
    // The event's listeners only read the definition.
    EventHandler::CallPickaxeItemHarvested(const_cast<engine::InvItemDefinition*>(&item->GetItemDefinition()));
    ToolPickaxe::InstantiateCrops(drops, at + kEffectOffset);
    engine::Destroy(&object);
    return true;
}

}  // namespace

// An invalid cursor does not stop the swing, because its targets are found from the player's
// position and direction, not from the cursor.
bool ToolPickaxe::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                                const engine::InvItemInfo& /*item*/) {
    return true;
}

// A rock under the cursor is enough. Failing that, the answer depends on the cell ahead of the
// player in the direction of the click, which is the one the swing would level, not on the cell
// passed in.
Tool::Validity ToolPickaxe::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                     const engine::InvItemInfo& /*item*/) {
    std::vector<engine::InvItemObject*> found;
    BrindleMark::HelperMethods::GetComponentAtCursorLocation(found, cursorPosition,
                                                             BrindleMark::Layers::PickaxeRespondentMask);
    for (const engine::InvItemObject* object : found)
        if (IsRock(object)) return {true, BrindleMark::UI::CursorValidityErrorEnum::None};
    const Player* player = Player::Instance();
    if (!player) return {false, BrindleMark::UI::CursorValidityErrorEnum::None};
    const engine::Vector3Int d =
        BrindleMark::UI::CursorManager::GetPlayerClickDirection(cursorPosition, player->GetCharacterPivotPosition());
    return {CanSoilBeLeveled(GetGridPropertyDetailsAbovePickaxe(d)), BrindleMark::UI::CursorValidityErrorEnum::None};
}

PartVariantType ToolPickaxe::GetAnimationType() const {
    return PartVariantType::Pickaxe;
}

void ToolPickaxe::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                           const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    // Set before the player is looked up, so the animation is triggered even when nothing can be
    // hit.
    tooldirection::SetUsingTool(movementInfo, direction);
    Player* player = Player::Instance();
    if (!player) {
        engine::Log::Error("A pickaxe was swung without a player");
        return;
    }
    const float r = ItemUseRadius(item);
    const engine::Vector3 p = player->transform().position();
    // The centre lies half the use radius ahead: with a radius of 2 and direction (1, 0), a player
    // at x = 5 gets a centre at x = 6.
    const engine::Vector3 centre{p.x + r / 2 * direction.x, p.y + r / 2 * direction.y, p.z};
    const auto found = BrindleMark::HelperMethods::GetComponentAtBoxLocationNonAlloc<engine::InvItemObject>(
        maxCollidersToTestPerPickaxeHit, centre, {r, r}, 0, BrindleMark::Layers::PickaxeRespondentMask);
    int hit = 0;
    for (engine::InvItemObject* object : found) {
        // Objects that are not rocks, and rocks without hit points, do not count towards the
        // target limit. A rock that was hit but not broken does.
        if (!IsRock(object) || !Hit(*object, *player)) continue;
        if (++hit >= maxTargetComponentsTODestroyPerPickaxeHit) break;
    }
    // A swing that hits nothing has no sound or vibration and costs no energy.
    if (hit == 0) return;
    if (!SOUNDS.empty()) toolservices::PlaySound(SOUNDS[engine::Random::Range(0, static_cast<int>(SOUNDS.size()))]);
    SetVibration(0.5f, 0.15f);
    ConsumeEnergyOnToolSuccessfulUse();
}

void ToolPickaxe::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                          const engine::Vector3Int& direction) {
    // Found again from the direction, and levelled whether or not the swing hit a rock. This step
    // takes no energy of its own.
    const Cell cell = GetGridPropertyDetailsAbovePickaxe(direction);
    if (!CanSoilBeLeveled(cell)) return;
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    if (!grid) return;
    // For both counters -1 means "not": not dug, not watered. They are set first so that the grid
    // calls below receive a cell already in its new state; a second swing then finds nothing to
    // level.
    cell->daysSinceDug = -1;
    cell->daysSinceWatered = -1;
    grid->SetGridPropertyDetails(cell->gridX, cell->gridY, cell);
    grid->RemoveDugGround(cell);
    grid->RemoveWateredGround(cell);
}

Tool::Cell ToolPickaxe::GetGridPropertyDetailsAbovePickaxe(const engine::Vector3Int& direction) const {
    Player* player = Player::Instance();
    // A missing player, cursor or grid, or a cursor of another type, ends in a null cell, which
    // CanSoilBeLeveled turns into false for both callers.
    auto* cursor = player ? dynamic_cast<BrindleMark::UI::CursorManager*>(player->Cursor()) : nullptr;
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    if (!cursor || !cursor->GridCursor() || !grid) return nullptr;
    const engine::Vector3 point = cursor->GetInputCursorPositionForJoystick(
        kCellAheadOffset, BrindleMark::UI::CursorManager::GetDirection(direction));
    const engine::Vector3Int cell = cursor->GridCursor()->GetGridPositionForCursor(point);
    return grid->GetGridPropertyDetails(cell.x, cell.y);
}

bool ToolPickaxe::CanSoilBeLeveled(const Cell& cell) {
    return cell && cell->isDiggable && cell->daysSinceDug != -1 && cell->plant.CanPlant() && cell->buildables.empty();
}

void ToolPickaxe::InstantiateCrops(const engine::InvItemAmounts& drops, const engine::Vector3& position) {
    SceneItemsManager* items = SceneItemsManager::Instance();
    if (!items) {
        engine::Log::Error("Ore drops without a scene items manager to drop them");
        return;
    }
    for (const engine::InvItemAmount& drop : drops) {
        const engine::InvItemDefinition* definition = drop.Definition();
        if (!definition) continue;
        // A drop with amount 3 becomes three scene items of one each, and an amount of 0 or less
        // gives none.
        for (int32_t i = 0; i < drop.amount; ++i) items->InstantiateSceneItem(*definition, 1, position, kDropForce);
    }
}

void ToolPickaxe::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    maxCollidersToTestPerPickaxeHit = ToolActions::ReadInt(asset, "maxCollidersToTestPerPickaxeHit", 2, where);
    maxTargetComponentsTODestroyPerPickaxeHit =
        ToolActions::ReadInt(asset, "maxTargetComponentsTODestroyPerPickaxeHit", 2, where);
}
