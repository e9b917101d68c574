/*
 * Turns a schedule event into a timed step stack for the mover on the same object. BuildPath drops
 * the running search and the old steps, then starts a routine that waits for a new search under
 * the object's name. A usable result replaces the shared stack, gets its times, and the event then
 * goes to the mover. Awake must have run first, since it creates the stack that BuildPath empties.
 */
#include "villagers/lada/LadaStockNPCPath.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "villagers/lada/LadaStockNPCMovement.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/pathfinding/AStarInterruptable.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(LadaStockNPCPath)

namespace {

bool PlayerSleeping() {
    const Player* player = Player::Instance();
    return engine::IsAlive(player) && player->sleepingBehavior && player->sleepingBehavior->IsInSleeping();
}

}  // namespace

void LadaStockNPCPath::Awake() {
    npcMovementStepStack = std::make_shared<NPCMovementStepStack>();
    npcMovement = GetComponent<LadaStockNPCMovement>();
    npcManager = NPCManager::Instance();
}

void LadaStockNPCPath::Init(NPCManager* manager) {
    npcManager = manager;
}

void LadaStockNPCPath::StopBuildingPathInterruptable() {
    if (auto* manager = npcManager.get()) manager->StopBuildPathInteruptable(gameObject().name());
    // A routine still waiting in BuildPathRoutine takes a null task as the end of its search and
    // returns without publishing anything.
    aStarTask = nullptr;
}

void LadaStockNPCPath::ClearPath() {
    StopBuildingPathInterruptable();
    if (npcMovementStepStack) npcMovementStepStack->clear();
}

void LadaStockNPCPath::UpdateTimesOnPath() {
    NPCPath::UpdateTimesOnPath(*npcMovementStepStack, npcMovement ? npcMovement->npcNormalSpeed : 2.0f);
}

void LadaStockNPCPath::BuildPath(const ScheduleEventRef& event, bool ignoreObstacles) {
    StopBuildingPathInterruptable();
    npcMovementStepStack->clear();
    if (!event || PlayerSleeping()) return;
    // The wait below reads the aStarTask member, not a copy, so an older routine left alive would
    // wait on the new search and then judge its own, unrelated stack.
    StopAllRoutines();
    StartRoutine(BuildPathRoutine(event, ignoreObstacles));
}

engine::Routine LadaStockNPCPath::BuildPathRoutine(ScheduleEventRef event, bool ignoreObstacles) {
    NPCManager* manager = npcManager.get();
    if (!manager || !npcMovement) co_return;
    const engine::Vector3Int from = npcMovement->npcCurrentGridPosition;
    // The finder fills a stack of its own: the mover steps on meanwhile and would jump along
    // steps that carry no times yet.
    auto found = std::make_shared<NPCMovementStepStack>();
    aStarTask =
        manager->BuildPathInteruptable(gameObject().name(), event->toSceneName, {from.x, from.y},
                                       {event->toGridCoordinate.x, event->toGridCoordinate.y}, found, ignoreObstacles);
    const auto over = [this] { return !aStarTask || aStarTask->isFailed || aStarTask->isFinished; };
    co_await engine::WaitUntil(over);
    if (!aStarTask || !aStarTask->isFinished || found->size() <= 1) co_return;
    *npcMovementStepStack = std::move(*found);
    UpdateTimesOnPath();
    // Times are worked out over the full path before its back step goes; a found path of 2 steps
    // leaves 1 for the mover.
    npcMovementStepStack->pop_back();
    if (npcMovement) npcMovement->SetScheduleEventDetails(event);
}

}  // namespace BrindleMark::NPC
