#include "items/crafting/CraftingTransformerBuildableInteractable.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

using Machine = CraftingTransformerBuildableInteractable;

void Machine::SetStateValue(CraftingState value) {
    state = value;
    StateChanged.Raise(value);
}

void Machine::SetHasItemForProduction(bool value) {
    hasItemForProduction = value;
    HasItemForProductionStateChanged.Raise(value);
}

void Machine::SetNeedFuel(bool value) {
    needFuel = value;
    NeedFuelStateChanged.Raise(value);
}

TimeInfo Machine::Now() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->TimeInfo().Clone() : TimeInfo{};
}

int32_t Machine::MinutesToCraftOf(const engine::InvItemAmount& product) {
    return product.item ? product.item->GetAttributeValue<int32_t>("MinutesToCraft", 0) : 0;
}

void Machine::SetState(const std::optional<TimeInfo>& fuelExpiry, CraftingState craftingState, bool hasItem,
                       const std::optional<std::string>& recipeName, const engine::InvItemAmount& itemAmount,
                       const std::optional<TimeInfo>& timeWhenItemWillBeCreated) {
    const TimeInfo now = Now();
    state = craftingState;
    if (fuelExpiry && !infinityFuel) {
        fuelExpireTime = fuelExpiry;
        SetNeedFuel(!(*fuelExpiry > now));
    }
    if (hasItem) {
        recipeForProduction = nullptr;
        if (crafter && recipeName)
            for (const engine::InvCraftingRecipe* recipe : crafter->Recipes())
                if (recipe && recipe->name() == *recipeName) {
                    recipeForProduction = recipe;
                    break;
                }
        if (!itemAmount.IsEmpty()) itemAmountToCraft = itemAmount;
        SetHasItemForProduction(true);
    }
    if (state == CraftingState::InCrafting) {
        minutesToCraft = MinutesToCraftOf(itemAmountToCraft);
        if (timeWhenItemWillBeCreated) timeWhenItemWillBeCrafted = *timeWhenItemWillBeCreated;
        StartCrafting(itemAmountToCraft);
    }
    UpdateFuelState(now);
    CheckFinished(now);
    CheckWeCanStartProducton();
    StateChanged.Raise(state);
}

void Machine::UpdateFuelState(const TimeInfo& now) {
    if (!needFuel && !infinityFuel && fuelExpireTime && *fuelExpireTime < now) SetNeedFuel(true);
}

void Machine::CheckFinished(const TimeInfo& now) {
    if (state != CraftingState::InCrafting) return;
    const int32_t remaining = SceneTimeManager::GetTimeDifferenceInMinutes(timeWhenItemWillBeCrafted, now);
    ItemPercentReady.Raise(minutesToCraft > 0 ? static_cast<float>(remaining) / static_cast<float>(minutesToCraft)
                                              : 0.0f);
    if (now > timeWhenItemWillBeCrafted) {
        SetStateValue(CraftingState::CraftedItem);
        if (listeningMinutes_) EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &Machine::OnAdvanceGameMinute);
        listeningMinutes_ = false;
    }
}

void Machine::CheckWeCanStartProducton() {
    if ((needFuel && !infinityFuel) || !hasItemForProduction || state != CraftingState::PreparingToCraft) return;
    if (!recipeForProduction) return;
    const engine::InvItemAmount product = recipeForProduction->MainOutput();
    minutesToCraft = MinutesToCraftOf(product);
    timeWhenItemWillBeCrafted = Now();
    timeWhenItemWillBeCrafted.FastforwardMinutes(minutesToCraft);
    // A started product always finishes, whatever fuel is left.
    if (!infinityFuel && fuelExpireTime && *fuelExpireTime < timeWhenItemWillBeCrafted)
        fuelExpireTime = timeWhenItemWillBeCrafted;
    StartCrafting(product);
}

void Machine::StartCrafting(const engine::InvItemAmount& product) {
    itemAmountToCraft = product;
    if (listeningMinutes_) EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &Machine::OnAdvanceGameMinute);
    SetStateValue(CraftingState::InCrafting);
    EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &Machine::OnAdvanceGameMinute);
    listeningMinutes_ = true;
}

void Machine::OnHasItemOrFuelChanged(bool) {
    CheckWeCanStartProducton();
}
void Machine::OnAdvanceGameHour(const TimeInfo& now) {
    UpdateFuelState(now);
}
void Machine::OnAdvanceGameMinute(const TimeInfo& now) {
    CheckFinished(now);
}

void Machine::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crafter", crafter);
    fuelName_ = fields.String("fuel", fuelName_);
    infinityFuel = fields.Bool("infinityFuel", infinityFuel);
    fuelCountToWork = fields.Int("fuelCountToWork", fuelCountToWork);
    fuelWorksHours = fields.Int("fuelWorksHours", fuelWorksHours);
}

void Machine::Awake() {
    if (!crafter) crafter = GetComponent<engine::InvCrafter>();
    if (!fuelName_.empty()) fuel = engine::InvRegistry::GetItemDefinition(fuelName_);
}

void Machine::OnEnable() {
    SetNeedFuel(!infinityFuel);
    hasItemForProduction = false;
    state = CraftingState::PreparingToCraft;
    HasItemForProductionStateChanged.Raise(false);
    EventHandler::AdvanceGameHourEvent.Subscribe(this, &Machine::OnAdvanceGameHour);
    HasItemForProductionStateChanged.Subscribe(this, &Machine::OnHasItemOrFuelChanged);
    NeedFuelStateChanged.Subscribe(this, &Machine::OnHasItemOrFuelChanged);
}

void Machine::OnDisable() {
    EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &Machine::OnAdvanceGameHour);
    HasItemForProductionStateChanged.Unsubscribe(this, &Machine::OnHasItemOrFuelChanged);
    NeedFuelStateChanged.Unsubscribe(this, &Machine::OnHasItemOrFuelChanged);
    if (listeningMinutes_) EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &Machine::OnAdvanceGameMinute);
    listeningMinutes_ = false;
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingTransformerBuildableInteractable)
