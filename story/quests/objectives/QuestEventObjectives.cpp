/*
 * Tracks quest progress by listening to game events. The shared base class guards starting and
 * closing with one flag and calls each kind's Listen and StopListening, which must undo each
 * other. A matching event then raises or sets currentCount and signals a status change. The coin
 * and item kinds keep no count: their events only signal, and GetCurrentCount reads the player's
 * holdings when asked. Those two may also take the needed amount when the quest finishes.
 */
#include "story/quests/objectives/QuestEventObjectives.h"

#include <algorithm>
#include <optional>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "core/quests/QuestKinds.h"
#include "core/types/EnemyInfo.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/Skill.h"
#include "story/dialogue/Dialogue.h"
#include "story/dialogue/PlayerConversant.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "world/buildables/BuildableItemManager.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestAcquaintanceObjective)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestKillEnemyTypeObjective)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestNeedGoldCoinsObjective)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestNeedItemObjective)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestNeedToBuild)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectiveCatchFish)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectivePlant)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectiveCraftingTransformerAddFuel)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectiveReachSkillLevel)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectiveWaitForTheEndOfTheDialogue)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestObjectiveWaitForTheStartOfTheDialogue)
HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestTestObjective)

namespace {

// An empty name gives null without a registry lookup, so callers have one case to handle for an
// unset field.
const engine::InvItemDefinition* FindDefinition(const std::string& name) {
    return name.empty() ? nullptr : engine::InvRegistry::GetItemDefinition(name);
}

// An empty name matches nothing, so an objective whose content field was left out doesn't count
// every item.
bool IsNamed(const engine::InvItemDefinition* definition, const std::string& name) {
    return definition && !name.empty() && definition->name() == name;
}

// Null when there is no player or the player has no such component; the dialogue objectives then
// subscribe to nothing.
NPC::Dialogue::PlayerConversant* FindConversant() {
    Player* player = Player::Instance();
    return player ? player->GetComponent<NPC::Dialogue::PlayerConversant>() : nullptr;
}

}  // namespace

void QuestListeningObjective::OnObjectiveStart() {
    // The flag alone decides, not whether Listen found its source. After a Listen that found no
    // player, another start does nothing until a close has lowered the flag.
    if (listening_) return;
    // Raised before Listen, because a Listen may itself signal a status change, as the skill kind
    // does, and code run by that signal should already see the objective as listening.
    listening_ = true;
    Listen();
}

void QuestListeningObjective::OnObjectiveClose() {
    // Some kinds close themselves from OnQuestFinished. A later close then finds the flag down and
    // doesn't unsubscribe twice.
    if (!listening_) return;
    listening_ = false;
    StopListening();
}

// --- Acquaintance ---------------------------------------------------------------------------

void QuestAcquaintanceObjective::ReadFields(const engine::ConfigNode& node) {
    const std::string name = node.String("npcData");
    npcData = name.empty() ? nullptr : NPC_Data::Load(name);
    // With no villager the objective stays in place but can't be met, since OnNPCAcquainted turns
    // away every villager that isn't npcData.
    if (!npcData) engine::Log::Error("A quest acquaintance objective names no villager: \"" + name + "\"");
}

void QuestAcquaintanceObjective::Listen() {
    EventHandler::OnNPCAcquainted.Subscribe(this, &QuestAcquaintanceObjective::OnNPCAcquainted);
}

void QuestAcquaintanceObjective::StopListening() {
    EventHandler::OnNPCAcquainted.Unsubscribe(this, &QuestAcquaintanceObjective::OnNPCAcquainted);
}

void QuestAcquaintanceObjective::OnNPCAcquainted(NPC_Data* data) {
    // Compares addresses, not names: the event must carry the same object that NPC_Data::Load
    // returned.
    if (!data || data != npcData.get()) return;
    // The registry's word holds where it knows the villager.
    if (const NPC::NPCManager* manager = NPC::NPCManager::Instance()) {
        // Only a villager found with relationships that say "not acquainted" overrules the event.
        // With no manager, no such villager or no relationships, the event is enough.
        const NPC::NPC* npc = manager->GetNPC(data);
        if (npc && npc->npcRelationships && !npc->npcRelationships->Acquainted()) return;
    }
    // Sets the count to 1 instead of adding, so hearing of the same villager twice still leaves 1.
    SetMet();
}

// --- Kills ----------------------------------------------------------------------------------

void QuestKillEnemyTypeObjective::ReadFields(const engine::ConfigNode& node) {
    const std::string name = node.String("enemyType");
    // An unknown name is logged and leaves enemyType at its default from the header.
    if (const std::optional<EnemyType> type = TryParseEnemyType(name))
        enemyType = *type;
    else
        engine::Log::Error("A quest kill objective names no enemy kind: \"" + name + "\"");
}

void QuestKillEnemyTypeObjective::Listen() {
    // The handler keeps a bare pointer to this objective, so it must be unlistened before the
    // objective is destroyed.
    handle_ = engine::InvEventBus::ListenGlobal<const NPC::Enemies::EnemyInfo*, NPC::Enemies::Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy,
        [this](const NPC::Enemies::EnemyInfo* info, NPC::Enemies::Enemy*) {
            // The count isn't capped: with a need of 3, a fourth kill makes it 4 and signals
            // again.
            if (info && info->type == enemyType) CountOne();
        });
}

void QuestKillEnemyTypeObjective::StopListening() {
    engine::InvEventBus::Unlisten(handle_);
    handle_ = 0;
}

// --- Coins ----------------------------------------------------------------------------------

void QuestNeedGoldCoinsObjective::ReadFields(const engine::ConfigNode& node) {
    takeCoinsOnFinish = node.Bool("takeCoinsOnFinish", true);
}

// Listens on the player's own purse, so the player must exist when the objective starts. Without a
// purse the handle stays 0.
void QuestNeedGoldCoinsObjective::Listen() {
    Player* player = Player::Instance();
    currencyOwner_ = player ? player->CurrencyOwner() : nullptr;
    if (!currencyOwner_) {
        engine::Log::Error("A quest coin objective found no player's purse");
        return;
    }
    // The event is only a prompt to look again. No amount is stored here; GetCurrentCount fetches
    // the balance.
    handle_ = engine::InvEventBus::Listen<>(currencyOwner_, engine::InvEventNames::CurrencyOwner_OnUpdate,
                                            [this] { SignalStatusChanged(); });
}

void QuestNeedGoldCoinsObjective::StopListening() {
    // A handle of 0 means Listen gave up before registering, so there is nothing to remove.
    if (handle_) engine::InvEventBus::Unlisten(handle_);
    handle_ = 0;
    currencyOwner_ = nullptr;
}

// Looks the player up anew instead of using currencyOwner_, so the count is right whether or not
// the objective is listening.
int32_t QuestNeedGoldCoinsObjective::GetCurrentCount() {
    Player* player = Player::Instance();
    engine::InvCurrencyOwner* owner = player ? player->CurrencyOwner() : nullptr;
    const engine::InvCurrency* gold = engine::InvRegistry::GetCurrency("Gold");
    if (!owner || !gold) return 0;
    // The balance is compared in 64 bits and capped before narrowing: 3,000,000,000 becomes
    // 2,147,483,647, where a bare cast would give a negative count.
    return static_cast<int32_t>(std::min<int64_t>(owner->AmountOf(*gold), INT32_MAX));
}

// Asks for the need, not the whole balance: with a need of 50 and 80 gold in the purse, 50 is to
// be removed. Without a purse or the currency, it logs and takes nothing.
void QuestNeedGoldCoinsObjective::OnQuestFinished() {
    if (!takeCoinsOnFinish) return;
    Player* player = Player::Instance();
    engine::InvCurrencyOwner* owner = player ? player->CurrencyOwner() : nullptr;
    const engine::InvCurrency* gold = engine::InvRegistry::GetCurrency("Gold");
    if (!owner || !gold) {
        engine::Log::Error("A quest coin objective found no purse or no gold to take");
        return;
    }
    engine::InvCurrencyAmounts amounts;
    amounts.amounts.push_back({gold, needCount});
    owner->RemoveCurrency(amounts);
}

// --- Items ----------------------------------------------------------------------------------

void QuestNeedItemObjective::ReadFields(const engine::ConfigNode& node) {
    itemDefinition = node.String("itemDefinition");
    takeItemOnFinish = node.Bool("takeItemOnFinish", true);
    // The lookup here serves only the log. The name is what is kept, and Definition() resolves it
    // again at each use.
    if (!Definition()) engine::Log::Error("A quest item objective names no item: \"" + itemDefinition + "\"");
}

const engine::InvItemDefinition* QuestNeedItemObjective::Definition() const {
    return FindDefinition(itemDefinition);
}

void QuestNeedItemObjective::Listen() {
    Player* player = Player::Instance();
    inventory_ = player ? player->playerInventory.get() : nullptr;
    if (!inventory_) {
        engine::Log::Error("A quest item objective found no player's inventory");
        return;
    }
    // Changes to other items are dropped here, so filling the bag with something else doesn't
    // signal the quest. The names are compared, so any stack or instance of the item passes.
    const auto changed = [this](const engine::InvItemInfo& info) {
        if (info.Item() && IsNamed(&info.Item()->GetItemDefinition(), itemDefinition)) SignalStatusChanged();
    };
    // The add event carries a stack that the remove event lacks, so a wrapper drops it. It
    // captures the shared handler by value, because the local one is gone once Listen returns.
    addHandle_ = engine::InvEventBus::Listen<const engine::InvItemInfo&, engine::InvItemStack*>(
        inventory_, engine::InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
        [changed](const engine::InvItemInfo& info, engine::InvItemStack*) { changed(info); });
    removeHandle_ = engine::InvEventBus::Listen<const engine::InvItemInfo&>(
        inventory_, engine::InvEventNames::Inventory_OnRemove_ItemInfo, changed);
}

void QuestNeedItemObjective::StopListening() {
    // Both handles are still 0 if Listen found no inventory, so each is checked before it is
    // removed.
    if (addHandle_) engine::InvEventBus::Unlisten(addHandle_);
    if (removeHandle_) engine::InvEventBus::Unlisten(removeHandle_);
    addHandle_ = removeHandle_ = 0;
    inventory_ = nullptr;
}

// Counts what the player holds now, so the number can fall: going from 5 to 2 of the item takes a
// met need of 4 back to unmet. A missing player, inventory or definition counts as 0.
int32_t QuestNeedItemObjective::GetCurrentCount() {
    Player* player = Player::Instance();
    const engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemDefinition* definition = Definition();
    return inventory && definition ? inventory->GetItemAmount(*definition) : 0;
}

void QuestNeedItemObjective::OnQuestFinished() {
    // With the flag off the item only has to be shown, and the player keeps it.
    if (!takeItemOnFinish) return;
    Player* player = Player::Instance();
    engine::InvInventory* inventory = player ? player->playerInventory.get() : nullptr;
    const engine::InvItemDefinition* definition = Definition();
    if (!inventory || !definition) {
        engine::Log::Error("A quest item objective found no inventory or no item to take");
        return;
    }
    if (definition->IsMutable()) {
        // Each unique item is its own thing: take them one by one.
        for (int32_t i = 0; i < needCount; ++i) inventory->RemoveItem(*definition, 1);
    } else {
        // Items that aren't mutable go in a single call for the full need.
        inventory->RemoveItem(*definition, needCount);
    }
}

// --- Building -------------------------------------------------------------------------------

void QuestNeedToBuild::ReadFields(const engine::ConfigNode& node) {
    itemDefinition = node.String("itemDefinition");
}

void QuestNeedToBuild::Listen() {
    // Kept as a reference that can be asked later whether the manager is still there. With no
    // manager now, nothing is counted during this listening period.
    manager_ = BuildableItemManager::Instance();
    if (manager_) manager_->ItemBuilded.Subscribe(this, &QuestNeedToBuild::OnItemBuilded);
}

void QuestNeedToBuild::StopListening() {
    // The manager may have gone with its scene.
    if (BuildableItemManager* manager = manager_.get())
        manager->ItemBuilded.Unsubscribe(this, &QuestNeedToBuild::OnItemBuilded);
    manager_.reset();
}

void QuestNeedToBuild::OnItemBuilded(const engine::InvItemDefinition& definition) {
    // Placings made before the objective started aren't counted, as only the event raises the
    // number.
    if (IsNamed(&definition, itemDefinition)) CountOne();
}

// --- Fish and seeds -------------------------------------------------------------------------

void QuestObjectiveCatchFish::ReadFields(const engine::ConfigNode& node) {
    fishToCatch = node.String("fishToCatch");
    anyFish = node.Bool("anyFish");
}

void QuestObjectiveCatchFish::Listen() {
    EventHandler::FishingRodFishCought.Subscribe(this, &QuestObjectiveCatchFish::OnFishCought);
}

void QuestObjectiveCatchFish::StopListening() {
    EventHandler::FishingRodFishCought.Unsubscribe(this, &QuestObjectiveCatchFish::OnFishCought);
}

void QuestObjectiveCatchFish::OnFishCought(engine::InvItemDefinition* fish) {
    // With anyFish set the name is never compared, so fishToCatch may stay empty. With it off, an
    // empty fishToCatch matches no fish.
    if (anyFish || IsNamed(fish, fishToCatch)) CountOne();
}

void QuestObjectivePlant::ReadFields(const engine::ConfigNode& node) {
    itemToPlant = node.String("itemToPlant");
}

void QuestObjectivePlant::Listen() {
    EventHandler::OnPlanted.Subscribe(this, &QuestObjectivePlant::OnPlanted);
}

void QuestObjectivePlant::StopListening() {
    EventHandler::OnPlanted.Unsubscribe(this, &QuestObjectivePlant::OnPlanted);
}

// The seed tool announces the crop it planted, while content names the seed to plant: either
// counts, the seed through the crop it grows.
void QuestObjectivePlant::OnPlanted(engine::InvItemDefinition* item) {
    if (!item) return;
    // The direct match returns at once, so one planting can't also count through the seed lookup
    // below.
    if (IsNamed(item, itemToPlant)) {
        CountOne();
        return;
    }
    // Say content names a seed and the tool announces its crop: the names differ, so the seed is
    // looked up, its default item yields the crop it grows, and that equals the announced item,
    // which counts one.
    const engine::InvItemDefinition* seed = engine::InvRegistry::GetItemDefinition(itemToPlant);
    const engine::InvItemDefinition* grows = nullptr;
    // The crop is read from the seed's default item, so a seed without one, or without the
    // attribute, counts nothing.
    if (seed && seed->DefaultItem() &&
        seed->DefaultItem()->TryGetAttributeValue(BrindleMark::Attributes::Plant_ItemDefinition, grows) &&
        grows == item)
        CountOne();
}

void QuestObjectiveCraftingTransformerAddFuel::ReadFields(const engine::ConfigNode& node) {
    craftingCategory = node.String("craftingCategory");
    fuel = node.String("fuel");
}

void QuestObjectiveCraftingTransformerAddFuel::Listen() {
    EventHandler::CraftingTransformerAddedFuel.Subscribe(this, &QuestObjectiveCraftingTransformerAddFuel::OnFuelAdded);
}

void QuestObjectiveCraftingTransformerAddFuel::StopListening() {
    EventHandler::CraftingTransformerAddedFuel.Unsubscribe(this,
                                                           &QuestObjectiveCraftingTransformerAddFuel::OnFuelAdded);
}

void QuestObjectiveCraftingTransformerAddFuel::OnFuelAdded(engine::InvCrafter* crafter,
                                                           engine::InvItemDefinition* added) {
    // Category and fuel must both match: the right fuel in another kind of machine doesn't count.
    if (crafter && crafter->HasCraftingCategory(craftingCategory) && IsNamed(added, fuel)) CountOne();
}

// --- Skill ----------------------------------------------------------------------------------

void QuestObjectiveReachSkillLevel::ReadFields(const engine::ConfigNode& node) {
    const std::string name = node.String("skillName");
    // An unknown name is logged and skillName keeps its default from the header.
    if (const std::optional<SkillName> parsed = SkillNameFromString(name))
        skillName = *parsed;
    else
        engine::Log::Error("A quest skill objective names no skill: \"" + name + "\"");
}

void QuestObjectiveReachSkillLevel::Listen() {
    Player* player = Player::Instance();
    Stats::CharacterStats* stats = player ? player->GetCharacterStats() : nullptr;
    if (!stats) {
        engine::Log::Error("A quest skill objective found no player's skills");
        return;
    }
    skill_ = &stats->GetSkill(skillName);
    // Takes in the level the player already has, since NewLevel reports only later changes.
    // Without this call, a player already past the need would wait for another level.
    OnNewLevel(*skill_);
    skill_->NewLevel.Subscribe(this, &QuestObjectiveReachSkillLevel::OnNewLevel);
}

void QuestObjectiveReachSkillLevel::StopListening() {
    // skill_ is null when Listen found no stats, and then there is no subscription to undo.
    if (skill_) skill_->NewLevel.Unsubscribe(this, &QuestObjectiveReachSkillLevel::OnNewLevel);
    skill_ = nullptr;
}

void QuestObjectiveReachSkillLevel::OnNewLevel(const Skill& skill) {
    // Stores the level itself instead of counting events, so a jump of several levels is still
    // right. Level 7 with a need of 5 gives 5; level 3 gives 3.
    currentCount = std::min(skill.level, needCount);
    SignalStatusChanged();
}

// --- Dialogues ------------------------------------------------------------------------------

void QuestObjectiveWaitForTheEndOfTheDialogue::ReadFields(const engine::ConfigNode& node) {
    dialogue = node.String("dialogue");
}

void QuestObjectiveWaitForTheEndOfTheDialogue::Listen() {
    // The conversant is looked up at each start and held through a checked reference, as it may be
    // gone by the time of closing.
    conversant_ = FindConversant();
    if (conversant_)
        conversant_->OnConversationEnded.Subscribe(this,
                                                   &QuestObjectiveWaitForTheEndOfTheDialogue::OnConversationEnded);
}

void QuestObjectiveWaitForTheEndOfTheDialogue::StopListening() {
    if (NPC::Dialogue::PlayerConversant* conversant = conversant_.get())
        conversant->OnConversationEnded.Unsubscribe(this,
                                                    &QuestObjectiveWaitForTheEndOfTheDialogue::OnConversationEnded);
    conversant_.reset();
}

void QuestObjectiveWaitForTheEndOfTheDialogue::OnConversationEnded(const NPC::Dialogue::Dialogue* ended) {
    // Matched by the dialogue's name, so other conversations ending in between change nothing.
    if (ended && !dialogue.empty() && ended->name() == dialogue) SetMet();
}

void QuestObjectiveWaitForTheStartOfTheDialogue::ReadFields(const engine::ConfigNode& node) {
    dialogue = node.String("dialogue");
}

void QuestObjectiveWaitForTheStartOfTheDialogue::Listen() {
    conversant_ = FindConversant();
    if (conversant_)
        conversant_->OnConversationStarted.Subscribe(
            this, &QuestObjectiveWaitForTheStartOfTheDialogue::OnConversationStarted);
}

void QuestObjectiveWaitForTheStartOfTheDialogue::StopListening() {
    if (NPC::Dialogue::PlayerConversant* conversant = conversant_.get())
        conversant->OnConversationStarted.Unsubscribe(
            this, &QuestObjectiveWaitForTheStartOfTheDialogue::OnConversationStarted);
    conversant_.reset();
}

void QuestObjectiveWaitForTheStartOfTheDialogue::OnConversationStarted() {
    // The start event carries no dialogue, so the conversant is asked for its current one. That
    // must already be set when the event fires, or nothing matches.
    const NPC::Dialogue::Dialogue* current = nullptr;
    if (NPC::Dialogue::PlayerConversant* conversant = conversant_.get()) current = conversant->CurrentDialogue();
    if (current && !dialogue.empty() && current->name() == dialogue) SetMet();
}

// --- Test -----------------------------------------------------------------------------------

void QuestTestObjective::OnQuestFinished() {
    // The log line is the only effect, and nothing is taken from the player.
    engine::Log::Info("On quest finished");
}

}  // namespace BrindleMark::Quest
