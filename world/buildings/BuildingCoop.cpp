#include "world/buildings/BuildingCoop.h"

#include <cctype>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneTeleport.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/time/TimeManager.h"

namespace {

std::optional<bool> ParseBool(const std::string& text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace

void BuildingCoop::Configure(const engine::ConfigNode& fields) {
    Building::Configure(fields);
    fields.Reference("sceneTeleportToInside", sceneTeleportToInside);
    openedDoor = fields.Bool("openedDoor", openedDoor);
}

void BuildingCoop::Awake() {
    if (sceneTeleportToInside)
        sceneTeleportToInside->PlayerEntered.Subscribe(this, &BuildingCoop::EventHandler_PlayerEntered);
    else
        engine::Log::Error(gameObject().name() + ": an animal house without a door into its interior");
    EventHandler::AdvanceGameHourEvent.Subscribe(this, &BuildingCoop::EventHandler_AdvanceGameHour);
    DoorStateChanged.Subscribe(this, &BuildingCoop::EventHandler_DoorStateChanged);
    subscribed_ = true;
    UpdateTimeOfStateLastUpdate();
}

void BuildingCoop::OnDestroy() {
    if (Cr_AnimalsGoOutside.IsRunning()) StopRoutine(Cr_AnimalsGoOutside);
    Cr_AnimalsGoOutside = {};
    if (subscribed_) {
        if (sceneTeleportToInside)
            sceneTeleportToInside->PlayerEntered.Unsubscribe(this, &BuildingCoop::EventHandler_PlayerEntered);
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &BuildingCoop::EventHandler_AdvanceGameHour);
        DoorStateChanged.Unsubscribe(this, &BuildingCoop::EventHandler_DoorStateChanged);
        subscribed_ = false;
    }
    Building::OnDestroy();
}

void BuildingCoop::SetOpenedDoor(bool opened) {
    openedDoor = opened;
    DoorStateChanged.Raise(opened);
}

void BuildingCoop::UpdateTimeOfStateLastUpdate() {
    if (const TimeManager* time = TimeManager::Instance()) timeOfStateLastUpdate = time->TimeInfo().Clone();
}

bool BuildingCoop::CheckAnimalsCanGoOutside() const {
    return openedDoor && !Animal::IsTimeToGoInside();
}

void BuildingCoop::TryStartGoingOutside() {
    if (Cr_AnimalsGoOutside.IsRunning() || !CheckAnimalsCanGoOutside() || !isActiveAndEnabled()) return;
    Cr_AnimalsGoOutside = StartRoutine(MakeAnimalsGoOutsideOneByOne());
}

void BuildingCoop::AnimalsGoOutside() {
    TryStartGoingOutside();
}

engine::Routine BuildingCoop::MakeAnimalsGoOutsideOneByOne() {
    co_await engine::WaitForSeconds(kSecondsBetweenAnimals);
    while (openedDoor && !Animal::IsTimeToGoInside()) {
        AnimalsManager* animals = AnimalsManager::Instance();
        if (!animals || !animals->SpawnOutsideOneAnimalFromInsideOfBuilding(*this)) break;
        co_await engine::WaitForSeconds(kSecondsBetweenAnimals);
    }
    Cr_AnimalsGoOutside = {};
}

void BuildingCoop::WithoutPlayerAnimalsHaveEaten(int hoursPassed) {
    if (AnimalsManager* animals = AnimalsManager::Instance())
        animals->WithoutPlayerAnimalsHaveEaten(*this, hoursPassed > 0, openedDoor);
}

void BuildingCoop::InstantiateAnimalsOutsideBuilding() {
    if (AnimalsManager* animals = AnimalsManager::Instance()) animals->SpawnAnimalsOutsideBuilding(*this);
}

void BuildingCoop::EventHandler_PlayerEntered() {
    AnimalsManager* animals = AnimalsManager::Instance();
    if (!animals) return;
    animals->currentAnimalHouseInfo.doorOpened = openedDoor;
    animals->currentAnimalHouseInfo.position = {position.x, position.y, 0};
}

void BuildingCoop::EventHandler_AdvanceGameHour(const ::TimeInfo& /*timeInfo*/) {
    TryStartGoingOutside();
    WithoutPlayerAnimalsHaveEaten(1);
}

void BuildingCoop::EventHandler_DoorStateChanged(bool /*opened*/) {
    TryStartGoingOutside();
}

bool BuildingCoop::HasAnimalsInside() const {
    const AnimalsManager* animals = AnimalsManager::Instance();
    return animals && animals->CheckHasAnimalsInsideTheBuildingCoop(*this);
}

bool BuildingCoop::CanBeChopped() const {
    return Building::CanBeChopped() && !HasAnimalsInside();
}

std::string BuildingCoop::CantBeUsedByToolMessage() const {
    if (HasAnimalsInside())
        return BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::cantChopBuildingCoopAnimals);
    return Building::CantBeUsedByToolMessage();
}

std::string BuildingCoop::GetDataToSaveString() const {
    if (AnimalsManager* animals = AnimalsManager::Instance()) animals->SaveAnimalsOutsideBuilding(*this);
    return std::string(openedDoor ? "True" : "False") + "|" + timeOfStateLastUpdate.ToString();
}

void BuildingCoop::LoadData(const std::string& data) {
    const size_t bar = data.find('|');
    const std::string first = data.substr(0, bar);
    if (const auto opened = ParseBool(first))
        SetOpenedDoor(*opened);
    else
        engine::Log::Warning(gameObject().name() + ": the saved door state \"" + first +
                             "\" is not a boolean; the door stays as it was");
    if (bar != std::string::npos) {
        const size_t end = data.find('|', bar + 1);
        const std::string second = data.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        if (const auto time = ::TimeInfo::TryParse(second))
            timeOfStateLastUpdate = *time;
        else
            engine::Log::Warning(gameObject().name() +
                                 ": the saved moment of the last update is not readable; the house keeps its own");
    }
    WithoutPlayerAnimalsHaveEaten(0);
    InstantiateAnimalsOutsideBuilding();
}

HOLLOWMERE_REGISTER_COMPONENT(BuildingCoop)
