#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/audio/SoundName.h"
#include "core/events/Event.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemAmount.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class InvCrafter;
class InvCraftingRecipe;
class InvItemDefinition;
class InvItemInfo;
}  // namespace engine
namespace BrindleMark::Crafting {
class PlayerSkillLevelChecker;
}

// A placed machine that turns one ingredient into a product over game time, burning fuel. The
// player lights it by interacting with fuel in hand, loads it with an ingredient of one of its
// recipes and collects the product once ready; a product is handed out only whole.
// Content fields: those of the base, "crafter" (path of an InvCrafter; else this object's),
// "fuel" (item definition name), "infinityFuel", "fuelCountToWork", "fuelWorksHours",
// "playerSkillLevelChecker" (path; else one on this object), "soundOnAddFuel" (SoundName).
class CraftingTransformerBuildableInteractable : public ItemInteractableWithTriggerSensor {
public:
    static constexpr const char* MinutesToCraftAttribute = "MinutesToCraft";
    enum class CraftingState : int32_t { PreparingToCraft = 1, InCrafting = 2, CraftedItem = 3 };

    engine::Ref<engine::InvCrafter> crafter;
    const engine::InvItemDefinition* fuel = nullptr;
    bool infinityFuel = false;
    int32_t fuelCountToWork = 1;
    int32_t fuelWorksHours = 0;
    engine::Ref<BrindleMark::Crafting::PlayerSkillLevelChecker> playerSkillLevelChecker;
    SoundName soundOnAddFuel = SoundName::None;

    CraftingState state = CraftingState::PreparingToCraft;
    bool needFuel = false;
    bool hasItemForProduction = false;
    const engine::InvCraftingRecipe* recipeForProduction = nullptr;
    engine::InvItemAmount itemAmountToCraft;
    std::optional<TimeInfo> fuelExpireTime;
    TimeInfo timeWhenItemWillBeCrafted;
    int32_t minutesToCraft = 0;

    Event<CraftingState> StateChanged;
    Event<bool> NeedFuelStateChanged;
    Event<bool> HasItemForProductionStateChanged;
    Event<float> ItemPercentReady;
    Event<> PlayerTriedToInteractWithObjectButNothingHappened;
    Event<> PlayerInInteractionZoneAndCanCraft;
    Event<> PlayerOutOfInteractionZone;

    CraftingState State() const { return state; }
    void SetStateValue(CraftingState value);
    bool HasItemForProduction() const { return hasItemForProduction; }
    void SetHasItemForProduction(bool value);
    bool NeedFuel() const { return needFuel; }
    void SetNeedFuel(bool value);
    const engine::InvItemAmount& ItemAmountToCraft() const { return itemAmountToCraft; }
    const std::optional<TimeInfo>& FuelExpireTime() const { return fuelExpireTime; }
    void SetFuelExpireTime(const std::optional<TimeInfo>& value) { fuelExpireTime = value; }
    const TimeInfo& TimeWhenItemWillBeCrafted() const { return timeWhenItemWillBeCrafted; }
    const engine::InvCraftingRecipe* RecipeForProduction() const { return recipeForProduction; }
    void SetRecipeForProduction(const engine::InvCraftingRecipe* value) { recipeForProduction = value; }

    // Collects, lights or loads with the item in the player's hand, or explains why not.
    void Interact() override;
    // Restores a saved machine; the rest of its state is derived again from these.
    void SetState(const std::optional<TimeInfo>& fuelExpireTime, CraftingState craftingState, bool hasItemForProduction,
                  const std::optional<std::string>& recipeName, const engine::InvItemAmount& itemAmount,
                  const std::optional<TimeInfo>& timeWhenItemWillBeCreated);
    // Whether putting this item in would do something now; amounts play no part.
    bool CheckItemCanBeAdded(const engine::InvItemInfo& itemInfo) const;

    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct IngredientMatch {
        const engine::InvCraftingRecipe* recipe = nullptr;
        int32_t amount = 0;
    };
    std::optional<IngredientMatch> RecipeForItem(const engine::InvItemDefinition& definition) const;
    bool MeetsFuelCondition(const engine::InvItemDefinition& definition) const;
    void Collect();
    void AddFuel(const engine::InvItemInfo& held);
    void Load(const engine::InvItemInfo& held, const IngredientMatch& match);

    void UpdateFuelState(const TimeInfo& now);
    void CheckFinished(const TimeInfo& now);
    void CheckWeCanStartProducton();
    void StartCrafting(const engine::InvItemAmount& product);
    void StopListeningMinutes();
    void OnHasItemOrFuelChanged(bool);
    void OnAdvanceGameHour(const TimeInfo& now);
    void OnAdvanceGameMinute(const TimeInfo& now);
    static TimeInfo Now();
    // None, with the content error logged, for a product without "MinutesToCraft".
    static std::optional<int32_t> MinutesToCraftOf(const engine::InvItemAmount& product);

    std::string fuelName_;
    bool listeningMinutes_ = false;
};
