#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/Event.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemAmount.h"

namespace engine {
class InvCrafter;
class InvCraftingRecipe;
class InvItemDefinition;
}  // namespace engine

// A placed machine that turns one ingredient into a product over game time, burning fuel.
// So far the state it keeps and restores; the player's interaction is not built yet.
// Content fields: "crafter" (path of an InvCrafter; else this object's), "fuel" (item
// definition name), "infinityFuel", "fuelCountToWork", "fuelWorksHours".
class CraftingTransformerBuildableInteractable : public engine::Component {
public:
    enum class CraftingState : int32_t { PreparingToCraft = 1, InCrafting = 2, CraftedItem = 3 };

    engine::Ref<engine::InvCrafter> crafter;
    const engine::InvItemDefinition* fuel = nullptr;
    bool infinityFuel = false;
    int32_t fuelCountToWork = 1;
    int32_t fuelWorksHours = 0;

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

    CraftingState State() const { return state; }
    void SetStateValue(CraftingState value);
    bool HasItemForProduction() const { return hasItemForProduction; }
    void SetHasItemForProduction(bool value);
    bool NeedFuel() const { return needFuel; }
    void SetNeedFuel(bool value);
    const engine::InvItemAmount& ItemAmountToCraft() const { return itemAmountToCraft; }
    const std::optional<TimeInfo>& FuelExpireTime() const { return fuelExpireTime; }
    const TimeInfo& TimeWhenItemWillBeCrafted() const { return timeWhenItemWillBeCrafted; }
    const engine::InvCraftingRecipe* RecipeForProduction() const { return recipeForProduction; }

    // Restores a saved machine; the rest of its state is derived again from these.
    void SetState(const std::optional<TimeInfo>& fuelExpireTime, CraftingState craftingState, bool hasItemForProduction,
                  const std::optional<std::string>& recipeName, const engine::InvItemAmount& itemAmount,
                  const std::optional<TimeInfo>& timeWhenItemWillBeCreated);

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateFuelState(const TimeInfo& now);
    void CheckFinished(const TimeInfo& now);
    void CheckWeCanStartProducton();
    void StartCrafting(const engine::InvItemAmount& product);
    void OnHasItemOrFuelChanged(bool);
    void OnAdvanceGameHour(const TimeInfo& now);
    void OnAdvanceGameMinute(const TimeInfo& now);
    static TimeInfo Now();
    static int32_t MinutesToCraftOf(const engine::InvItemAmount& product);

    std::string fuelName_;
    bool listeningMinutes_ = false;
};
