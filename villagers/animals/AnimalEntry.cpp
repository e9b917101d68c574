/*
 * Keeps one animal's lasting record and creates, places and removes the body that stands for it in
 * the scene. Spawn decides whether a body is due, works out the adult flag and hands the finished
 * entry to the body. InitialiseAnimalStatsAndProducts then derives the mood from the dates in the
 * record and may drop a product. Products made by themselves and products taken by a click share
 * InstantiateProduct, which restarts the harvest clock that both of them and the harvest penalty
 * read. The adult flag and playerAndAnimalInBuilding are set in Spawn and read by the mood and
 * product code, so Spawn has to come first.
 */
#include "villagers/animals/AnimalEntry.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/utils/RandomExtensions.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Grid.h"
#include "player/stats/CharacterStats.h"
#include "villagers/animals/Animal.h"
#include "world/buildings/BuildingCoop.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/items/SceneItemsManager.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

namespace {

TimeInfo Now() {
    const TimeManager* time = TimeManager::Instance();
    return time ? time->TimeInfo().Clone() : TimeInfo{};
}

engine::Vector3Int CellOf(const engine::Vector3& point) {
    return Animal::GetGridPosition(point);
}

engine::Vector3 CentreOf(const engine::Vector3Int& cell) {
    return Animal::GetWorldPosition(cell);
}

// A cell with no grid details, or no grid manager at all, counts as unusable.
bool Usable(int32_t x, int32_t y) {
    const GridPropertiesManager* grids = GridPropertiesManager::Instance();
    const GridPropertiesManager::CellPtr cell = grids ? grids->GetGridPropertyDetails(x, y) : nullptr;
    return cell && cell->canPlaceFurniture;
}

bool PlayerInBuilding() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentlyPlayerInBuilding() != SceneControllerManager::kNotInBuilding;
}

}  // namespace

void AnimalEntry::Configure(const engine::ConfigNode& fields) {
    if (!fields.Has("animalInfo")) return;
    // The type is copied into the record so that code holding only the record, such as the milk
    // text, can tell the species.
    animalInfo = AnimalInfo::Load(fields.String("animalInfo"));
    if (animalInfo) record.type = animalInfo->type;
}

// A moment that was never set counts as a default TimeInfo, so an animal that has never been
// harvested or fed is measured from that time.
int32_t AnimalEntry::DaysSince(const std::optional<TimeInfo>& moment) {
    return SceneTimeManager::GetTimeDifferenceInDays(Now(), moment.value_or(TimeInfo{}));
}

// A body is made only when the player and the animal are both indoors or both outdoors. On the
// early returns the record stays valid without a body, and the adult flag is not recomputed.
void AnimalEntry::Spawn(bool spawnOnRandomPos) {
    if (!PlayerInBuilding()) {
        playerAndAnimalInBuilding = false;
        if (record.inBuilding) return;
    } else {
        playerAndAnimalInBuilding = record.inBuilding;
        if (!record.inBuilding) return;
    }
    if (!animalInfo) {
        engine::Log::Error("AnimalEntry " + record.guid + ": no species, so no body");
        return;
    }
    // Must precede the choice of template, which depends on it. With daysToGrowUp at 8, an animal
    // 7 days old still gets the baby body and one 8 days old the adult one.
    adult = DaysSince(record.birthDate) >= animalInfo->daysToGrowUp;
    const std::string& prefab = !adult                    ? animalInfo->babyPrefab
                                : record.sex != Sex::Male ? animalInfo->adultFemale
                                                          : animalInfo->adultMale;
    engine::GameObject* body = engine::Instantiate(prefab, record.position);
    if (!body) {
        engine::Log::Error("AnimalEntry " + record.guid + ": the body template \"" + prefab + "\" cannot be made");
        return;
    }
    Animal* bodyAnimal = body->GetComponent<Animal>();
    if (!bodyAnimal) {
        engine::Log::Error("AnimalEntry " + record.guid + ": the body template \"" + prefab + "\" carries no Animal");
        // Without an Animal component the object could not be driven, so it is removed and
        // animalGO stays unset.
        engine::DestroyImmediate(body);
        return;
    }
    animalGO = body;
    animal = bodyAnimal;
    SetAnimalPosition(*body, spawnOnRandomPos);
    health = animalInfo->health;
    // Comes last, so the body receives an entry whose references, position and health are already
    // set.
    bodyAnimal->Init(*this);
}

// A random placement tries up to kPlacementTries cells, indoors across the home scene's grid and
// outdoors around the stored cell. A hit updates both record and body. If no try succeeds, or none
// was wanted, the body goes to the centre of its stored cell and the record is left alone.
void AnimalEntry::SetAnimalPosition(engine::GameObject& body, bool spawnOnRandomPos) {
    if (spawnOnRandomPos && animalInfo) {
        engine::Vector2Int size{}, origin{};
        engine::Vector3Int base{};
        int32_t spread = 0;
        bool area = true;
        if (record.inBuilding) {
            GridPropertiesManager* grids = GridPropertiesManager::Instance();
            // An unknown or empty grid turns the search off, so no random cell is drawn from an
            // empty range.
            area = grids && grids->GetGridDimensionsForFurniture(animalInfo->houseInfo.homeScene, size, origin) &&
                   size.x > 0 && size.y > 0;
        } else {
            base = CellOf(record.position);
            // For a stored cell at x 10 the draws lie between 6 and 14.
            spread = 4;
        }
        for (int i = 0; area && i < kPlacementTries; ++i) {
            const engine::Vector3Int cell =
                record.inBuilding ? engine::Vector3Int{origin.x + engine::Random::Range(0, size.x),
                                                       origin.y + engine::Random::Range(0, size.y), 0}
                                  : engine::Vector3Int{base.x + engine::Random::Range(-spread, spread),
                                                       base.y + engine::Random::Range(-spread, spread), base.z};
            if (!Usable(cell.x, cell.y)) continue;
            record.position = CentreOf(cell);
            body.transform().SetPosition(record.position);
            return;
        }
    }
    body.transform().SetPosition(CentreOf(CellOf(record.position)));
}

// Records the body's cell in whole numbers, not its exact spot. Without a body the last known
// position stays.
void AnimalEntry::RefreshAnimalPosition() {
    if (!animalGO) return;
    const engine::Vector3Int cell = CellOf(animalGO->transform().position());
    record.position = {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
}

void AnimalEntry::SetAnimalEntryAndAnimalPositionAtOutside(const BuildingCoop& coop) {
    if (!animalGO || !animalInfo) return;
    const engine::Vector2Int exit = animalInfo->houseInfo.exitFromOutsideOfBuildingTile;
    // The exit tile is an offset from the coop: a coop at (12, 7) with exit (1, -1) puts the
    // animal at cell (13, 6). Record and body move together.
    record.position = CentreOf({coop.position.x + exit.x, coop.position.y + exit.y, coop.position.z});
    animalGO->transform().SetPosition(record.position);
}

// Moves the body only; the record follows when RefreshAnimalPosition is called.
void AnimalEntry::SetAnimalPositionOnGrid(int32_t x, int32_t y) {
    if (!animalGO) return;
    const engine::Vector3 centre = CentreOf({x, y, 0});
    animalGO->transform().SetPosition({centre.x, centre.y, 0});
}

void AnimalEntry::DestroyAnimal() {
    if (engine::GameObject* body = animalGO.get()) engine::DestroyImmediate(body);
    animalGO = nullptr;
    animal = nullptr;
    // Destroys the object this entry itself sits on, so nothing may follow it here and callers
    // must not use the entry afterwards.
    engine::DestroyImmediate(&gameObject());
}

// ---- Mood and products ----

void AnimalEntry::InitialiseAnimalStatsAndProducts(float distribution) {
    sexDistribution = distribution;
    // Starts from the full mood each time, so penalties do not pile up from one call to the next.
    // A distribution of 0.2 and an age of 5 days, with no other penalty, end 2 below the maximum.
    int32_t mood = SexDistributionPenalty(distribution, AnimalInfo::MAX_MOOD);
    mood = YouthPenalty(mood, record.birthDate);
    mood = HarvestPenalty(mood, record.lastHarvestDate, record.sex, adult);
    mood = WalkOutsidePenalty(mood, record.timeWhenWasOutside);
    mood = StarvationPenalty(mood, record.timeLastMeal);
    // The chain can fall below zero, so the result is clamped before it is stored and shown on the
    // gauge.
    record.mood = std::clamp(mood, 0, AnimalInfo::MAX_MOOD);
    // Runs after the mood is stored, because the amount produced depends on record.mood.
    SetAnimalProducts(playerAndAnimalInBuilding, adult);
}

int32_t AnimalEntry::SexDistributionPenalty(float distribution, int32_t mood) {
    // A share of 0.5 costs nothing, 0.2 costs 1 and 0.1 costs 2. The inner range must be tested
    // first, as the wider one contains it.
    if (distribution >= 0.33f && distribution <= 0.66f) return mood;
    if (distribution >= 0.15f && distribution <= 0.85f) return mood - 1;
    return mood - 2;
}

int32_t AnimalEntry::YouthPenalty(int32_t mood, const std::optional<TimeInfo>& birthDate) {
    const int32_t age = DaysSince(birthDate);
    if (age < 2) return mood - 3;
    if (age < 4) return mood - 2;
    if (age < 8) return mood - 1;
    return mood;
}

int32_t AnimalEntry::HarvestPenalty(int32_t mood, const std::optional<TimeInfo>& lastHarvestDate, Sex sex,
                                    bool isAdult) const {
    if (!isAdult || sex != Sex::Female) return mood;
    // One day without harvest is tolerated; the second costs a point, and longer gaps cost no
    // more.
    return DaysSince(lastHarvestDate) > 1 ? mood - 1 : mood;
}

int32_t AnimalEntry::WalkOutsidePenalty(int32_t mood, const std::optional<TimeInfo>& timeOutside) {
    return DaysSince(timeOutside) > 1 ? mood - 1 : mood;
}

int32_t AnimalEntry::StarvationPenalty(int32_t mood, const std::optional<TimeInfo>& lastMeal) {
    // Each day since the last meal costs a point once more than one has passed: a mood of 5 after
    // 3 days becomes 2. The floor of -1 still reads as a penalty when SetDescription passes a mood
    // of 0.
    const int32_t days = DaysSince(lastMeal);
    // Widened: a meal of year 0 is far enough back to overflow the sum.
    return days > 1 ? static_cast<int32_t>(std::max<int64_t>(int64_t{mood} - days, -1)) : mood;
}

void AnimalEntry::SetAnimalProducts(bool bothInBuilding, bool isAdult) {
    if (!animalInfo || !animalInfo->producibleItem.HasItem()) return;
    if (DaysSince(record.lastHarvestDate) < animalInfo->daysToProduceItem) return;
    if (!isAdult || !bothInBuilding || record.sex != Sex::Female) return;
    InstantiateProduct(animalInfo->producibleItem);
}

// Returns the message to show, or an empty string when a product was made or the species gives
// none on a click. Sex is checked before age and age before readiness, so the player hears of the
// lasting obstacle first.
std::string AnimalEntry::SetAnimalProductsOnClick() {
    if (!animalInfo || !animalInfo->producibleItemOnClick.HasItem()) return {};
    using BrindleMark::TextCatalog::Manager;
    if (record.sex != Sex::Female) return Manager::GetText(animalInfo->wrongSexMessage);
    if (!adult) return Manager::GetText(animalInfo->tooYoungToProduceMessage);
    if (DaysSince(record.lastHarvestDate) < animalInfo->daysToProduceItemOnClick)
        return Manager::GetText(animalInfo->notReadyToProduceItemMessage);
    InstantiateProduct(animalInfo->producibleItemOnClick);
    return {};
}

// Asks the same conditions as SetAnimalProductsOnClick without producing anything; keep the two in
// step, or the milk text will promise what a click refuses.
bool AnimalEntry::HasProductOnClick() const {
    return animalInfo && animalInfo->producibleItemOnClick.HasItem() && record.sex == Sex::Female && adult &&
           DaysSince(record.lastHarvestDate) >= animalInfo->daysToProduceItemOnClick;
}

void AnimalEntry::InstantiateProduct(const AnimalInfo::Product& product) {
    const int32_t amount = GetQuantityDependingOnAnimalMoodAndSkill(product.minAmount, product.maxAmount);
    const engine::InvItemDefinition* definition = AnimalInfo::GetItemDefinition(product);
    // Leaves before the harvest date is touched, so an unresolved item does not use up the waiting
    // time.
    if (!definition) return;
    const engine::Vector3 at = animalGO ? animalGO->transform().position() : record.position;
    if (SceneItemsManager* items = SceneItemsManager::Instance()) items->InstantiateSceneItem(*definition, amount, at);
    record.lastHarvestDate = Now();
    EventHandler::CallAnimalProducedItems(const_cast<engine::InvItemDefinition*>(definition), amount);
    ProductStateUpdate.Raise();
}

// Gives min plus one random trial for each unit up to max: with 1 and 4 there are three trials, so
// the result lies from 1 to 4. Better mood and a higher skill level make each trial likelier to
// succeed.
int32_t AnimalEntry::GetQuantityDependingOnAnimalMoodAndSkill(int32_t min, int32_t max) const {
    if (min >= max) return min;
    int32_t levels = 0, level = 0;
    // Without player stats both numbers stay 0, so the width is 10 and mood alone shifts the odds.
    if (BrindleMark::Stats::CharacterStats* stats = BrindleMark::Stats::CharacterStats::OfPlayer()) {
        const Skill& skill = stats->GetSkill(SkillName::AnimalHusbandry);
        levels = skill.LevelsCount();
        level = skill.level;
    }
    const float width = static_cast<float>(levels + 10);
    int32_t amount = min;
    for (int32_t i = 0; i < max - min; ++i) {
        // nearbyint in the default rounding mode sends halves to the even neighbour.
        const float g = std::nearbyint(RandomExtensions::RandomGaussian(-width / 2, width / 2));
        // With 10 skill levels the width is 20. Mood 6 and level 4 give a threshold of 10 plus the
        // noise g, so at g 0 about half the trials add a unit.
        if (engine::Random::value() * width < static_cast<float>(record.mood + level) + g) ++amount;
    }
    return amount;
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalEntry)
