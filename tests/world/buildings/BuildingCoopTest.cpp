/*
 * Runs a coop through its day: stored animals leave by an open door, go back into the list when
 * the farm is saved, and are made again when it loads. The fixture starts a game, places one coop
 * on the farm and holds the clock, so a test picks the hour itself and then ticks seconds. Animals
 * exist in two places, as text records under the coop's key and as live entries, and the tests
 * compare the two counts.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalsManager.h"
#include "world/buildings/BuildingCoop.h"
#include "world/buildings/BuildingsWorld.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

class BuildingCoopTest : public buildingstest::BuildingsWorld {
protected:
    BuildingCoop* coop = nullptr;
    // Taken from GetName; the animal records are filed under it, and the interior scene carries it
    // as its name.
    std::string key;

    // The order matters: the managers exist only after StartGame, and the coop must be placed
    // while the farm is the active scene.
    void SetUp() override {
        BuildingsWorld::SetUp();
        StartGame();
        SwitchTo(SceneName::Scene1_Farm);
        TimeManager::Instance()->StopTimeFromStoryScript();
        SetHour(6);
        coop = dynamic_cast<BuildingCoop*>(Place("Test Coop", 12, 12));
        ASSERT_NE(coop, nullptr);
        key = coop->GetName();
    }

    // Changes the manager's own time through the reference and raises no event; HourStrikes adds
    // the event.
    static void SetHour(int hour) {
        ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
        now.gameHour = hour;
        now.gameMinute = 0;
        now.gameSecond = 0;
    }
    static void HourStrikes(int hour) {
        SetHour(hour);
        EventHandler::CallAdvanceGameHourEvent(TimeManager::Instance()->TimeInfo());
    }
    static std::string Record(const std::string& guid, bool inside) {
        AnimalRecordData record;
        record.guid = guid;
        record.name = "Hen " + guid;
        record.inBuilding = inside;
        record.position = {12, 12, 0};
        return record.ToText();
    }
    void StoreAnimals(const std::vector<std::string>& texts) {
        AnimalsManager::Instance()->SaveDataForScene(key, texts, std::nullopt);
    }
    size_t StoredCount() const {
        std::optional<std::vector<std::string>> animals, troughs;
        AnimalsManager::Instance()->GetItemsForScene(key, animals, troughs);
        return animals ? animals->size() : 0;
    }
    size_t OutsideCount() const { return AnimalsManager::Instance()->GetAllAnimalEntries().size(); }
    // A frame is taken as 0.02 s, and adding 0.5 rounds to the nearest frame: 2.9 s is 145 frames,
    // 0.2 s is 10.
    static void Seconds(float s) { Tick(static_cast<int>(s / 0.02f + 0.5f)); }
};

int doorEvents = 0;
bool lastDoorState = false;
void NoteDoor(bool opened) {
    ++doorEvents;
    lastDoorState = opened;
}

}  // namespace

TEST_F(BuildingCoopTest, AnOpenDoorLetsTheAnimalsOutOneEveryThreeSecondsFromSevenOClock) {
    StoreAnimals({Record("a", true), Record("b", true), Record("c", true)});
    coop->SetOpenedDoor(true);
    HourStrikes(6);
    EXPECT_FALSE(coop->IsGoingOutside());
    Seconds(4);
    EXPECT_EQ(OutsideCount(), 0u);

    HourStrikes(7);
    EXPECT_TRUE(coop->IsGoingOutside());
    // 2.9 s falls just short of the first three-second wait, and the next 0.2 s crosses it. The
    // later checks then fall at 6.1 s and 9.1 s, each 0.1 s past a release.
    Seconds(2.9f);
    EXPECT_EQ(OutsideCount(), 0u);
    Seconds(0.2f);
    EXPECT_EQ(OutsideCount(), 1u);
    EXPECT_EQ(StoredCount(), 2u);
    Seconds(3);
    EXPECT_EQ(OutsideCount(), 2u);
    Seconds(3);
    EXPECT_EQ(OutsideCount(), 3u);
    // Nothing is left in the list once the last one is out.
    std::optional<std::vector<std::string>> animals, troughs;
    ASSERT_TRUE(AnimalsManager::Instance()->GetItemsForScene(key, animals, troughs));
    EXPECT_TRUE(!animals || animals->empty());
    Seconds(3.1f);
    EXPECT_FALSE(coop->IsGoingOutside());
    // The animal in front of the door stands at the centre of the cell below the house.
    const AnimalEntry* first = AnimalsManager::Instance()->GetAllAnimalEntries().front();
    // The coop is at cell (12, 12), the cell below is (12, 11), and its centre is (12.5, 11.5).
    EXPECT_EQ(first->transform().position(), Vector3(12.5f, 11.5f, 0));
    EXPECT_FALSE(first->record.inBuilding);
}

TEST_F(BuildingCoopTest, ClosingTheDoorStopsTheFlowAfterTheCurrentWaitAndOpeningResumesIt) {
    StoreAnimals({Record("a", true), Record("b", true), Record("c", true)});
    // No hour event is raised here, so opening the door must start the flow by itself.
    SetHour(9);
    coop->SetOpenedDoor(true);
    Seconds(3.1f);
    ASSERT_EQ(OutsideCount(), 1u);
    coop->SetOpenedDoor(false);
    // The door closes 0.1 s into the second wait; 3 s more runs past its end without a second
    // animal coming out.
    Seconds(3);
    EXPECT_EQ(OutsideCount(), 1u);
    EXPECT_FALSE(coop->IsGoingOutside());
    coop->SetOpenedDoor(true);
    Seconds(3.1f);
    EXPECT_EQ(OutsideCount(), 2u);
    // Evening: the animals stay where they are.
    HourStrikes(20);
    Seconds(3.1f);
    EXPECT_EQ(OutsideCount(), 2u);
}

TEST_F(BuildingCoopTest, TheSaveStringCarriesTheDoorAndTheLastUpdate) {
    ::TimeInfo stamp = TimeManager::Instance()->TimeInfo().Clone();
    stamp.gameDay = 3;
    stamp.gameHour = 15;
    struct Case {
        std::string text;
        bool openBefore;
        bool openAfter;
        int events;
        bool stampRead;
    };
    // The door word is read in lower or upper case and apart from the time: TRUE alone opens the
    // door and keeps the old time, while maybe leaves the door as it was but its time is still
    // taken.
    const std::vector<Case> cases = {
        {"False|" + stamp.ToString(), true, false, 1, true},
        {"true|" + stamp.ToString(), false, true, 1, true},
        {"TRUE", false, true, 1, false},
        {"maybe|" + stamp.ToString(), true, true, 0, true},
        {"", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        coop->SetOpenedDoor(c.openBefore);
        // Drops the time the previous case loaded. Otherwise before could equal stamp, and the
        // check could not tell a time that was read from one that was kept.
        coop->UpdateTimeOfStateLastUpdate();
        const ::TimeInfo before = coop->TimeOfStateLastUpdate();
        doorEvents = 0;
        coop->DoorStateChanged.Subscribe(&NoteDoor);
        coop->LoadData(c.text);
        coop->DoorStateChanged.Unsubscribe(&NoteDoor);
        EXPECT_EQ(coop->OpenedDoor(), c.openAfter);
        EXPECT_EQ(doorEvents, c.events);
        EXPECT_EQ(coop->TimeOfStateLastUpdate().ToString(), (c.stampRead ? stamp : before).ToString());
    }
    coop->SetOpenedDoor(true);
    EXPECT_EQ(coop->GetDataToSaveString(), "True|" + coop->TimeOfStateLastUpdate().ToString());
}

TEST_F(BuildingCoopTest, AnimalsOutsideGoBackIntoTheListWhenTheFarmIsStoredAndAreMadeAgainOnLoad) {
    StoreAnimals({Record("a", true)});
    SetHour(9);
    coop->SetOpenedDoor(true);
    Seconds(3.1f);
    ASSERT_EQ(OutsideCount(), 1u);
    // Answered from the live animal while the list is empty.
    EXPECT_FALSE(coop->CanBeChopped());
    EXPECT_EQ(coop->CantBeUsedByToolMessage(), "Animals live inside.");

    // Building the save text also writes the live animals into the stored list, which is empty at
    // this point.
    const std::string saved = coop->GetDataToSaveString();
    EXPECT_EQ(StoredCount(), 1u);
    // Merging twice keeps one record per animal.
    coop->GetDataToSaveString();
    EXPECT_EQ(StoredCount(), 1u);

    SwitchTo(SceneName::Scene2_Town);
    EXPECT_EQ(OutsideCount(), 0u);
    SwitchTo(SceneName::Scene1_Farm);
    EXPECT_EQ(OutsideCount(), 1u);
    EXPECT_FALSE(AnimalsManager::Instance()->GetAllAnimalEntries().front()->record.inBuilding);
}

TEST_F(BuildingCoopTest, EnteringTheCoopTellsTheAnimalsManagerWhichHouseItIs) {
    coop->SetOpenedDoor(true);
    WalkInto(*DoorOf(*coop));
    // BuildingRuntimeScene is the shared name for building interiors; the scene itself is named
    // after this coop's key.
    EXPECT_EQ(ActiveScene(), key);
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::BuildingRuntimeScene);
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), static_cast<int>(BuildableItemType::Coop));
    const auto& house = AnimalsManager::Instance()->currentAnimalHouseInfo;
    EXPECT_TRUE(house.doorOpened);
    EXPECT_EQ(house.position, Vector3Int(12, 12, 0));
    WalkInto(*InteriorDoor());
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), SceneControllerManager::kNotInBuilding);
}
