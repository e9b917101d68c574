/*
 * Runs a machine through a cycle of preparing, crafting and crafted. Interact lights, loads or
 * empties it, and the flag setters raise events that lead back to CheckWeCanStartProducton, so
 * whichever of fuel and ingredient comes second starts the work. While crafting, game minutes
 * drive CheckFinished; game hours drive the fuel's expiry. OnEnable resets the cycle, so a saved
 * machine has to be restored with SetState after enabling.
 */
#include "items/crafting/CraftingTransformerBuildableInteractable.h"

#include <nlohmann/json.hpp>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "items/cooking/CookingManager.h"
#include "items/crafting/PlayerSkillLevelChecker.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingRecipe.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "world/interactables/InteractableServices.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

using Machine = CraftingTransformerBuildableInteractable;
using BrindleMark::TextCatalog::Manager;

namespace {
void WriteText(BrindleMark::WordIDs key) {
    interactables::WriteMessage(Manager::GetText(key));
}
void WriteText(std::string_view keyName) {
    interactables::WriteMessage(Manager::GetText(keyName));
}
// Without a player this gives an empty info, which Interact treats like an empty hand.
engine::InvItemInfo HeldItem() {
    const Player* player = Player::Instance();
    return player ? player->CurrentItemInfo() : engine::InvItemInfo();
}
// The hand's stack as it is now; the info taken in hand keeps the amount it was taken with.
int32_t HeldAmount(const engine::InvItemInfo& held) {
    const engine::InvItemStack* stack = held.ItemStack();
    return stack ? stack->Amount() : held.Amount();
}
}  // namespace

// The field is written before the event is raised, because listeners read the machine's state back
// while they run. The event is raised even if the value is the same as before; the two flag
// setters below work alike.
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

// A copy, so callers can fast-forward it without moving the game clock. With no clock it is a
// default TimeInfo.
TimeInfo Machine::Now() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->TimeInfo().Clone() : TimeInfo{};
}

// Zero minutes is a valid answer and differs from none: callers refuse to craft only when the
// attribute is missing.
std::optional<int32_t> Machine::MinutesToCraftOf(const engine::InvItemAmount& product) {
    int32_t minutes = 0;
    if (product.item && product.item->TryGetAttributeValue(MinutesToCraftAttribute, minutes)) return minutes;
    engine::Log::Error("Item must have attribute: minutesToCraft" +
                       (product.item ? " (" + product.item->name() + ")" : std::string()));
    return std::nullopt;
}

// The first recipe in the crafter's order that lists the item wins, and only the matching
// ingredient's amount is returned. If two recipes use milk, one needing 2 and a later one 5, the
// machine asks for 2 and makes the first one's product. Definitions are compared by address, not
// by name.
std::optional<Machine::IngredientMatch> Machine::RecipeForItem(const engine::InvItemDefinition& definition) const {
    if (!crafter) return std::nullopt;
    for (const engine::InvCraftingRecipe* recipe : crafter->Recipes()) {
        if (!recipe) continue;
        for (const engine::InvItemAmount& ingredient : recipe->Ingredients())
            if (ingredient.Definition() == &definition) return IngredientMatch{recipe, ingredient.amount};
    }
    return std::nullopt;
}

// False while the fire still burns, so fuel cannot be stacked up ahead of time; the item is then
// tried as an ingredient instead.
bool Machine::MeetsFuelCondition(const engine::InvItemDefinition& definition) const {
    return needFuel && fuel == &definition && !infinityFuel;
}

// The order of the checks decides what a click means. Collecting comes first and needs neither an
// item in hand nor the skill check. An empty hand or a busy machine only raises the "nothing
// happened" event, and distance matters only after the skill check has passed.
void Machine::Interact() {
    if (state == CraftingState::CraftedItem && inTrigger) {
        Collect();
        return;
    }
    const engine::InvItemInfo held = HeldItem();
    if (held.IsNone() || HeldAmount(held) <= 0 || state == CraftingState::InCrafting) {
        if (playerSkillLevelChecker) playerSkillLevelChecker->Check(true);
        PlayerTriedToInteractWithObjectButNothingHappened.Raise();
        return;
    }
    if (playerSkillLevelChecker && !playerSkillLevelChecker->Check(true)) return;
    if (!inTrigger) {
        WriteText(BrindleMark::WordIDs::Message_CraftingTransformer_TooFar);
        return;
    }
    if (state != CraftingState::PreparingToCraft) return;
    const engine::InvItemDefinition& definition = held.Item()->GetItemDefinition();
    // Fuel is tried before ingredients: an item that is both lights a cold machine first, and only
    // a further interaction loads it.
    if (MeetsFuelCondition(definition)) {
        AddFuel(held);
        return;
    }
    // One load at a time; the flag stays set from loading until the product is collected.
    if (hasItemForProduction) return;
    if (const auto match = RecipeForItem(definition)) Load(held, *match);
}

void Machine::Collect() {
    engine::InvInventory* inventory = interactables::PlayerInventory();
    const engine::InvItemDefinition* product = itemAmountToCraft.Definition();
    if (!inventory || !product) return;
    // The product leaves the machine only whole: what the inventory cannot take would be lost.
    const engine::InvItemInfo whole = engine::InvRegistry::CreateItemInfo(*product, itemAmountToCraft.amount);
    // Compares what would fit with the whole product: with 3 made and room for 2, the amounts
    // differ, the player is told the inventory is full and the product stays in the machine for
    // another try.
    const engine::InvItemInfo fits = inventory->AddCondition(whole);
    if (whole.IsNone() || fits.Item() != whole.Item() || fits.Amount() != whole.Amount()) {
        WriteText(BrindleMark::WordIDs::Message_InventoryFull);
        return;
    }
    int32_t amount = itemAmountToCraft.amount;
    // The skill result replaces the amount and is not added to it: a base of 2 with a bonus result
    // of 3 hands out 3.
    if (const auto bonus =
            BrindleMark::Cooking::CookingManager::AdditionalResultItemDueToPlayerSkill(*inventory, *product, amount))
        amount = bonus->Amount();
    const int32_t added = inventory->AddItemAmount(*product, amount);
    if (added <= 0) {
        WriteText(BrindleMark::WordIDs::Message_InventoryFull);
        return;
    }
    // The hub's listeners only read the definition.
    EventHandler::CallGetCookedProduct(const_cast<engine::InvItemDefinition*>(product), added);
    // The state must change before the load flag is cleared. The fire's visual ignores the flag's
    // event while the state is still CraftedItem, so in the opposite order its pot would stay
    // visible after collecting.
    SetStateValue(CraftingState::PreparingToCraft);
    SetHasItemForProduction(false);
    // Fuel may have run out since the last game hour; checking now spares the player a machine
    // that looks lit but is not.
    UpdateFuelState(Now());
    ShowIcon();
}

void Machine::AddFuel(const engine::InvItemInfo& held) {
    // Only the stack in hand counts: 3 in hand with fuelCountToWork at 5 is refused, even if other
    // stacks hold more.
    if (HeldAmount(held) < fuelCountToWork) {
        WriteText("Message_Fire_NeedMoreFuelToWork");
        return;
    }
    engine::InvInventory* inventory = interactables::PlayerInventory();
    const engine::InvItemDefinition& definition = held.Item()->GetItemDefinition();
    if (!inventory || inventory->RemoveItem(std::string_view(definition.name()), fuelCountToWork) < fuelCountToWork) {
        engine::Log::Error(gameObject().name() + ": the fuel in hand could not be taken from the inventory");
        return;
    }
    if (soundOnAddFuel != SoundName::None)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundOnAddFuel);
    // The expiry must be stored before SetNeedFuel(false). That event can start a waiting load at
    // once, and starting may push the expiry further out; storing it afterwards would undo the
    // extension. Lit at 10:20 with fuelWorksHours at 2, the fire lasts until 12:20.
    TimeInfo expiry = Now();
    expiry.FastforwardHours(fuelWorksHours);
    fuelExpireTime = expiry;
    SetNeedFuel(false);
    // The hub's listeners only read the definition.
    EventHandler::CallCraftingTransformerAddedFuel(crafter.get(), const_cast<engine::InvItemDefinition*>(&definition));
}

void Machine::Load(const engine::InvItemInfo& held, const IngredientMatch& match) {
    if (HeldAmount(held) < match.amount) {
        WriteText("Message_Fire_NeedMaterials");
        return;
    }
    engine::InvInventory* inventory = interactables::PlayerInventory();
    const std::string& name = held.Item()->GetItemDefinition().name();
    if (!inventory || inventory->RemoveItem(std::string_view(name), match.amount) < match.amount) {
        engine::Log::Error(gameObject().name() + ": the ingredient in hand could not be taken from the inventory");
        return;
    }
    // The recipe goes in before the flag, because the flag's event can start production
    // immediately and that start reads the recipe.
    recipeForProduction = match.recipe;
    SetHasItemForProduction(true);
}

// Applies the same state, skill, fuel and recipe conditions as Interact, but leaves out distance
// and amounts and changes nothing on the machine.
bool Machine::CheckItemCanBeAdded(const engine::InvItemInfo& itemInfo) const {
    if (itemInfo.IsNone() || state != CraftingState::PreparingToCraft) return false;
    if (playerSkillLevelChecker && !playerSkillLevelChecker->Check(false)) return false;
    const engine::InvItemDefinition& definition = itemInfo.Item()->GetItemDefinition();
    if (MeetsFuelCondition(definition)) return true;
    return !hasItemForProduction && RecipeForItem(definition).has_value();
}

void Machine::SetState(const std::optional<TimeInfo>& fuelExpiry, CraftingState craftingState, bool hasItem,
                       const std::optional<std::string>& recipeName, const engine::InvItemAmount& itemAmount,
                       const std::optional<TimeInfo>& timeWhenItemWillBeCreated) {
    const TimeInfo now = Now();
    // Written without its event, so the setters below already run their listeners against the
    // restored state. The start check they trigger acts only in PreparingToCraft and thus leaves a
    // restored product alone.
    state = craftingState;
    if (fuelExpiry && !infinityFuel) {
        fuelExpireTime = fuelExpiry;
        // An expiry exactly equal to the present time counts as burnt out here.
        SetNeedFuel(!(*fuelExpiry > now));
    }
    if (hasItem) {
        // A recipe name the crafter does not know leaves this null, which keeps
        // CheckWeCanStartProducton from starting anything.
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
        const auto minutes = MinutesToCraftOf(itemAmountToCraft);
        if (minutes) {
            minutesToCraft = *minutes;
            // The saved finishing time is kept, so the time away counts towards the product;
            // StartCrafting itself does not compute a new one.
            if (timeWhenItemWillBeCreated) timeWhenItemWillBeCrafted = *timeWhenItemWillBeCreated;
            StartCrafting(itemAmountToCraft);
        } else {
            // A product that cannot be timed never finishes; the machine is usable again.
            state = CraftingState::PreparingToCraft;
        }
    }
    UpdateFuelState(now);
    // If the finishing time has already passed, the machine goes straight on to CraftedItem
    // instead of waiting for the next minute.
    CheckFinished(now);
    CheckWeCanStartProducton();
    // Raised once more for the restored states that raised nothing above, such as a product
    // already waiting to be collected.
    StateChanged.Raise(state);
}

void Machine::UpdateFuelState(const TimeInfo& now) {
    // This only ever turns the need for fuel on; AddFuel or SetState turns it off. Fuel that
    // expires exactly now still burns, and a machine never lit has no expiry to compare.
    if (!needFuel && !infinityFuel && fuelExpireTime && *fuelExpireTime < now) SetNeedFuel(true);
}

void Machine::CheckFinished(const TimeInfo& now) {
    if (state != CraftingState::InCrafting) return;
    const int32_t remaining = SceneTimeManager::GetTimeDifferenceInMinutes(timeWhenItemWillBeCrafted, now);
    // Reports the share of time still left: for a 60 minute product due at 11:00, 10:30 gives 30 /
    // 60 = 0.5 and 11:00 gives 0. A product of zero minutes would divide by zero, so it reports 0.
    ItemPercentReady.Raise(minutesToCraft > 0 ? static_cast<float>(remaining) / static_cast<float>(minutesToCraft)
                                              : 0.0f);
    // Strictly later, so the product due at 11:00 is finished by the 11:01 tick, whose reported
    // share is slightly below zero.
    if (now > timeWhenItemWillBeCrafted) {
        SetStateValue(CraftingState::CraftedItem);
        StopListeningMinutes();
    }
}

// Can be called at any time: it does nothing unless fuel, load, state and recipe all allow a
// start.
void Machine::CheckWeCanStartProducton() {
    if ((needFuel && !infinityFuel) || !hasItemForProduction || state != CraftingState::PreparingToCraft) return;
    if (!recipeForProduction) return;
    const engine::InvItemAmount product = recipeForProduction->MainOutput();
    const auto minutes = MinutesToCraftOf(product);
    if (!minutes) return;
    minutesToCraft = *minutes;
    timeWhenItemWillBeCrafted = Now();
    timeWhenItemWillBeCrafted.FastforwardMinutes(minutesToCraft);
    // A started product always finishes, whatever fuel is left.
    if (!infinityFuel && fuelExpireTime && *fuelExpireTime < timeWhenItemWillBeCrafted)
        fuelExpireTime = timeWhenItemWillBeCrafted;
    StartCrafting(product);
}

void Machine::StartCrafting(const engine::InvItemAmount& product) {
    // Stored before the state changes, because listeners to StateChanged read the product from the
    // machine to show its icon.
    itemAmountToCraft = product;
    // Drops an earlier subscription first, so restoring a machine that is already crafting does
    // not leave it handling each minute twice.
    StopListeningMinutes();
    SetStateValue(CraftingState::InCrafting);
    EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &Machine::OnAdvanceGameMinute);
    listeningMinutes_ = true;
}

// The flag makes this harmless to call when nothing is being crafted, as OnDisable may do.
void Machine::StopListeningMinutes() {
    if (listeningMinutes_) EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &Machine::OnAdvanceGameMinute);
    listeningMinutes_ = false;
}

// Serves two events whose booleans mean different things, so the argument is ignored and the start
// check reads the fields.
void Machine::OnHasItemOrFuelChanged(bool) {
    CheckWeCanStartProducton();
}
void Machine::OnAdvanceGameHour(const TimeInfo& now) {
    UpdateFuelState(now);
}
void Machine::OnAdvanceGameMinute(const TimeInfo& now) {
    CheckFinished(now);
}

void Machine::OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    ItemInteractableWithTriggerSensor::OnSensorTriggerEnter2D(sensor, collider);
    // After the base handler, so that the icon ends up hidden whatever that handler did with it.
    if (state == CraftingState::InCrafting || state == CraftingState::CraftedItem) {
        if (iconInteractable) iconInteractable->SetActive(false);
    } else {
        PlayerInInteractionZoneAndCanCraft.Raise();
    }
}

void Machine::OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    ItemInteractableWithTriggerSensor::OnSensorTriggerExit2D(sensor, collider);
    PlayerOutOfInteractionZone.Raise();
}

void Machine::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    fields.Reference("crafter", crafter);
    fuelName_ = fields.String("fuel", fuelName_);
    infinityFuel = fields.Bool("infinityFuel", infinityFuel);
    fuelCountToWork = fields.Int("fuelCountToWork", fuelCountToWork);
    fuelWorksHours = fields.Int("fuelWorksHours", fuelWorksHours);
    fields.Reference("playerSkillLevelChecker", playerSkillLevelChecker);
    if (fields.Has("soundOnAddFuel")) {
        const nlohmann::json& value = fields.Raw().at("soundOnAddFuel");
        // The sound may be given as a number or a name; an integer such as 12 becomes the text
        // "12", so one parser handles both.
        const std::string text = value.is_number_integer() ? std::to_string(value.get<int64_t>())
                                                           : (value.is_string() ? value.get<std::string>() : "");
        if (const auto sound = TryParseSoundName(text))
            soundOnAddFuel = *sound;
        else
            engine::Log::Error(gameObject().name() + ": \"soundOnAddFuel\" names no sound; the machine plays none");
    }
}

void Machine::Awake() {
    ItemInteractableWithTriggerSensor::Awake();
    if (!crafter) crafter = GetComponent<engine::InvCrafter>();
    if (!playerSkillLevelChecker)
        playerSkillLevelChecker = GetComponent<BrindleMark::Crafting::PlayerSkillLevelChecker>();
    // Without a fuel name the pointer stays null and no item ever matches as fuel.
    if (!fuelName_.empty()) {
        fuel = engine::InvRegistry::GetItemDefinition(fuelName_);
        if (!fuel) engine::Log::Error(gameObject().name() + ": the fuel \"" + fuelName_ + "\" is no item");
    }
}

void Machine::OnEnable() {
    // The reset is raised before the machine subscribes to its own two flag events below, so it
    // does not set off its own start check; outside listeners already subscribed still hear it.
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
    StopListeningMinutes();
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingTransformerBuildableInteractable)
