/*
 * Cuts down what stands in a square ahead of the player, all before the animation. Two passes
 * share one target budget taken from the item: reapable scenery first, then plants with whatever
 * is left. Scenery is destroyed here after a possible drop, while plants are handed to the grid
 * manager. Validate looks at the cursor position instead, so it can find other things than the
 * swing does.
 */
#include "player/tools/ToolScythe.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/constants/Attributes.h"
#include "core/constants/HelperMethods.h"
#include "core/events/EventHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemObject.h"
#include "player/Player.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/Plant.h"
#include "world/items/SceneItemsManager.h"

namespace {

// The registered maker returns a new tool on every call, so no two calls share settings.
[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolScythe", [] { return std::make_shared<ToolScythe>(); });

bool IsReapable(const engine::InvItemObject* object) {
    if (!object || object->ItemInfo().IsNone()) return false;
    bool reapable = false;
    return object->ItemInfo().Item()->TryGetAttributeValue(BrindleMark::Attributes::ReapableScenary_Bool, reapable) &&
           reapable;
}

}  // namespace

// A missing key keeps the current value silently; a value of the wrong type keeps it and logs an
// error. The JSON number 2.0 counts as a wrong type too, since it is stored as a float.
void ToolScythe::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    const auto found = asset.find("maxCollidersToTestPerReapSwing");
    if (found == asset.end()) return;
    if (found->is_number_integer())
        maxCollidersToTestPerReapSwing = found->get<int32_t>();
    else
        engine::Log::Error("Tool asset '" + where + "': \"maxCollidersToTestPerReapSwing\" is not a whole number; " +
                           std::to_string(maxCollidersToTestPerReapSwing) + " is used");
}

Tool::Validity ToolScythe::Validate(const engine::Vector3& cursorPosition, const Cell& /*cell*/,
                                    const engine::InvItemInfo& /*item*/) {
    using BrindleMark::HelperMethods;
    std::vector<engine::InvItemObject*> objects;
    HelperMethods::GetComponentAtCursorLocation(objects, cursorPosition);
    const bool reapable = std::any_of(objects.begin(), objects.end(), IsReapable);
    std::vector<Plant*> crops;
    // Plants are looked for only when no reapable scenery was found, and the query's own result is
    // the answer; the list is not read.
    const bool valid = reapable || HelperMethods::GetComponentAtCursorLocation(crops, cursorPosition);
    return {valid, BrindleMark::UI::CursorValidityErrorEnum::None};
}

bool ToolScythe::CanCursorBeUsedInInvalidState(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                               const engine::InvItemInfo& /*item*/) {
    return true;
}

void ToolScythe::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& item,
                                          const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    using BrindleMark::HelperMethods;
    tooldirection::SetSwingingTool(movementInfo, direction);
    Player* player = Player::Instance();
    if (!player) return;
    const float s = ItemUseRadius(item);
    const engine::Vector3 origin = player->transform().position();
    const engine::Vector3 centre{origin.x + s / 2 * static_cast<float>(direction.x),
                                 origin.y + s / 2 * static_cast<float>(direction.y), origin.z};
    // Stays 0 for an empty item or one without the attribute, which leaves no budget for the plant
    // pass.
    int32_t max = 0;
    if (!item.IsNone())
        item.Item()->TryGetAttributeValue(BrindleMark::Attributes::MaxTargetComponentsToDestroyPerReapSwing_Int, max);
    int32_t count = 0;

    // An object with two colliders in the box is found twice; it is reaped once.
    std::vector<const engine::GameObject*> reaped;
    for (engine::InvItemObject* object : HelperMethods::GetComponentAtBoxLocationNonAlloc<engine::InvItemObject>(
             maxCollidersToTestPerReapSwing, centre, {s, s}, 0)) {
        if (!IsReapable(object) || std::find(reaped.begin(), reaped.end(), &object->gameObject()) != reaped.end())
            continue;
        reaped.push_back(&object->gameObject());
        const engine::Vector3 at = object->transform().position();
        const engine::Vector3 p{at.x, at.y + 0.5f, at.z};
        // Keeps the item alive for the event and the drop, independently of the scene object that
        // is destroyed afterwards.
        const std::shared_ptr<engine::InvItem> reapable = object->ItemInfo().Item();
        EventHandler::CallHarvestActionEffectEvent(p, reapable.get());
        SpawnDrop(*reapable, p);
        engine::Destroy(&object->gameObject());
        if (++count >= max) break;
    }
    // With a budget of 3 and one piece of scenery reaped, count is 1 and up to two plants can
    // still be hit.
    if (count < max) {
        std::vector<const Plant*> hit;
        GridPropertiesManager* grid = GridPropertiesManager::Instance();
        for (Plant* crop : HelperMethods::GetComponentAtBoxLocationNonAlloc<Plant>(maxCollidersToTestPerReapSwing,
                                                                                   centre, {s, s}, 0)) {
            // The duplicate test must come before the plant is read: an earlier turn may have
            // destroyed it, and the list only compares addresses. Without a grid manager plants
            // are skipped uncounted, so they cost no energy.
            if (!crop || !grid || std::find(hit.begin(), hit.end(), crop) != hit.end()) continue;
            hit.push_back(crop);
            if (crop->Withered())
                grid->DestroyPlant(crop->GridPropertyDetails(), crop);
            else
                grid->AttackPlant(crop->GridPropertyDetails(), crop);
            if (++count >= max) break;
        }
    }
    // Sound, vibration and energy come once per swing, however many targets were cut, and not at
    // all for a miss.
    if (count > 0) {
        toolservices::PlaySound(SoundName::ScytheReap);
        SetVibration(0.5f, 0.15f);
        ConsumeEnergyOnToolSuccessfulUse();
    }
}

void ToolScythe::SpawnDrop(const engine::InvItem& reapable, const engine::Vector3& point) {
    float chance = 0;
    reapable.TryGetAttributeValue(BrindleMark::Attributes::ChanceToSpawn_Float, chance);
    // The chance has to be strictly above the draw: 0.3 drops on a draw of 0.2 but not on 0.3. A
    // missing attribute leaves 0, so plain scenery stops here and needs no item to spawn. The
    // negated form also turns away a chance that is not a number.
    if (!(chance > engine::Random::value())) return;
    const engine::InvItemDefinition* drop = nullptr;
    if (!reapable.TryGetAttributeValue(BrindleMark::Attributes::ItemToSpawn_ItemDefinition, drop) || !drop) {
        engine::Log::Error("The reapable " + reapable.name() + " has a \"ChanceToSpawn\" but no \"ItemToSpawn\"");
        return;
    }
    if (SceneItemsManager* items = SceneItemsManager::Instance()) items->InstantiateSceneItem(*drop, 1, point, 15);
}
