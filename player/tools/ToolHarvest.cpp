/*
 * Harvests the crop under the cursor in three steps: Validate checks ripeness, reach and room,
 * DoBeforeUseToolAnimation fixes the target in cachedPlant, and DoAfterUseToolAnimation rolls the
 * yield and moves it into the inventory. GetPlant feeds the first two from a per-frame lookup,
 * while the last reads only cachedPlant, so it must follow the second. Energy, vibration and the
 * plant's removal come only after the items were added.
 */
#include "player/tools/ToolHarvest.h"

#include <nlohmann/json.hpp>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/types/SkillName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/cursor/CursorManager.h"
#include "player/movement/MovementInfo.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/ToolLibrary.h"
#include "player/tools/ToolSupport.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/Plant.h"
#include "world/interactables/InteractableServices.h"

namespace {

[[maybe_unused]] const bool registered =
    ToolLibrary::RegisterKind("ToolHarvest", [] { return std::make_shared<ToolHarvest>(); });

void WriteInventoryFull() {
    interactables::WriteMessage(
        BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_InventoryFull));
}

void ShowBonus(int32_t amount) {
    Player* player = Player::Instance();
    const char* effect = amount == 2 ? "HarvestDoubleEffect" : "HarvestTripleEffect";
    // A pool failure is caught and logged here so that the popup below still appears and the
    // harvest that called this goes on to its vibration and energy cost.
    try {
        ObjectPoolManager& pools = ObjectPoolManager::Instance();
        engine::GameObject* shown =
            pools.Acquire(effect, player ? player->GetCharacterPivotPosition() : engine::Vector3{}, engine::Vector3{});
        if (shown) pools.Release(engine::Ref<engine::GameObject>(shown), 1.5f);
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error(std::string("The bonus harvest effect ") + effect + " could not be shown: " + error.what());
    }
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowBonusHarvest(amount);
}

}  // namespace

void ToolHarvest::ReadSettings(const nlohmann::json& asset, const std::string& where) {
    const auto found = asset.find("harvestDistance");
    if (found == asset.end()) return;
    // A bad value leaves the member untouched; the 1.5 in the message is its initializer in the
    // header, so the two must change together.
    if (found->is_number())
        harvestDistance = found->get<float>();
    else
        engine::Log::Error("Tool asset '" + where + "': \"harvestDistance\" is not a number; 1.5 is used");
}

Plant* ToolHarvest::GetPlant() {
    const int frame = engine::Time::frameCount();
    // A null result is cached as well, so a frame without a crop also costs one lookup.
    if (frame != lastCachedFrame) {
        lastCachedFrame = frame;
        Player* player = Player::Instance();
        auto* cursor = player ? dynamic_cast<BrindleMark::UI::CursorManager*>(player->Cursor()) : nullptr;
        plant = cursor ? cursor->HasHarvest() : nullptr;
    }
    return plant.get();
}

// The chance to double is 7.5% per level, and only a doubled harvest can triple, at 5.5% for each
// level above 5. At level 10, with random values uniform from 0 to 1, the thresholds are 0.75 and
// 0.275: 25% yield one, about 54% two and about 21% three. At level 0 the threshold is 0 and the
// yield stays 1.
int32_t ToolHarvest::YieldAmount(int32_t level) {
    int32_t amount = 1;
    if (engine::Random::value() < 0.075f * static_cast<float>(level)) {
        amount = 2;
        if (level > 5 && engine::Random::value() < 0.055f * static_cast<float>(level - 5)) amount = 3;
    }
    return amount;
}

Tool::Validity ToolHarvest::Validate(const engine::Vector3& /*cursorPosition*/, const Cell& /*cell*/,
                                     const engine::InvItemInfo& /*item*/) {
    using BrindleMark::UI::CursorValidityErrorEnum;
    Plant* crop = GetPlant();
    if (!crop || !crop->Item()) return {false, CursorValidityErrorEnum::None};
    // Only this refusal carries an error code; the others stay silent or, for a full inventory,
    // write their own message.
    if (!crop->CanBeHarvested()) return {false, CursorValidityErrorEnum::ThePlantCantBeHarvestedItIsGrows};
    Player* player = Player::Instance();
    if (!player) return {false, CursorValidityErrorEnum::None};
    if (engine::Vector3::Distance(player->GetCharacterPivotPosition(), crop->transform().position()) >= harvestDistance)
        return {false, CursorValidityErrorEnum::None};
    // Room is tested for a single item because the yield is rolled only after the animation, where
    // room for the real amount is tested again.
    if (!player->CanAddToInventory(crop->Item()->GetItemDefinition(), 1)) {
        WriteInventoryFull();
        return {false, CursorValidityErrorEnum::None};
    }
    return {true, CursorValidityErrorEnum::None};
}

void ToolHarvest::DoBeforeUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                           const engine::Vector3Int& direction, MovementInfo& movementInfo) {
    movementInfo.pullUp = true;
    movementInfo.direction = tooldirection::ToDirection(direction);
    cachedPlant = GetPlant();
    Plant* crop = cachedPlant.get();
    if (!crop || !crop->Item()) return;
    engine::SpriteRef icon;
    Player* player = Player::Instance();
    engine::SpriteRenderer* shown = player ? player->HarvestSprite() : nullptr;
    if (shown && crop->Item()->TryGetAttributeValue(BrindleMark::Attributes::Icon_Sprite, icon)) shown->SetSprite(icon);
}

void ToolHarvest::DoAfterUseToolAnimation(const Cell& /*cell*/, const engine::InvItemInfo& /*item*/,
                                          const engine::Vector3Int& /*direction*/) {
    Plant* crop = cachedPlant.get();
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    if (!crop || !crop->Item() || !inventory) return;
    BrindleMark::Stats::CharacterStats* stats = player->GetCharacterStats();
    const int32_t level = stats ? stats->GetSkill(SkillName::Agronomy).level : 0;
    const int32_t amount = YieldAmount(level);
    const engine::InvItemDefinition& definition = crop->Item()->GetItemDefinition();
    // All or nothing: a roll of 3 with room for 2 adds no item, leaves the plant standing and
    // costs no energy.
    if (!player->CanAddToInventory(definition, amount)) {
        WriteInventoryFull();
        return;
    }
    // The definition is a reference reached through the crop, so adding the items and raising the
    // event come before the plant is destroyed.
    inventory->AddItem(definition, amount);
    // The hub passes definitions as mutable pointers; its listeners only read them.
    EventHandler::CallHarvestReaped(const_cast<engine::InvItemDefinition*>(&definition), amount);
    if (GridPropertiesManager* grid = toolservices::Grid()) grid->DestroyPlant(crop->GridPropertyDetails(), crop);
    // Dropping the target keeps a later call from harvesting the same crop again.
    cachedPlant.reset();
    if (amount > 1) ShowBonus(amount);
    SetVibration(0.7f, 0.1f);
    ConsumeEnergyOnToolSuccessfulUse();
}
