/*
 * Puts a spawned cow body into a small scene that a test can steer by hour, by side of the door
 * and by frame count. SetUp builds the clock and the scene manager and fills the shared species
 * data; Body() then makes a record, spawns its body and runs one frame. Spawn reads the species
 * data and the player's side, so whatever a test changes there for the first state has to be
 * changed before Body(). The entry member points to the record made last, so an earlier one is
 * lost to a test that calls Body() twice.
 */
#pragma once

#include <memory>
#include <string>

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Grid.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalInfo.h"
#include "world/buildables/BuildableItemType.h"
#include "world/time/TimeManager.h"

namespace animalbodytest {

// The farm tool scene's 10 x 10 grid with a stopped clock and a cow kind whose body carries every
// state, the kickback and a hit collider. The player stands in the coop unless a test says
// otherwise; the cow has 6 hit points and drops 2 fibres and 1 stone on death.
class AnimalBodyTest : public farmtooltest::FarmToolTest {
protected:
    static constexpr const char* kBody = R"({"name": "T_Cow", "tag": "Animal", "layer": 8, "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.8, 0.6]},
        {"type": "Animator"}, {"type": "Animal"}, {"type": "AnimalIdleState"}, {"type": "AnimalWalkState"},
        {"type": "AnimalEatState"}, {"type": "AnimalSleepState", "sleepParticles": "Zzz"}, {"type": "AnimalDeathState"},
        {"type": "AnimalForceGoInDirectionState"}, {"type": "AnimalKickback"}],
      "children": [{"name": "Zzz", "active": false},
        {"name": "Hit", "layer": 17, "components": [{"type": "BoxCollider2D", "size": [0.8, 0.6]},
                                                   {"type": "AnimalHitable"}]}]})";

    // The base content comes first, then the template that the species data names in SetUp.
    void RegisterContent() override {
        FarmToolTest::RegisterContent();
        engine::Content::RegisterTemplate("T_Cow", kBody);
    }

    void SetUp() override {
        FarmToolTest::SetUp();
        gridManager->SetGrid(Find("Ground")->GetComponent<engine::Grid>());
        time = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // With the clock stopped, the hour stays what SetClock wrote last, however many frames a
        // test runs.
        time->StopTimeFromStoryScript();
        // SetClock writes through the time pointer, so it has to follow the line that fills it.
        SetClock(10, 0);
        scenes = engine::GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
        scenes->SetCurrentlyPlayerInBuilding(static_cast<int>(BuildableItemType::Coop));
        info->type = AnimalType::Cow;
        // One template serves calf, bull and cow, so a test may change sex or age and still get
        // the same components.
        info->babyPrefab = info->adultMale = info->adultFemale = "T_Cow";
        info->maxHealth = 6;
        info->health = 6;
        info->minSpeed = 0.5f;
        info->maxSpeed = 1.0f;
        info->houseInfo.exitFromInsideOfBuildingTile = {4, 1};
        info->houseInfo.exitFromOutsideOfBuildingTile = {1, -1};
        // Equal bounds make the drops exact: two events on death, three units in all.
        info->onDeathItems = {{2, 2, "Fiber"}, {1, 1, "Stone"}};
        info->foodDefinition = "Fiber";
    }

    void SetClock(int hour, int minute) {
        time->TimeInfo().gameHour = hour;
        time->TimeInfo().gameMinute = minute;
    }

    // A record and its body at the cell's centre, started; inside the coop unless told.
    Animal* Body(engine::Vector3Int cell, bool inBuilding = true) {
        // The player is put on the record's side of the door, because Spawn makes no body on the
        // other side.
        scenes->SetCurrentlyPlayerInBuilding(inBuilding ? static_cast<int>(BuildableItemType::Coop)
                                                        : SceneControllerManager::kNotInBuilding);
        entry = engine::GameObject::Create("CowEntry")->AddComponent<AnimalEntry>();
        entry->animalInfo = info;
        // The counter goes up before use, so the guids run cow-1, cow-2 and so on within a test.
        entry->record.guid = "cow-" + std::to_string(++made);
        entry->record.name = "Daisy";
        entry->record.type = AnimalType::Cow;
        entry->record.sex = Sex::Female;
        entry->record.inBuilding = inBuilding;
        entry->record.position = Animal::GetWorldPosition(cell);
        entry->Spawn(false);
        // One frame lets the new components start, so the first state is already chosen when the
        // caller gets the body.
        Tick();
        return entry->animal.get();
    }

    std::shared_ptr<AnimalInfo> info = std::make_shared<AnimalInfo>();
    TimeManager* time = nullptr;
    SceneControllerManager* scenes = nullptr;
    AnimalEntry* entry = nullptr;
    int made = 0;
};

}  // namespace animalbodytest
