/*
 * Finds the villagers, indexes them by identity and carries out requests made about them:
 * relationship changes, keys, shops, upgrades, scene routes, path searches and conditions. Awake
 * builds the route table and the villager list, and Start fills the identity table from that list.
 * Requests by identity go through GetNPC, which logs a miss and returns null, and the request then
 * ends without effect. Path requests are forwarded to the search components on the same object.
 * After a scene load, villagers are switched active or inactive by the scene they are in.
 */
#include "villagers/npc/NPCManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "player/Player.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "villagers/shops/NPCShop.h"
#include "villagers/shops/NPCUpgradesToItems.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCManager)

namespace {

constexpr const char* kSmileTag = "<sprite=\"emotionSmilesSPR\" name=\"emotionSmiles_smile\">";
constexpr const char* kSadTag = "<sprite=\"emotionSmilesSPR\" name=\"emotionSmiles_sad\">";

std::string NameOf(const NPC_Data* npcData) {
    return npcData ? npcData->charName : std::string("(none)");
}

// Without a living player or a message queue the text goes to the log, so callers need not check
// for either.
void WritePlayerMessage(const std::string& text) {
    Player* player = Player::Instance();
    if (engine::IsAlive(player) && player->messageQueue)
        player->messageQueue->Write(text);
    else
        engine::Log::Info("Message: " + text);
}

// Decimal text, blanks around it allowed; none for anything else.
template <class N>
std::optional<N> ParseNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    // Empty or all-blank text has no first character to point at, so it must leave before the
    // pointers are formed.
    if (first == std::string::npos) return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars accepts a minus for signed types but no leading plus, so the plus is skipped
    // by hand: " +5 " reads as 5.
    if (*begin == '+') ++begin;
    N value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole trimmed text has to be used up, so "12x" gives none although 12 was read. A number
    // too large for N gives none too, as does "-5" for an unsigned N.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// How many of the item the player holds, over all stacks.
int64_t HeldAmount(uint32_t definitionID) {
    const Player* player = Player::Instance();
    const engine::InvInventory* inventory = engine::IsAlive(player) ? player->playerInventory.get() : nullptr;
    if (!inventory) return 0;
    int64_t held = 0;
    // Entries without an item are skipped. Stacks of 20 and 15 of the same definition add up to
    // 35.
    for (const engine::InvItemInfo& info : inventory->AllItemInfos())
        if (info.Item() && info.Item()->GetItemDefinition().ID() == definitionID) held += info.Amount();
    return held;
}

engine::Routine OpenShopNextFrame(engine::Ref<NPCShop> shop) {
    co_await engine::NextFrame{};
    // The shop may have gone during the frame waited, so the reference is resolved only now and a
    // missing shop ends the routine quietly.
    NPCShop* opened = shop.get();
    if (!opened) co_return;
    // Initialize has to come before OpenShop. It runs on the first opening, and again on later
    // ones when forceInitializeEachTime is set.
    if (!opened->Initialized() || opened->forceInitializeEachTime) opened->Initialize();
    opened->OpenShop();
}

engine::Routine OpenUpgradesNextFrame(engine::Ref<NPCUpgradesToItems> upgrades) {
    co_await engine::NextFrame{};
    NPCUpgradesToItems* opened = upgrades.get();
    if (!opened) co_return;
    // Unlike shops, upgrade panels have no forced refresh here: one that is already initialized is
    // opened as it stands.
    if (!opened->Initialized()) opened->Initialize();
    opened->OpenUpgrades();
}

}  // namespace

void NPCManager::Configure(const engine::ConfigNode& fields) {
    const std::string list = fields.String("so_SceneRouteList");
    if (!list.empty()) so_SceneRouteList = SO_SceneRouteList::Load(list);
}

void NPCManager::Awake() {
    Singleton::Awake();
    // An extra manager stops here, so it builds no route table and does not hand itself to the
    // villagers' paths.
    if (!IsTheInstance()) return;
    BuildRouteTable(so_SceneRouteList.get());
    aStar = GetComponent<AStar2D::AStar>();
    aStarInterruptable = GetComponent<AStar2D::AStarInterruptable>();
    FindNPCs();
}

void NPCManager::Start() {
    // Registration reads npcRelationships, which NPC::Awake fills in, so it waits for Start
    // instead of running in Awake with the search for villagers.
    RegisterNPCs();
}

void NPCManager::OnEnable() {
    subscriptions.Add(EventHandler::AfterSceneLoadEvent, this, &NPCManager::AfterSceneLoad);
}

void NPCManager::OnDisable() {
    subscriptions.Clear();
}

void NPCManager::BuildRouteTable(const SO_SceneRouteList* list) {
    sceneRouteDictionary.clear();
    if (!list) return;
    for (const SceneRoute& route : list->sceneRouteList) {
        // The key is the two scene names joined, origin first: "A" to "B" is stored as "AB".
        // GetSceneRoute joins its arguments in the same way, so a change here has to be made there
        // as well. The way back, "BA", needs a route of its own.
        std::string key =
            std::string(SceneNameToString(route.fromSceneName)) + std::string(SceneNameToString(route.toSceneName));
        if (sceneRouteDictionary.contains(key)) {
            engine::Log::Info(
                "** Duplicate Scene Route Key Found ** Check for duplicate routes in the scriptable object scene route "
                "list");
            // The first route listed for a pair of scenes stays; later ones are reported and
            // dropped.
            continue;
        }
        sceneRouteDictionary.emplace(std::move(key), route);
    }
}

void NPCManager::FindNPCs() {
    npcArray.clear();
    for (NPC* npc : engine::FindObjectsOfType<NPC>()) {
        npcArray.emplace_back(npc);
        if (auto* path = npc->GetComponent<NPCPath>()) path->Init(this);
    }
}

void NPCManager::RegisterNPCs() {
    // Starting from an empty table lets this run again without the villagers clashing with their
    // own earlier entries.
    dictionaryNPC_DataAndNPC.Clear();
    for (const auto& ref : npcArray) {
        NPC* npc = ref.get();
        const NPCRelationships* relationships = npc ? npc->NpcRelationships() : nullptr;
        if (!relationships || !relationships->npcData) {
            if (npc) engine::Log::Error("NPCManager: villager " + npc->gameObject().name() + " has no identity");
            continue;
        }
        const NPC_Data* identity = relationships->npcData.get();
        // Identities are compared by the address of their NPC_Data, not by charName. The villager
        // that comes first in npcArray keeps the identity, and a later one stays in the array but
        // cannot be reached through GetNPC.
        if (dictionaryNPC_DataAndNPC.ContainsKey(identity)) {
            engine::Log::Error("NPCManager: villager " + npc->gameObject().name() + " shares the identity " +
                               identity->charName + " with another; the first keeps it");
            continue;
        }
        dictionaryNPC_DataAndNPC.Add(identity, ref);
    }
}

NPC* NPCManager::GetNPC(const NPC_Data* npcData) const {
    // A null identity, an unregistered one and a villager destroyed since registration all end the
    // same way: one error in the log and a null result that callers must check.
    const engine::Ref<NPC>* found = npcData ? dictionaryNPC_DataAndNPC.Find(npcData) : nullptr;
    NPC* npc = found ? found->get() : nullptr;
    if (!npc) engine::Log::Error(engine::Concat("NPCManager: no villager registered as ", NameOf(npcData)));
    return npc;
}

void NPCManager::ChangeRelationshipsWithNPC(const NPC_Data* npcData, int amount) {
    NPC* npc = GetNPC(npcData);
    NPCRelationships* relationships = npc ? npc->NpcRelationships() : nullptr;
    if (!relationships) return;
    // The sum is made in 64 bits, so a very large amount runs into the clamp instead of
    // overflowing an int on the way there.
    const int64_t changed = static_cast<int64_t>(relationships->Relationships()) + amount;
    relationships->SetRelationships(static_cast<int32_t>(std::clamp<int64_t>(
        changed, NPCRelationships::MIN_RELATIONSHIP_VALUE, NPCRelationships::MAX_RELATIONSHIP_VALUE)));
    // A zero amount still passes through the clamp and setter above but shows no message. Past
    // this point npcData cannot be null, because GetNPC finds no villager for a null identity.
    if (amount == 0) return;
    WritePlayerMessage(std::string(amount > 0 ? kSmileTag : kSadTag) + "    " +
                       TextCatalog::Manager::GetText(WordIDs::Message_YouVeChangedRelationship) + " " +
                       TextCatalog::Manager::GetText(npcData->charName) + " .");
}

void NPCManager::NPCAcquaintanceHappened(const NPC_Data* npcData) {
    NPC* npc = GetNPC(npcData);
    NPCRelationships* relationships = npc ? npc->NpcRelationships() : nullptr;
    if (!relationships) return;
    // The event is raised only when the call reports true, whereas NPCGivenKey raises its own
    // event on each call that finds the villager's relationships.
    if (relationships->AddOrRemoveKeyToNPCInfoKeys(true, NPCRelationships::KEY_ACQUAINTED))
        EventHandler::CallNPCAcquainted(relationships->npcData.get());
}

void NPCManager::NPCGivenKey(const NPC_Data* npcData, const std::string& key) {
    NPC* npc = GetNPC(npcData);
    NPCRelationships* relationships = npc ? npc->NpcRelationships() : nullptr;
    if (!relationships) return;
    relationships->SetKey(key);
    EventHandler::CallNPCStringKey(relationships->npcData.get(), key);
}

void NPCManager::OpenNPCShop(const NPC_Data* npcData) {
    NPC* npc = GetNPC(npcData);
    if (!npc) return;
    NPCShop* shop = npc->GetComponentInChildren<NPCShop>(true);
    if (!shop) {
        engine::Log::Error(engine::Concat("NPCManager: villager ", NameOf(npcData), " has no shop"));
        return;
    }
    // A missing shop is reported right away, but opening happens in a routine one frame later, so
    // the shop is not open yet when this returns.
    StartRoutine(OpenShopNextFrame(engine::Ref<NPCShop>(shop)));
}

void NPCManager::OpenNPCUpgrades(const NPC_Data* npcData) {
    NPC* npc = GetNPC(npcData);
    if (!npc) return;
    NPCUpgradesToItems* upgrades = npc->GetComponentInChildren<NPCUpgradesToItems>(true);
    if (!upgrades) {
        engine::Log::Error(engine::Concat("NPCManager: villager ", NameOf(npcData), " has no upgrade panel"));
        return;
    }
    StartRoutine(OpenUpgradesNextFrame(engine::Ref<NPCUpgradesToItems>(upgrades)));
}

void NPCManager::AfterSceneLoad(const std::string&) {
    SetNPCsActiveStatus();
}

// The pointer leads into sceneRouteDictionary, so it must not be kept across BuildRouteTable,
// which clears the table. It is null when no route is listed, and callers have to check for that.
const SceneRoute* NPCManager::GetSceneRoute(const std::string& fromSceneName, const std::string& toSceneName) const {
    const auto it = sceneRouteDictionary.find(fromSceneName + toSceneName);
    if (it == sceneRouteDictionary.end()) {
        engine::Log::Error("No scene route found. Add route to SceneRouteList");
        return nullptr;
    }
    return &it->second;
}

void NPCManager::SetNPCsActiveStatus() {
    const std::string active = engine::SceneManager::GetActiveScene().name();
    for (const auto& ref : npcArray) {
        // Both the villager and its mover may be missing, and such entries are skipped. The others
        // are told their state after each scene load, whether or not it changed.
        NPCMovement* movement = ref ? ref->npcMovement.get() : nullptr;
        if (!movement) continue;
        if (SceneNameToString(movement->npcCurrentScene) == active)
            movement->SetNPCActiveInScene();
        else
            movement->SetNPCInactiveInScene();
    }
}

bool NPCManager::BuildPath(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                           NPCMovementStepStack& stack) {
    // False covers a missing search component as well as a search that failed; the caller cannot
    // tell the two apart. The two variants below behave alike.
    return aStar && aStar->BuildPath(sceneName, start, end, stack);
}

bool NPCManager::BuildPathIgnoringObstacles(SceneName sceneName, engine::Vector2Int start, engine::Vector2Int end,
                                            NPCMovementStepStack& stack) {
    return aStar && aStar->BuildPathIgnoringObstacles(sceneName, start, end, stack);
}

bool NPCManager::BuildPathForProceduralBuilding(const std::string& sceneKey, SceneName sceneName,
                                                engine::Vector2Int start, engine::Vector2Int end,
                                                NPCMovementStepStack& stack) {
    return aStar && aStar->BuildPathForProciduralBuilding(sceneKey, sceneName, start, end, stack);
}

std::shared_ptr<AStar2D::TaskAndStatus> NPCManager::BuildPathInteruptable(const std::string& uniqueName,
                                                                          SceneName sceneName, engine::Vector2Int start,
                                                                          engine::Vector2Int end,
                                                                          std::shared_ptr<NPCMovementStepStack> stack,
                                                                          bool ignoreObstacles) {
    // A null task means that no search was started. LadaStockNPCPath counts it as over, so its
    // routine ends instead of waiting forever.
    if (!aStarInterruptable) {
        engine::Log::Error("NPCManager: no AStarInterruptable on " + gameObject().name());
        return nullptr;
    }
    return aStarInterruptable->BuildPath(uniqueName, sceneName, start, end, std::move(stack), ignoreObstacles);
}

void NPCManager::StopBuildPathInteruptable(const std::string& uniqueName) {
    // The name has to be the one given to BuildPathInteruptable, since it is all that identifies
    // the search; LadaStockNPCPath uses its object's name for both.
    if (aStarInterruptable) aStarInterruptable->StopBuildPath(uniqueName);
}

NPCRelationships* NPCManager::FindRelationshipsByName(const std::string& charName) const {
    NPCRelationships* found = nullptr;
    dictionaryNPC_DataAndNPC.ForEach([&](const NPC_Data* identity, const engine::Ref<NPC>& npc) {
        // ForEach is not left early here, so once a match is found the remaining entries simply
        // return. This walks the table comparing names, because conditions carry a charName and
        // not an NPC_Data.
        if (found || !identity || identity->charName != charName || !npc) return;
        found = npc->NpcRelationships();
    });
    return found;
}

// An empty result means the condition was not judged here: another kind of predicate, too few
// parameters, or a name that no registered villager has. That differs from false, which is a real
// answer.
std::optional<bool> NPCManager::Evaluate(Predicates::PredicateType predicate,
                                         const std::vector<std::string>& parameters) {
    using Predicates::PredicateType;
    size_t needed = 0;
    switch (predicate) {
        case PredicateType::Acquaintance:
            needed = 1;
            break;
        case PredicateType::Relationships:
        case PredicateType::HaveNotKey:
        case PredicateType::HasItem:
            needed = 2;
            break;
        default:
            return std::nullopt;
    }
    // This check keeps the parameter reads below within bounds: HasItem with a single parameter
    // stops here, before parameters[1] is touched.
    if (parameters.size() < needed) {
        engine::Log::Error(engine::Concat("NPCManager: condition ", static_cast<int>(predicate), " needs ", needed,
                                          " parameters, got ", parameters.size()));
        return std::nullopt;
    }
    // Items concern the player and not a villager, so this is settled before parameters[0] is
    // looked up as a name.
    if (predicate == PredicateType::HasItem) {
        const std::optional<int64_t> count = ParseNumber<int64_t>(parameters[1]);
        // A count of 0 would otherwise hold even for a player with none, since 0 >= 0. Unreadable
        // counts and ids answer false as well.
        if (!count || *count <= 0) return false;
        const std::optional<uint32_t> id = ParseNumber<uint32_t>(parameters[0]);
        return id && HeldAmount(*id) >= *count;
    }
    const NPCRelationships* relationships = FindRelationshipsByName(parameters[0]);
    if (!relationships) {
        engine::Log::Info("NPCManager: a condition names " + parameters[0] + ", whom no villager carries");
        return std::nullopt;
    }
    switch (predicate) {
        case PredicateType::Relationships:
            // A threshold that does not read counts as 0, so any relationship value of 0 or more
            // then meets it.
            return relationships->Relationships() >= ParseNumber<int64_t>(parameters[1]).value_or(0);
        case PredicateType::Acquaintance:
            // True for a villager who is not yet acquainted, the same negated sense as the key
            // check below.
            return !relationships->Acquainted();
        default:
            // Only HaveNotKey can arrive here: HasItem was answered earlier, and predicates of
            // other kinds left at the first switch. A new predicate added there needs its own case
            // here too, or it would be judged as a key check.
            return !relationships->HasKey(parameters[1]);
    }
}

}  // namespace BrindleMark::NPC
