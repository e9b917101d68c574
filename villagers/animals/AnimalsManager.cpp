/*
 * Keeps the animals and troughs of each coop as text lists stored under a key, and turns them into
 * live entries and back. The key is the coop's name, which is also compared with the interior's
 * scene name, so the indoor scene and the building outdoors work on one record. Indoors, the store
 * and restore methods handle the whole scene; outdoors, animals are spawned and saved per coop.
 * What happened while the player was away, meals and passing through the door, is worked out on
 * the stored texts. Writing replaces both lists, so a method that changes one passes the other
 * through.
 */
#include "villagers/animals/AnimalsManager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/constants/Attributes.h"
#include "core/constants/Constants.h"
#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "core/scenes/SceneControllerManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/IGridCursor.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/buildings/BuildingCoop.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

namespace {

TimeInfo Now() {
    const TimeManager* time = TimeManager::Instance();
    return time ? time->TimeInfo().Clone() : TimeInfo{};
}

int32_t MinutesSinceLastVisit() {
    const SceneTimeManager* times = SceneTimeManager::Instance();
    return times ? times->GetTimeSinceLastVisitInMinutes() : 0;
}

// An empty list is stored as an absent one, so readers have to treat both as no items.
std::optional<std::vector<std::string>> TextsOrAbsent(std::vector<std::string> texts) {
    if (texts.empty()) return std::nullopt;
    return texts;
}

}  // namespace

std::string AnimalsManager::ISaveableName() const {
    return gameObject().name();
}

bool AnimalsManager::PlayerInBuilding() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentlyPlayerInBuilding() != SceneControllerManager::kNotInBuilding;
}

std::string AnimalsManager::KeyOf(const BuildingCoop& coop) {
    return coop.GetName();
}

void AnimalsManager::OnNoUniqueID() {
    iSaveableUniqueID = "AnimalsManager";
}

// Both lists are reset before the read, so after a failure they are absent rather than stale.
// Several callers ignore the result and rely on that.
bool AnimalsManager::GetItemsForScene(const std::string& key, std::optional<std::vector<std::string>>& animals,
                                      std::optional<std::vector<std::string>>& troughs) const {
    animals.reset();
    troughs.reset();
    AnimalsSaveData data;
    if (!ReadSceneRecord(key, SAVE_DATA_KEY, data, [&](const std::string& error) {
            return "AnimalsManager: the animals stored for " + key + " are not readable (" + error + ")";
        }))
        return false;
    animals = std::move(data.animals);
    troughs = std::move(data.animalTroughs);
    return true;
}

void AnimalsManager::SaveDataForScene(const std::string& key, const std::optional<std::vector<std::string>>& animals,
                                      const std::optional<std::vector<std::string>>& troughs) {
    AnimalsSaveData data;
    data.animals = animals;
    data.animalTroughs = troughs;
    WriteSceneRecord(key, SAVE_DATA_KEY, data);
}

std::vector<AnimalEntry*> AnimalsManager::GetAllAnimalEntries() const {
    return engine::FindObjectsOfType<AnimalEntry>();
}

// Entries with an empty building key are left out: they have not been tied to a coop.
std::vector<AnimalEntry*> AnimalsManager::LiveEntriesOf(const std::string& coopKey) const {
    std::vector<AnimalEntry*> entries;
    for (AnimalEntry* entry : GetAllAnimalEntries())
        if (!entry->buildingKey.empty() && entry->buildingKey == coopKey) entries.push_back(entry);
    return entries;
}

// Gives the centre of the exit cell: a coop at (20, 10) with exit (2, 0) yields (22.5, 10.5). A
// species that is not in the tables uses the cell just below the coop's position.
engine::Vector3 AnimalsManager::OutsideExit(const BuildingCoop& coop, AnimalType type) {
    engine::Vector2Int exit{0, -1};
    EnsureSpeciesTables();
    if (const auto it = species_.find(type); it != species_.end() && it->second)
        exit = it->second->houseInfo.exitFromOutsideOfBuildingTile;
    return {static_cast<float>(coop.position.x + exit.x) + 0.5f, static_cast<float>(coop.position.y + exit.y) + 0.5f,
            static_cast<float>(coop.position.z)};
}

// Links each species to its item and template. The path goes from the items of the animal
// category, through the template named by an item's attribute, to that template's AnimalEntry
// component, whose animalInfo tells the type. Incomplete items are skipped, and if two items lead
// to the same type the later one wins.
void AnimalsManager::EnsureSpeciesTables() {
    if (tablesBuilt_) return;
    // Set before the work, so a call that finds no animal category leaves the tables empty and is
    // not repeated.
    tablesBuilt_ = true;
    const engine::InvItemCategory* category =
        engine::InvRegistry::GetItemCategory(BrindleMark::Attributes::Category_Animal);
    if (!category) return;
    for (const engine::InvItemDefinition* definition : engine::InvRegistry::GetItemDefinitionsOfCategory(*category)) {
        const auto item = definition ? definition->DefaultItem() : nullptr;
        engine::InvTemplateName templateName;
        if (!item || !item->HasAttribute(BrindleMark::Attributes::AnimalEntry_Template) ||
            !item->TryGetAttributeValue(BrindleMark::Attributes::AnimalEntry_Template, templateName) ||
            templateName.empty())
            continue;
        const auto document = engine::Content::TemplateDocument(templateName.name);
        if (!document || !document->contains("components")) continue;
        for (const nlohmann::json& component : (*document)["components"]) {
            if (component.value("type", "") != "AnimalEntry" || !component.contains("animalInfo")) continue;
            const auto info = AnimalInfo::Load(component.value("animalInfo", ""));
            if (!info) continue;
            animalPrefabsDictionary[info->type] = templateName.name;
            animalDefenitionDictionary[info->type] = definition;
            species_[info->type] = info;
        }
    }
}

std::string AnimalsManager::TemplateOf(AnimalType type) {
    EnsureSpeciesTables();
    const auto it = animalPrefabsDictionary.find(type);
    return it == animalPrefabsDictionary.end() ? std::string{} : it->second;
}

AnimalRecordData AnimalsManager::SaveEntry(const AnimalEntry& entry) {
    return entry.record;
}

// An unreadable text gives a default record here, whereas InstantiateAnimalFromString refuses it.
AnimalRecordData AnimalsManager::LoadEntry(std::string_view text) {
    return AnimalRecordData::Parse(text).value_or(AnimalRecordData{});
}

AnimalEntry* AnimalsManager::InstantiateAnimalFromString(const std::string& text) {
    const auto record = AnimalRecordData::Parse(text);
    if (!record) return nullptr;
    EnsureSpeciesTables();
    const std::string prefab = TemplateOf(record->type);
    if (prefab.empty() || !animalDefenitionDictionary.count(record->type)) {
        engine::Log::Error("AnimalsManager: no species template for " + std::string(ToString(record->type)));
        return nullptr;
    }
    // Only an animal that is inside during the sleeping hours keeps its saved place; others are
    // spawned at a random position.
    const bool spawnOnRandomPos = !(record->inBuilding && Animal::IsTimeToSleep());
    return InstantiateAnimalInternal(record->position, {}, prefab, *record, nullptr, spawnOnRandomPos);
}

// The common way to a live animal, new or stored. The record is copied in, then type, scene time
// and position are overwritten, and the identity and the coop link are settled before Spawn is
// called. An empty GUID in the record marks a new animal. Null means that the template could not
// be created or carries no AnimalEntry.
AnimalEntry* AnimalsManager::InstantiateAnimalInternal(const engine::Vector3& position, const engine::Vector3& offset,
                                                       const std::string& templateName, const AnimalRecordData& record,
                                                       BuildingCoop* coop, bool spawnOnRandomPos) {
    engine::GameObject* parent =
        engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::AnimalsParentTransform));
    engine::GameObject* object = engine::Instantiate(templateName, position + offset, parent);
    if (!object) return nullptr;
    auto* entry = object->GetComponent<AnimalEntry>();
    if (!entry) {
        engine::Log::Error("AnimalsManager: the template \"" + templateName + "\" carries no AnimalEntry");
        engine::DestroyImmediate(object);
        return nullptr;
    }
    // The template decides the species, not the record. InstantiateAnimal leaves the record's type
    // at its default, Chicken, so without this a newly bought cow would become a chicken. The
    // template's own type is read first because the next line overwrites it.
    const AnimalType type = entry->record.type;
    entry->record = record;
    if (entry->animalInfo)
        entry->record.type = entry->animalInfo->type;
    else
        entry->record.type = type;
    entry->record.timeInfoChangedScene = Now();
    entry->record.position = position + offset;
    auto* guid = object->GetComponent<GenerateGUID>();
    if (!guid) guid = object->AddComponent<GenerateGUID>();
    if (!record.guid.empty()) {
        guid->SetGUID(record.guid);
    } else {
        // A new animal gets its GUID, whereabouts and name here. The name depends on the sex,
        // which is why the record has to be copied in before this point.
        guid->ForceGenerate();
        entry->record.guid = guid->GUID();
        entry->record.inBuilding = PlayerInBuilding();
        entry->record.name = entry->animalInfo ? entry->animalInfo->GetRandomName(entry->record.sex) : std::string{};
    }
    if (coop) {
        entry->building = coop;
        entry->buildingKey = KeyOf(*coop);
    }
    entry->Spawn(spawnOnRandomPos);
    return entry;
}

// Creates a new animal from an inventory item at the cell under the grid cursor. The item must
// carry both the template and the female probability, otherwise nothing is created and null is
// returned.
AnimalEntry* AnimalsManager::InstantiateAnimal(const engine::InvItem& item) {
    engine::InvTemplateName templateName;
    float probability = 0;
    if (!item.HasAttribute(BrindleMark::Attributes::AnimalEntry_Template) ||
        !item.TryGetAttributeValue(BrindleMark::Attributes::AnimalEntry_Template, templateName) ||
        !item.HasAttribute(BrindleMark::Attributes::AnimalProbabilityToSpawnFemale_Float) ||
        !item.TryGetAttributeValue(BrindleMark::Attributes::AnimalProbabilityToSpawnFemale_Float, probability))
        return nullptr;
    engine::Vector3 offset{};
    if (const BuildableItemManager* buildables = BuildableItemManager::Instance())
        offset = buildables->GetSizeOffsetForBuilding();
    // The first animal is always female. This counts live entries, so it has to be asked before
    // the new one is created.
    const bool female = GetAllAnimalEntries().empty() || engine::Random::value() <= probability;
    AnimalRecordData record;
    record.birthDate = Now();
    record.lastHarvestDate = Now();
    record.sex = female ? Sex::Female : Sex::Male;
    record.mood = 3;
    record.timeWhenWasOutside = TimeInfo{};
    record.timeLastMeal = TimeInfo{};
    engine::Vector3Int cell{};
    if (const BuildableItemManager* buildables = BuildableItemManager::Instance())
        if (const IGridCursor* cursor = buildables->cursorManager()) cell = cursor->GetGridPositionForCursor();
    AnimalEntry* entry =
        InstantiateAnimalInternal({static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)},
                                  offset, templateName.name, record, nullptr, false);
    // One more animal shifts the ratio of males to females, so the stats of the whole group are
    // worked out again, not just those of the newcomer.
    InitialiseAnimalStatsAndProducts(GetAllAnimalEntries());
    return entry;
}

void AnimalsManager::InitialiseAnimalStatsAndProducts(const std::vector<AnimalEntry*>& records) {
    if (records.empty()) return;
    int females = 0, males = 0;
    for (const AnimalEntry* entry : records) {
        if (entry->record.sex == Sex::Female) ++females;
        if (entry->record.sex == Sex::Male) ++males;
    }
    // One male and four females give 0.25. With no females the ratio is set to 0 to avoid dividing
    // by zero.
    const float distribution = females == 0 ? 0.0f : static_cast<float>(males) / static_cast<float>(females);
    for (AnimalEntry* entry : records) entry->InitialiseAnimalStatsAndProducts(distribution);
}

void AnimalsManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::AfterSceneLoadEvent, this, &AnimalsManager::OnAfterSceneLoad);
    to.Add(EventHandler::AdvanceGameHourEvent, this, &AnimalsManager::OnAdvanceGameHour);
    to.Add(EventHandler::BeforeSceneUnloadEvent, this, &AnimalsManager::OnBeforeSceneUnload);
}

void AnimalsManager::OnDisable() {
    SaveableManager::OnDisable();
    StopGoingInside();
    restoredAnimalEntries.clear();
}

void AnimalsManager::OnAfterSceneLoad(const std::string&) {
    CheckIfAnimalsShouldGoInsideOfBuilding();
}

void AnimalsManager::OnAdvanceGameHour(const ::TimeInfo&) {
    CheckIfAnimalsShouldGoInsideOfBuilding();
}

void AnimalsManager::OnBeforeSceneUnload() {
    StopGoingInside();
    restoredAnimalEntries.clear();
}

// The handle is cleared as well, so a later check sees no routine running and can start a new one.
void AnimalsManager::StopGoingInside() {
    if (cr_animalGoInside.IsRunning()) StopRoutine(cr_animalGoInside);
    cr_animalGoInside = {};
}

// Called after a scene load, each game hour and after a restore. It does something only while the
// player is inside and a restored list exists. The running test keeps a second routine from
// starting beside the first, and a routine still going when the time is over is stopped.
void AnimalsManager::CheckIfAnimalsShouldGoInsideOfBuilding() {
    if (!PlayerInBuilding() || restoredAnimalEntries.empty()) return;
    const bool running = cr_animalGoInside.IsRunning();
    if (Animal::IsTimeToGoInside()) {
        if (!running && isActiveAndEnabled()) cr_animalGoInside = StartRoutine(AnimalsGoInside());
    } else if (running) {
        StopGoingInside();
    }
}

// Brings the restored animals that are still outside into the room one by one, with a pause before
// each. Setting inBuilding takes an animal out of the search, so the loop moves on to the next.
// When none is left, next stays null and the routine ends after one last wait.
engine::Routine AnimalsManager::AnimalsGoInside() {
    for (;;) {
        AnimalEntry* next = nullptr;
        for (const engine::Ref<AnimalEntry>& entry : restoredAnimalEntries)
            if (entry && !entry->record.inBuilding) {
                next = entry.get();
                break;
            }
        co_await engine::WaitForSeconds(kSecondsBetweenAnimalsGoingInside);
        // The record may have gone during the wait.
        const bool alive = next && std::any_of(restoredAnimalEntries.begin(), restoredAnimalEntries.end(),
                                               [&](const engine::Ref<AnimalEntry>& e) { return e.get() == next; });
        if (!alive) break;
        next->record.inBuilding = true;
        next->Spawn(false);
        if (next->animalInfo)
            next->SetAnimalPositionOnGrid(next->animalInfo->houseInfo.exitFromInsideOfBuildingTile.x,
                                          next->animalInfo->houseInfo.exitFromInsideOfBuildingTile.y);
    }
    cr_animalGoInside = {};
}

// Moves the first stored animal that is inside out of the door. From then on the live entry stands
// for it, and its text leaves the stored list until the coop's animals are saved again. False
// means there was nobody to let out or the animal could not be created.
bool AnimalsManager::SpawnOutsideOneAnimalFromInsideOfBuilding(BuildingCoop& coop) {
    const std::string key = KeyOf(coop);
    std::optional<std::vector<std::string>> animals, troughs;
    if (!GetItemsForScene(key, animals, troughs) || !animals || animals->empty()) return false;
    for (size_t i = 0; i < animals->size(); ++i) {
        auto record = AnimalRecordData::Parse((*animals)[i]);
        if (!record || !record->inBuilding) continue;
        record->inBuilding = false;
        record->position = OutsideExit(coop, record->type);
        AnimalEntry* entry =
            InstantiateAnimalInternal(record->position, {}, TemplateOf(record->type), *record, &coop, false);
        // Checked before the text is erased, so a failed spawn leaves the stored animal where it
        // was.
        if (!entry) return false;
        entry->SetAnimalEntryAndAnimalPositionAtOutside(coop);
        const TimeInfo now = Now();
        entry->record.timeInfoChangedScene = now;
        entry->record.timeWhenWasOutside = now;
        animals->erase(animals->begin() + static_cast<std::ptrdiff_t>(i));
        SaveDataForScene(key, TextsOrAbsent(std::move(*animals)), troughs);
        return true;
    }
    return false;
}

// Reads name, ID and amount parted by tabs. The name ends at the first tab, so it must not contain
// one. Both numbers have to fill their fields: 12 is accepted, 12x is not. Text after a third tab
// is ignored.
std::optional<AnimalsManager::AnimalTroughInfo> AnimalsManager::ParseAnimalTroughFromString(const std::string& text) {
    AnimalTroughInfo info;
    const size_t first = text.find('\t');
    const size_t second = first == std::string::npos ? std::string::npos : text.find('\t', first + 1);
    bool readable = second != std::string::npos;
    if (readable) {
        info.troughName = text.substr(0, first);
        const char* idBegin = text.data() + first + 1;
        const char* idEnd = text.data() + second;
        const auto id = std::from_chars(idBegin, idEnd, info.id);
        // With no third tab, find returns npos, and min turns that into the end of the text.
        const size_t amountEnd = std::min(text.find('\t', second + 1), text.size());
        const auto amount = std::from_chars(text.data() + second + 1, text.data() + amountEnd, info.amount);
        readable = idBegin != idEnd && id.ec == std::errc{} && id.ptr == idEnd && amount.ec == std::errc{} &&
                   amount.ptr == text.data() + amountEnd && second + 1 != amountEnd;
    }
    if (!readable) {
        engine::Log::Error("AnimalsManager: the trough record \"" + text +
                           "\" has no readable ID and amount; it is skipped");
        return std::nullopt;
    }
    return info;
}

std::string AnimalsManager::AnimalTroughToString(const std::string& troughKey, uint32_t id, int32_t amount) {
    return troughKey + "\t" + std::to_string(id) + "\t" + std::to_string(amount);
}

namespace {

// What a trough holds: 1 bird food, 2 hay, 3 pig slop, 0 anything else (or nothing known).
int FoodKind(uint32_t id) {
    const std::shared_ptr<engine::InvItem> item = id ? engine::InvRegistry::GetItem(id) : nullptr;
    if (!item) return 0;
    const std::string& name = item->name();
    if (name.find(BrindleMark::Constants::itemHay) != std::string::npos) return 2;
    if (name.find(BrindleMark::Constants::itemBirdFood) != std::string::npos) return 1;
    if (name.find(BrindleMark::Constants::itemPigSlop) != std::string::npos) return 3;
    return 0;
}

// Returns the same numbers as FoodKind, so that a species and its food share one index into the
// pools.
int FoodKindOf(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken:
            return 1;
        case AnimalType::Cow:
            return 2;
        case AnimalType::Pig:
            return 3;
    }
    return 0;
}

TimeInfo DaysBefore(const TimeInfo& now, int32_t days) {
    TimeInfo moment = now;
    moment.RewindDays(days);
    return moment;
}

}  // namespace

// Works out on the stored texts which animals ate while nobody watched. The troughs' food is first
// summed into one pool per kind; whole days are paid from the pools, then today's meal, and at the
// end the amount used is taken off the troughs again. Animals are served in list order, so when
// food runs short the later ones go without. With no stored animals it returns early and leaves
// the coop's update time as it was.
void AnimalsManager::WithoutPlayerAnimalsHaveEaten(BuildingCoop& coop, bool hourPassed, bool doorOpened) {
    const std::string key = KeyOf(coop);
    std::optional<std::vector<std::string>> animals, troughs;
    if (!GetItemsForScene(key, animals, troughs) || !animals || animals->empty()) return;
    struct Stored {
        std::optional<AnimalRecordData> record;
        std::string text;
    };
    std::vector<Stored> list;
    for (const std::string& text : *animals) list.push_back({AnimalRecordData::Parse(text), text});

    const TimeInfo now = Now();
    const int32_t minutes = hourPassed ? 0 : MinutesSinceLastVisit();
    // The coop's time has to be read before it is updated on the next line, or the difference
    // would be zero days.
    const int32_t days = SceneTimeManager::GetTimeDifferenceInDays(now, coop.TimeOfStateLastUpdate());
    coop.UpdateTimeOfStateLastUpdate();
    // The hours left beyond whole days: 1740 minutes and one day give 29 - 24 = 5. When hourPassed
    // is set the minutes are 0, so with no day gone this is 0.
    const int32_t hours = minutes / 60 - 24 * days;

    // A record that does not read stays as it was, in its place.
    std::vector<std::optional<AnimalTroughInfo>> troughInfos;
    // Index 0 stands for food no species eats; nothing is added to it or taken from it.
    int pools[4] = {0, 0, 0, 0};
    std::vector<int> kinds;
    const std::vector<std::string> troughTextsRead = troughs.value_or(std::vector<std::string>{});
    for (const std::string& text : troughTextsRead) {
        troughInfos.push_back(ParseAnimalTroughFromString(text));
        kinds.push_back(troughInfos.back() ? FoodKind(troughInfos.back()->id) : 0);
        if (kinds.back() != 0) pools[kinds.back()] += troughInfos.back()->amount;
    }
    const int startPools[4] = {pools[0], pools[1], pools[2], pools[3]};

    if (days > 0)
        for (Stored& animal : list) {
            if (!animal.record) continue;
            AnimalRecordData& record = *animal.record;
            if (!record.inBuilding && !doorOpened) continue;
            // The meal already marked belongs to the day that has just ended. It becomes
            // yesterday's meal without costing food, and the animal may eat again today.
            if (days == 1 && record.haveEaten) {
                record.timeLastMeal = DaysBefore(now, 1);
                record.haveEaten = false;
                animal.text = record.ToText();
                continue;
            }
            int& pool = pools[FoodKindOf(record.type)];
            if (FoodKindOf(record.type) == 0) continue;
            // The food lasts for fewer days than have passed: with 5 days and 3 portions the last
            // meal was 2 days ago and the pool is empty. With no food at all the old meal time
            // stays.
            if (pool < days) {
                if (pool <= 0) continue;
                record.timeLastMeal = DaysBefore(now, days - pool);
                animal.text = record.ToText();
                pool = 0;
            } else {
                record.timeLastMeal = DaysBefore(now, 1);
                animal.text = record.ToText();
                // Set after the text: the saved record keeps false, but no second meal follows.
                if (days == 1) record.haveEaten = true;
                pool -= days;
            }
        }

    const bool sleeping = Animal::IsTimeToSleep();
    for (Stored& animal : list) {
        if (!animal.record) continue;
        AnimalRecordData& record = *animal.record;
        if (!record.inBuilding || record.haveEaten) continue;
        // At sleeping time an animal that has not eaten eats for certain. Before that the chance
        // grows with the hours: a random value above 0.9 is needed at 0 hours, above 0.5 at 5
        // hours, and from 12 hours on the limit is below zero.
        const bool hungry = sleeping || ((hours > 0 || hourPassed) &&
                                         engine::Random::value() > 0.9f - 0.08f * static_cast<float>(hours));
        int& pool = pools[FoodKindOf(record.type)];
        if (!hungry || FoodKindOf(record.type) == 0 || pool <= 0) continue;
        --pool;
        record.haveEaten = true;
        record.timeLastMeal = now;
        animal.text = record.ToText();
    }

    // What each kind lost is spread over its troughs in list order: 5 portions eaten from troughs
    // holding 3 and 4 leave 0 and 2. Infos, kinds and texts share one index, which is why
    // unreadable troughs keep their slot.
    int eaten[4] = {0, startPools[1] - pools[1], startPools[2] - pools[2], startPools[3] - pools[3]};
    std::vector<std::string> troughTexts;
    for (size_t i = 0; i < troughInfos.size(); ++i) {
        if (!troughInfos[i]) {
            troughTexts.push_back(troughTextsRead[i]);
            continue;
        }
        AnimalTroughInfo& trough = *troughInfos[i];
        int& count = eaten[kinds[i]];
        if (kinds[i] != 0) {
            if (trough.amount < count) {
                count -= trough.amount;
                trough.amount = 0;
            } else {
                trough.amount -= count;
                count = 0;
            }
        }
        troughTexts.push_back(AnimalTroughToString(trough.troughName, trough.id, trough.amount));
    }
    std::vector<std::string> texts;
    for (Stored& animal : list) texts.push_back(std::move(animal.text));
    SaveDataForScene(key, TextsOrAbsent(std::move(texts)),
                     troughs ? std::optional(std::move(troughTexts)) : std::nullopt);
}

// Puts a coop's animals around it when the player is outdoors, catching up on what they did
// meanwhile. Live entries of this coop are destroyed first, so calling it again does not double
// them. An animal that stays outside keeps its stored text next to its live entry, and
// SaveAnimalsOutsideBuilding later merges the two.
void AnimalsManager::SpawnAnimalsOutsideBuilding(BuildingCoop& coop) {
    const std::string key = KeyOf(coop);
    for (AnimalEntry* entry : LiveEntriesOf(key)) entry->DestroyAnimal();
    std::optional<std::vector<std::string>> animals, troughs;
    GetItemsForScene(key, animals, troughs);
    if (!animals || animals->empty()) return;
    const int32_t minutes = MinutesSinceLastVisit();
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    const bool cameFromInterior = scenes && scenes->PreviousSceneName() == key;
    // Door traffic is made up only after a long enough absence, and not when the player has just
    // stepped out of this very coop, where the animals were in view.
    const bool away = minutes > MINUTES_WITHOUT_PLAYER_THRESHOLD_AFTER_WHICH_CHANGES_BEGIN && !cameFromInterior;
    const bool door = coop.OpenedDoor();
    const bool insideTime = Animal::IsTimeToGoInside();
    const TimeInfo now = Now();
    std::optional<TimeInfo> goInTime;
    bool changed = false;
    for (std::string& text : *animals) {
        auto record = AnimalRecordData::Parse(text);
        if (!record) continue;
        if (!record->inBuilding) {
            // The animal went in while the player was gone, so just its record changes and nothing
            // is spawned.
            if (away && insideTime && door) {
                record->inBuilding = true;
                text = record->ToText();
                changed = true;
            } else {
                const int32_t moved = record->timeInfoChangedScene ? SceneTimeManager::GetTimeDifferenceInMinutes(
                                                                         now, *record->timeInfoChangedScene)
                                                                   : 0;
                const bool random = (away || (moved > 7 && cameFromInterior)) && !Animal::IsTimeToSleep();
                InstantiateAnimalInternal(record->position, {}, TemplateOf(record->type), *record, &coop, random);
            }
        } else if (away && door && insideTime) {
            // The animal is inside now but was out during the day. The clock is wound back hour by
            // hour, no further than the absence reaches, to the latest hour in which animals may
            // be outside, and that becomes the time it came in. The result is shared by the
            // animals that follow. If no such hour is found, the record stays unchanged.
            if (!goInTime) {
                TimeInfo step = now;
                for (int32_t hour = 0; hour < minutes / 60; ++hour) {
                    step.RewindHours(1);
                    if (step.gameHour >= Animal::GO_INSIDE_TIME_END && step.gameHour < Animal::GO_INSIDE_TIME_START) {
                        goInTime = step;
                        break;
                    }
                }
            }
            if (goInTime) {
                record->timeWhenWasOutside = goInTime;
                record->timeInfoChangedScene = goInTime;
                text = record->ToText();
                changed = true;
            }
        } else if (away && door) {
            // The door is open and it is not yet time to go in, so the animal has come out. The
            // record is changed before spawning, because the live entry is a copy of it. With the
            // door closed or after a short absence an animal inside stays there.
            record->inBuilding = false;
            record->timeWhenWasOutside = now;
            record->timeInfoChangedScene = now;
            record->position = OutsideExit(coop, record->type);
            text = record->ToText();
            changed = true;
            InstantiateAnimalInternal(record->position, {}, TemplateOf(record->type), *record, &coop, true);
        }
    }
    if (changed) SaveDataForScene(key, animals, troughs);
}

void AnimalsManager::SaveAnimalsOutsideBuilding(const BuildingCoop& coop) {
    const std::string key = KeyOf(coop);
    std::optional<std::vector<std::string>> animals, troughs;
    GetItemsForScene(key, animals, troughs);
    std::vector<AnimalRecordData> list;
    // Texts that do not read as an animal stay in the list as they are.
    std::vector<std::string> unreadable;
    for (const std::string& text : animals.value_or(std::vector<std::string>{})) {
        if (auto record = AnimalRecordData::Parse(text))
            list.push_back(std::move(*record));
        else
            unreadable.push_back(text);
    }
    // One record per animal: a live record stands for its animal; of stored copies the first
    // stays. Whatever side of the door the copies are on, the animal never multiplies.
    std::vector<AnimalRecordData> live;
    for (AnimalEntry* entry : LiveEntriesOf(key)) {
        // The record's position is brought up to date first, as the copy taken next is what gets
        // written.
        entry->RefreshAnimalPosition();
        live.push_back(SaveEntry(*entry));
    }
    std::set<std::string> seen;
    for (const AnimalRecordData& record : live) seen.insert(record.guid);
    std::vector<std::string> texts;
    // The GUIDs of the live animals are already in the set, so their stored copies drop out:
    // stored A, B, B and live A become B and the live A. Records without a GUID cannot be compared
    // and are all kept.
    for (const AnimalRecordData& record : list)
        if (record.guid.empty() || seen.insert(record.guid).second) texts.push_back(record.ToText());
    for (const AnimalRecordData& record : live) texts.push_back(record.ToText());
    for (std::string& text : unreadable) texts.push_back(std::move(text));
    SaveDataForScene(key, TextsOrAbsent(std::move(texts)), troughs);
}

// Live animals tied to the coop count too, even if they are out in the field. A stored list counts
// only if its first text is not empty.
bool AnimalsManager::CheckHasAnimalsInsideTheBuildingCoop(const BuildingCoop& coop) const {
    const std::string key = KeyOf(coop);
    if (!LiveEntriesOf(key).empty()) return true;
    std::optional<std::vector<std::string>> animals, troughs;
    GetItemsForScene(key, animals, troughs);
    return animals && !animals->empty() && !animals->front().empty();
}

namespace {

bool InDungeon() {
    const BrindleMark::Dungeon::DungeonManager* dungeon = BrindleMark::Dungeon::DungeonManager::Instance();
    return dungeon && dungeon->IsInDungeon();
}

}  // namespace

void AnimalsManager::ISaveableStoreScene(const std::string& sceneName) {
    // Outdoors nothing is written here; those animals are saved coop by coop in
    // SaveAnimalsOutsideBuilding.
    if (InDungeon() || !PlayerInBuilding()) return;
    std::vector<std::string> texts;
    for (AnimalEntry* entry : GetAllAnimalEntries()) {
        entry->RefreshAnimalPosition();
        texts.push_back(SaveEntry(*entry).ToText());
    }
    // Texts that could not be read on restore are written back, so saving the scene does not drop
    // them.
    unreadable_.AppendTo(sceneName, texts);
    std::vector<std::string> troughTexts;
    for (AnimalTroughBuildableItem* trough : engine::FindObjectsOfType<AnimalTroughBuildableItem>()) {
        // A trough is saved as the first stack of its first collection. An empty one, or one
        // without an inventory, is written with ID 0 and amount 0.
        uint32_t id = 0;
        int32_t amount = 0;
        if (const engine::InvInventory* inventory = trough->troughInventory.get())
            if (const engine::InvItemCollection* food = inventory->GetItemCollection(size_t{0}))
                if (!food->Stacks().empty()) {
                    const auto& first = food->Stacks().front();
                    id = first->Item() ? first->Item()->ID() : 0;
                    amount = first->Amount();
                }
        troughTexts.push_back(AnimalTroughToString(trough->GetName(), id, amount));
    }
    SaveDataForScene(sceneName, TextsOrAbsent(std::move(texts)), TextsOrAbsent(std::move(troughTexts)));
}

// Rebuilds the animals and trough contents of a scene from its record. If there is no readable
// record it returns before destroying anything, so the animals already in the scene stay.
void AnimalsManager::ISaveableRestoreScene(const std::string& sceneName) {
    if (InDungeon()) return;
    unreadable_.BeginRestore(sceneName);
    std::optional<std::vector<std::string>> animals, troughs;
    if (!GetItemsForScene(sceneName, animals, troughs)) return;
    for (AnimalEntry* entry : GetAllAnimalEntries()) entry->DestroyAnimal();
    restoredAnimalEntries.clear();
    std::vector<AnimalEntry*> restored;
    if (animals)
        unreadable_.Restore(sceneName, *animals, [&](const std::string& text) {
            // Returning false marks the text as unreadable, so that it is kept for the next save.
            if (!AnimalRecordData::Parse(text)) return false;
            if (AnimalEntry* entry = InstantiateAnimalFromString(text)) {
                restored.push_back(entry);
                restoredAnimalEntries.emplace_back(entry);
            }
            return true;
        });
    // Runs after the whole list has been restored, because the ratio of males to females needs the
    // complete group.
    InitialiseAnimalStatsAndProducts(restored);
    for (const std::string& text : troughs.value_or(std::vector<std::string>{})) {
        const auto info = ParseAnimalTroughFromString(text);
        if (!info) continue;
        for (AnimalTroughBuildableItem* trough : engine::FindObjectsOfType<AnimalTroughBuildableItem>()) {
            // Troughs are matched by name, and the first with that name is the one filled, so
            // names have to differ within a scene.
            if (trough->GetName() != info->troughName) continue;
            engine::InvInventory* inventory = trough->troughInventory.get();
            engine::InvItemCollection* food = inventory ? inventory->GetItemCollection(size_t{0}) : nullptr;
            if (!food) break;
            // Emptied before the stored food goes in, or the amounts would add up. With ID 0 or
            // amount 0 the trough stays empty.
            food->RemoveAll();
            if (const auto item = info->id ? engine::InvRegistry::GetItem(info->id) : nullptr)
                if (info->amount > 0) food->AddItem(engine::InvItemInfo(item, info->amount));
            break;
        }
    }
    // The check needs the restored list, which has only now been filled.
    CheckIfAnimalsShouldGoInsideOfBuilding();
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalsManager)
