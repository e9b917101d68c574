#include "villagers/animals/AnimalsManager.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/constants/Constants.h"
#include "core/constants/Tags.h"
#include "core/save/GameSave.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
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

void AnimalsManager::Configure(const engine::ConfigNode& fields) {
    if (fields.Has("houseInfo")) {
        const engine::ConfigNode house = fields.Child("houseInfo");
        houseInfo.exitFromInsideOfBuildingTile =
            house.Vec2Int("exitFromInsideOfBuildingTile", houseInfo.exitFromInsideOfBuildingTile);
        houseInfo.exitFromOutsideOfBuildingTile =
            house.Vec2Int("exitFromOutsideOfBuildingTile", houseInfo.exitFromOutsideOfBuildingTile);
    }
}

void AnimalsManager::OnNoUniqueID() {
    iSaveableUniqueID = "AnimalsManager";
}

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

std::vector<AnimalEntry*> AnimalsManager::LiveEntriesOf(const std::string& coopKey) const {
    std::vector<AnimalEntry*> entries;
    for (AnimalEntry* entry : GetAllAnimalEntries())
        if (!entry->buildingKey.empty() && entry->buildingKey == coopKey) entries.push_back(entry);
    return entries;
}

engine::Vector3 AnimalsManager::OutsideExit(const BuildingCoop& coop) const {
    return {static_cast<float>(coop.position.x + houseInfo.exitFromOutsideOfBuildingTile.x) + 0.5f,
            static_cast<float>(coop.position.y + houseInfo.exitFromOutsideOfBuildingTile.y) + 0.5f,
            static_cast<float>(coop.position.z)};
}

AnimalEntry* AnimalsManager::InstantiateAnimalFromRecord(const AnimalRecordData& record, BuildingCoop* coop) {
    engine::GameObject* object = engine::GameObject::Create("AnimalEntry " + record.guid);
    if (engine::GameObject* parent =
            engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::AnimalsParentTransform)))
        object->SetParent(parent, false);
    auto* entry = object->AddComponent<AnimalEntry>();
    entry->record = record;
    entry->record.timeInfoChangedScene = Now();
    if (coop) {
        entry->building = coop;
        entry->buildingKey = KeyOf(*coop);
    }
    object->transform().SetPosition(record.position);
    return entry;
}

bool AnimalsManager::SpawnOutsideOneAnimalFromInsideOfBuilding(BuildingCoop& coop) {
    const std::string key = KeyOf(coop);
    std::optional<std::vector<std::string>> animals, troughs;
    if (!GetItemsForScene(key, animals, troughs) || !animals || animals->empty()) return false;
    for (size_t i = 0; i < animals->size(); ++i) {
        auto record = AnimalRecordData::Parse((*animals)[i]);
        if (!record || !record->inBuilding) continue;
        record->inBuilding = false;
        record->position = OutsideExit(coop);
        AnimalEntry* entry = InstantiateAnimalFromRecord(*record, &coop);
        const TimeInfo now = Now();
        entry->record.timeInfoChangedScene = now;
        entry->record.timeWhenWasOutside = now;
        animals->erase(animals->begin() + static_cast<std::ptrdiff_t>(i));
        SaveDataForScene(key, TextsOrAbsent(std::move(*animals)), troughs);
        return true;
    }
    return false;
}

AnimalsManager::AnimalTroughInfo AnimalsManager::ParseAnimalTroughFromString(const std::string& text) {
    AnimalTroughInfo info;
    const size_t first = text.find('\t');
    info.troughName = text.substr(0, first);
    if (first == std::string::npos) return info;
    const size_t second = text.find('\t', first + 1);
    const std::string id = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    std::from_chars(id.data(), id.data() + id.size(), info.id);
    if (second != std::string::npos) {
        const std::string amount = text.substr(second + 1);
        std::from_chars(amount.data(), amount.data() + amount.size(), info.amount);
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
    const int32_t days = SceneTimeManager::GetTimeDifferenceInDays(now, coop.TimeOfStateLastUpdate());
    coop.UpdateTimeOfStateLastUpdate();
    const int32_t hours = minutes / 60 - 24 * days;

    std::vector<AnimalTroughInfo> troughInfos;
    int pools[4] = {0, 0, 0, 0};
    std::vector<int> kinds;
    for (const std::string& text : troughs.value_or(std::vector<std::string>{})) {
        troughInfos.push_back(ParseAnimalTroughFromString(text));
        kinds.push_back(FoodKind(troughInfos.back().id));
        if (kinds.back() != 0) pools[kinds.back()] += troughInfos.back().amount;
    }
    const int startPools[4] = {pools[0], pools[1], pools[2], pools[3]};

    if (days > 0)
        for (Stored& animal : list) {
            if (!animal.record) continue;
            AnimalRecordData& record = *animal.record;
            if (!record.inBuilding && !doorOpened) continue;
            if (days == 1 && record.haveEaten) {
                record.timeLastMeal = DaysBefore(now, 1);
                record.haveEaten = false;
                animal.text = record.ToText();
                continue;
            }
            int& pool = pools[FoodKindOf(record.type)];
            if (FoodKindOf(record.type) == 0) continue;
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
        const bool hungry = sleeping || ((hours > 0 || hourPassed) &&
                                         engine::Random::value() > 0.9f - 0.08f * static_cast<float>(hours));
        int& pool = pools[FoodKindOf(record.type)];
        if (!hungry || FoodKindOf(record.type) == 0 || pool <= 0) continue;
        --pool;
        record.haveEaten = true;
        record.timeLastMeal = now;
        animal.text = record.ToText();
    }

    int eaten[4] = {0, startPools[1] - pools[1], startPools[2] - pools[2], startPools[3] - pools[3]};
    std::vector<std::string> troughTexts;
    for (size_t i = 0; i < troughInfos.size(); ++i) {
        AnimalTroughInfo& trough = troughInfos[i];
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

void AnimalsManager::SpawnAnimalsOutsideBuilding(BuildingCoop& coop) {
    const std::string key = KeyOf(coop);
    for (AnimalEntry* entry : LiveEntriesOf(key)) engine::DestroyImmediate(&entry->gameObject());
    std::optional<std::vector<std::string>> animals, troughs;
    GetItemsForScene(key, animals, troughs);
    if (!animals || animals->empty()) return;
    const int32_t minutes = MinutesSinceLastVisit();
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    const bool cameFromInterior = scenes && scenes->PreviousSceneName() == key;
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
            if (away && insideTime && door) {
                record->inBuilding = true;
                text = record->ToText();
                changed = true;
            } else {
                InstantiateAnimalFromRecord(*record, &coop);
            }
        } else if (away && door && insideTime) {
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
            record->inBuilding = false;
            record->timeWhenWasOutside = now;
            record->timeInfoChangedScene = now;
            record->position = OutsideExit(coop);
            text = record->ToText();
            changed = true;
            InstantiateAnimalFromRecord(*record, &coop);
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
    for (AnimalEntry* entry : LiveEntriesOf(key)) {
        AnimalRecordData record = entry->record;
        record.position = entry->transform().position();
        list.push_back(std::move(record));
    }
    // A live animal's stored copy goes: the one on the other side of the door from the player.
    const bool dropInside = PlayerInBuilding();
    std::map<std::string, int> seen;
    for (const AnimalRecordData& record : list) ++seen[record.guid];
    std::vector<std::string> texts;
    for (const AnimalRecordData& record : list) {
        int& count = seen[record.guid];
        if (count > 1 && record.inBuilding == dropInside) {
            count = 1;
            continue;
        }
        texts.push_back(record.ToText());
    }
    for (std::string& text : unreadable) texts.push_back(std::move(text));
    SaveDataForScene(key, TextsOrAbsent(std::move(texts)), troughs);
}

bool AnimalsManager::CheckHasAnimalsInsideTheBuildingCoop(const BuildingCoop& coop) const {
    const std::string key = KeyOf(coop);
    if (!LiveEntriesOf(key).empty()) return true;
    std::optional<std::vector<std::string>> animals, troughs;
    GetItemsForScene(key, animals, troughs);
    return animals && !animals->empty() && !animals->front().empty();
}

void AnimalsManager::ISaveableStoreScene(const std::string& sceneName) {
    if (!PlayerInBuilding()) return;
    std::vector<std::string> texts;
    for (AnimalEntry* entry : GetAllAnimalEntries()) {
        AnimalRecordData record = entry->record;
        record.position = entry->transform().position();
        texts.push_back(record.ToText());
    }
    unreadable_.AppendTo(sceneName, texts);
    SaveDataForScene(sceneName, TextsOrAbsent(std::move(texts)), std::nullopt);
}

void AnimalsManager::ISaveableRestoreScene(const std::string& sceneName) {
    unreadable_.BeginRestore(sceneName);
    std::optional<std::vector<std::string>> animals, troughs;
    if (!GetItemsForScene(sceneName, animals, troughs)) return;
    for (AnimalEntry* entry : GetAllAnimalEntries()) engine::DestroyImmediate(&entry->gameObject());
    if (!animals) return;
    unreadable_.Restore(sceneName, *animals, [this](const std::string& text) {
        const auto record = AnimalRecordData::Parse(text);
        if (record) InstantiateAnimalFromRecord(*record, nullptr);
        return record.has_value();
    });
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalsManager)
