#pragma once

#include <string>

#include "core/events/Event.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "world/buildings/Building.h"

class SceneTeleport;

// A house for farm animals. While its animal door is open and it is daytime it lets the
// animals inside out one by one; every game hour the animals manager feeds its stored animals.
// Its save string is the door state ("True"/"False"), "|", the moment of the last update.
// Content fields: "sceneTeleportToInside" (path of the door into the interior), "openedDoor".
class BuildingCoop : public Building {
public:
    static constexpr float kSecondsBetweenAnimals = 3.0f;

    engine::Ref<SceneTeleport> sceneTeleportToInside;
    engine::RoutineHandle Cr_AnimalsGoOutside;
    // Raised with the new door state on every set, also when unchanged.
    Event<bool> DoorStateChanged;

    bool OpenedDoor() const { return openedDoor; }
    void SetOpenedDoor(bool opened);
    const ::TimeInfo& TimeOfStateLastUpdate() const { return timeOfStateLastUpdate; }
    void UpdateTimeOfStateLastUpdate();

    void AnimalsGoOutside();
    bool CheckAnimalsCanGoOutside() const;
    engine::Routine MakeAnimalsGoOutsideOneByOne();
    void WithoutPlayerAnimalsHaveEaten(int hoursPassed);
    void InstantiateAnimalsOutsideBuilding();
    bool IsGoingOutside() const { return Cr_AnimalsGoOutside.IsRunning(); }

    bool CanBeChopped() const override;
    std::string CantBeUsedByToolMessage() const override;
    void LoadData(const std::string& data) override;
    std::string GetDataToSaveString() const override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    void EventHandler_PlayerEntered();
    void EventHandler_AdvanceGameHour(const ::TimeInfo& timeInfo);
    void EventHandler_DoorStateChanged(bool opened);

private:
    void TryStartGoingOutside();
    bool HasAnimalsInside() const;

    bool openedDoor = false;
    ::TimeInfo timeOfStateLastUpdate;
    bool subscribed_ = false;
};
