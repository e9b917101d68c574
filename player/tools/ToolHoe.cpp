/*
 * Turns diggable ground into dug ground, for one cell or for a group after a long press. Both ways
 * rest on CheckCell for the decision and Dig for the change: a single use is tested in Validate
 * before the animation, a group cell by cell after it. Dig updates the record, stores and redraws
 * it through the grid, raises the event and charges energy, so a group pays once per cell dug. The
 * layer masks CheckCell uses are filled by ReadSettings.
 */
#include "player/tools/ToolHoe.h"

#include <nlohmann/json.hpp>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Physics2D.h"
#include "player/IPlayerCursor.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "world/buildables/IGridCursor.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolHoe", [] { return std::make_shared<ToolHoe>(); });

int32_t ReadMask(const nlohmann::json& asset, const char* key, const std::string& where) {
    const auto found = asset.find(key);
    // A missing mask silently becomes 0, while a value of the wrong type becomes 0 with a log
    // entry.
    if (found == asset.end()) return 0;
    if (found->is_number_integer()) return found->get<int32_t>();
    engine::Log::Error("Tool asset '" + where + "': \"" + key + "\" is not a layer mask; no layer is used");
    return 0;
}

}  // namespace

void ToolHoe::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    checkCollisionsForToolLayerMask = ReadMask(asset, "checkCollisionsForToolLayerMask", where);
    checkTriggersForToolLayerMask = ReadMask(asset, "checkTriggersForToolLayerMask", where);
}

Tool::Validity ToolHoe::Validate(const engine::Vector3& cursorPosition, const Cell& cell,
                                 const engine::InvItemInfo& /*item*/) {
    engine::Vector3 point = cursorPosition;
    Player* player = Player::Instance();
    if (const auto* grid = player ? dynamic_cast<const IGridCursor*>(player->Cursor()) : nullptr) {
        const engine::Vector3 corner = grid->GetWorldPositionForGridCursor();
        // Half a unit on each axis moves from the cell's corner to its centre: corner (3, 7) gives
        // (3.5, 7.5). Without a grid cursor the raw cursor position is tested.
        point = {corner.x + 0.5f, corner.y + 0.5f, 0};
    }
    return CheckCell(point, cell);
}

Tool::Validity ToolHoe::CheckCell(const engine::Vector3& point, const Cell& cell) const {
    using BrindleMark::UI::CursorValidityErrorEnum;
    if (!cell) return {false, CursorValidityErrorEnum::None};
    if (!cell->isDiggable) return {false, CursorValidityErrorEnum::YouCantDigInThisPlace};
    // -1 marks undug ground; Dig sets 0, so a cell already dug is refused here without an error
    // text.
    if (cell->daysSinceDug != -1) return {false, CursorValidityErrorEnum::None};
    if (!cell->Buildables().empty()) return {false, CursorValidityErrorEnum::None};
    const auto colliders = engine::Physics2D::OverlapBoxAll({point.x, point.y}, BrindleMark::Constants::cursorSize, 0,
                                                            checkCollisionsForToolLayerMask);
    bool blocked = false;
    // The loop runs on after the first hit, so each blocking object is logged.
    for (const engine::Collider2D* collider : colliders) {
        if (!collider) continue;
        const engine::GameObject& object = collider->gameObject();
        // The query was already limited to the collision mask, so a trigger blocks only when its
        // layer is in both masks. With collision mask 6 (layers 1 and 2) and trigger mask 4 (layer
        // 2), a trigger on layer 1 is passed over and one on layer 2 blocks; a solid collider
        // blocks on either.
        if (collider->isTrigger() && !engine::LayerInMask(checkTriggersForToolLayerMask, object.layer())) continue;
        engine::Log::Info("Can't build because of: " + object.name());
        blocked = true;
    }
    if (blocked) return {false, CursorValidityErrorEnum::SomeObjectPreventsPlowingTheLandInThisPlace};
    return {true, CursorValidityErrorEnum::None};
}

void ToolHoe::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                       const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    tooldirection::SetUsingTool(movementInfo, direction);
}

void ToolHoe::DoAfterUseToolAnimation(const Cell& cell, const engine::InvItemInfo& /*item*/,
                                      const engine::Vector3Int& /*direction*/) {
    Dig(cell, toolservices::IsRainy());
    SetVibration(0.5f, 0.15f);
    PlayRandomSound();
    toolservices::HideLongHoldEffect();
}

void ToolHoe::DoAfterUseToolLongPressAnimation(const Cells& cells, const engine::InvItemInfo& /*item*/,
                                               const engine::Vector3Int& /*direction*/) {
    const bool rain = toolservices::IsRainy();
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    bool dug = false;
    for (const Cell& cell : cells) {
        if (!cell) continue;
        const engine::Vector3 centre = grid ? grid->GetGridPropertiesWorldPosition(*cell)
                                            : engine::Vector3{cell->gridX + 0.5f, cell->gridY + 0.5f, 0};
        // A failing cell is skipped and the rest go on. Dig sets daysSinceDug to 0 at once, so a
        // record listed twice is dug and paid for once.
        if (!CheckCell(centre, cell).first) continue;
        Dig(cell, rain);
        dug = true;
    }
    if (dug) {
        SetVibration(0.5f, 0.15f);
        PlayRandomSound();
    }
    toolservices::HideLongHoldEffect();
}

void ToolHoe::DoToCancelUseToolLongPressAnimation(MovementInfo& movementInfo) {
    // The direction isn't passed in, so all four flags are cleared whichever one was set.
    movementInfo.isUsingToolUp = false;
    movementInfo.isUsingToolRight = false;
    movementInfo.isUsingToolLeft = false;
    movementInfo.isUsingToolDown = false;
    movementInfo.holding = false;
    toolservices::HideLongHoldEffect();
}

void ToolHoe::Dig(const Cell& cell, bool rain) {
    if (!cell) return;
    // Only undug ground has its counters set; in rain the watering counter starts at 0 too,
    // matching the watered ground drawn below.
    if (cell->daysSinceDug == -1) {
        cell->daysSinceDug = 0;
        if (rain) cell->daysSinceWatered = 0;
    }
    if (GridPropertiesManager* grid = toolservices::Grid()) {
        grid->SetGridPropertyDetails(cell->gridX, cell->gridY, cell);
        grid->DisplayDugGround(cell);
        if (rain) grid->DisplayWateredGround(cell);
    }
    EventHandler::CallGroundDugFinished();
    ConsumeEnergyOnToolSuccessfulUse();
}

void ToolHoe::PlayRandomSound() {
    // The size is passed as the upper bound, so this relies on Range leaving that bound out: five
    // sounds give indexes 0 to 4.
    toolservices::PlaySound(SOUNDS[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SOUNDS.size())))]);
}
