/*
 * Runs an animal's body as a state machine, while its lasting data sit in an AnimalEntry that
 * remains when the body goes. Init links the two; Start fetches the components and picks the first
 * state, Run updates the current state and ChangeStateTo swaps it. Health is held in the body and
 * copied to the entry on every change. The body ends by leaving the house, by reaching the door or
 * by dying, and the first two write time, place and inBuilding to the record before the object is
 * destroyed.
 */
#include "villagers/animals/Animal.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Grid.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalEatState.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalForceGoInDirectionState.h"
#include "villagers/animals/AnimalIdleState.h"
#include "villagers/animals/AnimalKickback.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalWalkState.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/items/SceneItemsManager.h"
#include "world/time/TimeManager.h"

namespace {

constexpr float kDropsAfterSeconds = 1.0f;
constexpr float kDropForce = 15.0f;

// A clone, so the stored time stays put while the clock runs on. Without a clock it is a default
// TimeInfo.
TimeInfo Now() {
    const TimeManager* time = TimeManager::Instance();
    return time ? time->TimeInfo().Clone() : TimeInfo{};
}

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance(); engine::IsAlive(audio)) audio->PlaySound(sound);
}

// Compares addresses. The state is known to be non-null after the first test, so a component the
// animal lacks cannot match by accident.
const char* StateName(const Animal& animal, const AnimalState* state) {
    if (!state) return "none";
    if (state == animal.idleState.get()) return "idle";
    if (state == animal.walkState.get()) return "walk";
    if (state == animal.eatState.get()) return "eat";
    if (state == animal.sleepState.get()) return "sleep";
    if (state == animal.deathState.get()) return "death";
    if (state == animal.animalForceGoInDirectionState.get()) return "go to the door";
    return "other";
}

// Falls back to the object's name for a body that has no record.
std::string NameOf(const Animal& animal) {
    const AnimalEntry* entry = animal.animalEntry.get();
    if (!entry) return animal.gameObject().name();
    return entry->record.name + " (" + std::string(ToString(entry->record.type)) + ")";
}

}  // namespace

bool Animal::IsTimeToGoInside() {
    const TimeManager* time = TimeManager::Instance();
    return time && IsTimeToGoInside(time->TimeInfo().gameHour);
}

bool Animal::IsTimeToSleep() {
    const TimeManager* time = TimeManager::Instance();
    return time && IsTimeToSleep(time->TimeInfo().gameHour);
}

bool Animal::IsTimeToEat() {
    const TimeManager* time = TimeManager::Instance();
    return time && IsTimeToEat(time->TimeInfo().gameHour);
}

engine::Vector3 Animal::GetWorldPosition(const engine::Vector3Int& cell) {
    const GridPropertiesManager* grids = GridPropertiesManager::Instance();
    engine::Vector3 corner{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
    if (const engine::Grid* grid = grids ? grids->Grid() : nullptr) corner = grid->CellToWorld(cell);
    // Half a unit moves the point from the cell's corner to its middle: without a grid, cell (3,
    // -2, 0) gives (3.5, -1.5, 0).
    return {corner.x + 0.5f, corner.y + 0.5f, corner.z};
}

engine::Vector3Int Animal::GetGridPosition(const engine::Vector3& point) {
    const GridPropertiesManager* grids = GridPropertiesManager::Instance();
    if (const engine::Grid* grid = grids ? grids->Grid() : nullptr) return grid->WorldToCell(point);
    // floor rather than a plain cast, which rounds towards zero: x = -0.2 belongs to cell -1, but
    // a cast would put it in cell 0.
    return {static_cast<int32_t>(std::floor(point.x)), static_cast<int32_t>(std::floor(point.y)), 0};
}

void Animal::Configure(const engine::ConfigNode& fields) {
    fields.Reference("animalCollider2D", animalCollider2D);
    fields.Reference("animalKickback", animalKickback);
}

// Reads the entry at once, so Init has to come first for the kind's maxHealth to count; otherwise
// health keeps its present value. The entry's health is overwritten too, so each new body with a
// known kind begins at full health.
void Animal::Start() {
    health = animalEntry && animalEntry->animalInfo ? animalEntry->animalInfo->maxHealth : health;
    if (animalEntry) animalEntry->health = health;
    if (!animalCollider2D) animalCollider2D = GetComponent<engine::Collider2D>();
    if (!animalKickback) animalKickback = GetComponent<AnimalKickback>();
    animator = GetComponent<engine::Animator>();
    idleState = GetComponent<AnimalIdleState>();
    walkState = GetComponent<AnimalWalkState>();
    sleepState = GetComponent<AnimalSleepState>();
    deathState = GetComponent<AnimalDeathState>();
    animalForceGoInDirectionState = GetComponent<AnimalForceGoInDirectionState>();
    eatState = GetComponent<AnimalEatState>();
    // Every state present is initialised before the first ChangeStateTo below can enter one.
    // Missing state components are skipped here.
    for (AnimalState* s :
         std::initializer_list<AnimalState*>{idleState.get(), walkState.get(), sleepState.get(), deathState.get(),
                                             animalForceGoInDirectionState.get(), eatState.get()})
        if (s) s->Init(*this);
    rigidBody2D = GetComponent<engine::Rigidbody2D>();

    // Sleep is tested first because the hours overlap: at 22 and at 5 it is time to eat as well as
    // to sleep. Otherwise an animal in the building idles about half the time and walks the rest,
    // and one outside always walks.
    if (IsTimeToSleep())
        ChangeStateTo(sleepState.get());
    else if (animalEntry && animalEntry->record.inBuilding && engine::Random::value() <= 0.5f)
        ChangeStateTo(idleState.get());
    else
        ChangeStateTo(walkState.get());
    BaseSchedulerBehaviour::Start();
}

std::pair<int, int> Animal::GetFrequencyAndPhase() {
    // The random phase keeps animals that start together from all updating in the same frame. The
    // + 1 is there so that kMaxSchedulerPhase itself can be drawn.
    return {kSchedulerFrequency, engine::Random::Range(kMinSchedulerPhase, kMaxSchedulerPhase + 1)};
}

void Animal::Run(float /*time*/) {
    // There is no state after TransitionEnded or a change to null; the update then does nothing.
    if (AnimalState* current = state_.get()) current->UpdateState(*this);
}

// The old state leaves while it is still current, and the new one is current before its OnEnter
// runs, so OnEnter sees itself in state(). Passing the current state again makes it exit and enter
// once more. A null leaves the animal without a state and logs an error.
void Animal::ChangeStateTo(AnimalState* next) {
    if (AnimalState* current = state_.get()) current->OnExit(*this);
    state_ = next;
    if (!next) {
        engine::Log::Error(gameObject().name() + ": no state component to change to");
        return;
    }
    engine::Log::Info("Animal " + NameOf(*this) + ": " + StateName(*this, next));
    next->OnEnter(*this);
}

void Animal::Init(AnimalEntry& entry) {
    // Set before the event is raised, so that listeners can already read the entry.
    animalEntry = &entry;
    AnimalInitialized.Raise();
}

int32_t Animal::CurrentHealth() const {
    return animalEntry ? animalEntry->health : health;
}

void Animal::TransitionTo(bool goOutOfBuilding) {
    AnimalEntry* entry = animalEntry.get();
    if (!entry || !entry->animalInfo) return;
    if (goOutOfBuilding) {
        // During the going-inside hours, 20:00 to 06:59, an animal stays in even if it touches the
        // door zone.
        if (IsTimeToGoInside()) return;
        const AnimalsManager* manager = AnimalsManager::Instance();
        const engine::Vector3Int house = manager ? manager->currentAnimalHouseInfo.position : engine::Vector3Int{};
        const engine::Vector2Int exit = entry->animalInfo->houseInfo.exitFromOutsideOfBuildingTile;
        entry->record.inBuilding = false;
        // The exit tile is an offset from the house: a house at (10, 5) with exit (1, -1) puts the
        // animal at (11, 4). Without a manager the house counts as the origin.
        entry->record.position = {static_cast<float>(house.x + exit.x), static_cast<float>(house.y + exit.y),
                                  static_cast<float>(house.z)};
        entry->record.timeInfoChangedScene = Now();
        engine::Log::Info("Animal " + NameOf(*this) + " leaves the house");
        // The entry outlives this body, so its pointers are cleared before the object they refer
        // to is destroyed.
        entry->animalGO = nullptr;
        entry->animal = nullptr;
        engine::Destroy(&gameObject());
        return;
    }
    if (!IsTimeToGoInside() || !animalForceGoInDirectionState) return;
    // An animal already on its way to the door is left alone; touching the zone again must not
    // restart the walk.
    if (state_ == animalForceGoInDirectionState.get()) return;
    if (AnimalState* current = state_.get()) current->OnExit(*this);
    // Set before the state is entered; TransitionEnded later reads the same flag to decide where
    // the animal ended up.
    animalForceGoInDirectionState->goInside = true;
    ChangeStateTo(animalForceGoInDirectionState.get());
}

void Animal::TransitionEnded() {
    AnimalEntry* entry = animalEntry.get();
    if (AnimalState* current = state_.get()) current->OnExit(*this);
    // Cleared directly, since ChangeStateTo with null would log an error for what is a normal end
    // here.
    state_ = nullptr;
    if (entry) {
        entry->record.timeInfoChangedScene = Now();
        const bool inside = animalForceGoInDirectionState && animalForceGoInDirectionState->goInside;
        entry->record.inBuilding = inside;
        // Only an animal going in gets a new position, the middle of the tile just inside the
        // door; otherwise the record keeps the one it had.
        if (inside && entry->animalInfo) {
            const engine::Vector2Int cell = entry->animalInfo->houseInfo.exitFromInsideOfBuildingTile;
            entry->record.position = GetWorldPosition({cell.x, cell.y, 0});
        }
        engine::Log::Info("Animal " + NameOf(*this) + (inside ? " goes into the house" : " leaves the door"));
        entry->animalGO = nullptr;
        entry->animal = nullptr;
    }
    engine::Destroy(&gameObject());
}

int32_t Animal::GetHit(int32_t damage, IHitter* hitter) {
    // Further hits on a dying animal change nothing, so the death state, the drops and the sound
    // are started only once.
    if (health <= 0) return damage;
    // Not clamped at zero: health 3 with damage 5 becomes -2, in the entry as well. Tests for
    // death must therefore use <= 0.
    health -= damage;
    if (animalEntry) animalEntry->health = health;
    // The fallback sex never decides a sound, because without an entry info is null too and no
    // sound is played.
    const Sex sex = animalEntry ? animalEntry->record.sex : Sex::Female;
    const AnimalInfo* info = animalEntry ? animalEntry->animalInfo.get() : nullptr;
    engine::Log::Info("Animal " + NameOf(*this) + " takes " + std::to_string(damage) + " damage, health " +
                      std::to_string(health));
    if (health <= 0) {
        ChangeStateTo(deathState.get());
        // Runs beside the death state: the drops and the removal of the body follow after a delay,
        // while this call returns at once.
        StartRoutine(Dying());
        if (info) PlaySound(info->GetDeathSound(sex));
        return damage;
    }
    AnimalGotHitButNotDead.Raise();
    if (animalKickback) animalKickback->Run(hitter);
    if (info) PlaySound(info->GetHitSound(sex));
    return damage;
}

// A tool's blow takes the same path as a weapon's hit; the movement plays no part.
void Animal::Chop(int damage, const MovementInfo& /*movementInfo*/, IHitter* hitter) {
    GetHit(damage, hitter);
}

engine::Vector3 Animal::GetClosestToPlayerPoint(const engine::Vector3& /*playerPosition*/) const {
    return transform().position();
}

engine::GameObject& Animal::GetGameObject() {
    return gameObject();
}

std::string Animal::ProduceItemOnClick() {
    return animalEntry ? animalEntry->SetAnimalProductsOnClick() : std::string();
}

std::vector<std::pair<const engine::InvItemDefinition*, int32_t>> Animal::GetItemsOnDeath() const {
    std::vector<std::pair<const engine::InvItemDefinition*, int32_t>> items;
    const AnimalEntry* entry = animalEntry.get();
    if (!entry || !entry->animalInfo) return items;
    // The definition may be null; Dying skips such entries.
    for (const AnimalInfo::Product& product : entry->animalInfo->onDeathItems)
        items.emplace_back(AnimalInfo::GetItemDefinition(product),
                           entry->GetQuantityDependingOnAnimalMoodAndSkill(product.minAmount, product.maxAmount));
    return items;
}

engine::Routine Animal::Dying() {
    const engine::WaitForSeconds wait(kDropsAfterSeconds);
    co_await wait;
    // Read after the wait, so the items fall where the body lies at that moment.
    const engine::Vector3 at = transform().position();
    SceneItemsManager* items = SceneItemsManager::Instance();
    for (const auto& [definition, amount] : GetItemsOnDeath()) {
        if (!definition) continue;
        // Each unit becomes its own scene item: an amount of 3 gives three items of quantity 1.
        // The event below is raised once per definition with the whole amount.
        for (int32_t i = 0; items && i < amount; ++i) items->InstantiateSceneItem(*definition, 1, at, kDropForce);
        engine::Log::Info("Animal " + NameOf(*this) + " drops " + definition->name() + " x" + std::to_string(amount));
        EventHandler::CallAnimalProducedItems(const_cast<engine::InvItemDefinition*>(definition), amount);
    }
    // Removes this body too: nothing of it is touched after this call.
    if (AnimalEntry* entry = animalEntry.get()) entry->DestroyAnimal();
}

HOLLOWMERE_REGISTER_COMPONENT(Animal)
