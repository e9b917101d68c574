/*
 * Sends the player through doors between a farm, a town and a house interior, and checks where
 * each door leads and which contacts are ignored. A contact with the player marks the door as
 * entered, raises its event and asks the scene controller for a switch. For a building, the
 * controller opens the interior template as a run-time scene named after the building's key and
 * points the inner door back outside. Some tests place the player on a door and let physics report
 * the contact, while others call the trigger methods directly to control their order. The fixture
 * begins each test on the farm, away from its doors.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneTeleport.h"
#include "core/scenes/SceneTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/Player.h"
#include "world/buildings/Building.h"

using namespace engine;
using scenetest::CountJournaled;
using scenetest::Journal;

namespace {

// A farm with a door to town and a placed house whose door leads into its interior; a town with
// a door back; the house's interior template with its door out.
constexpr const char* kFarm = R"({"objects": [
  {"name": "DoorToTown", "position": [39.5, 10.5, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]},
    {"type": "SceneTeleport", "sceneNameGoto": "Scene2_Town", "scenePositionGoto": [2, 12, 0]}]},
  {"name": "DoorToTownToo", "position": [30.5, 2.5, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true},
    {"type": "SceneTeleport", "sceneNameGoto": "Scene2_Town", "scenePositionGoto": [9, 9, 0]}]},
  {"name": "House", "position": [10.5, 10, 0], "components": [
    {"type": "Building", "buildableType": "PlayerHouseTier1", "position": [10, 9, 0], "buildingInterior": "HouseInside"}],
   "children": [{"name": "Door", "position": [0, -1, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.5]},
    {"type": "SceneTeleport", "sceneNameGoto": "BuildingRuntimeScene", "scenePositionGoto": [4, 2, 0]}]}]}
]})";
// This door covers x 0 to 1. A player arriving at (2.5, 12.5) with a collider 0.5 wide starts at x
// 2.25, so he does not touch it and is not sent straight back.
constexpr const char* kTown = R"({"objects": [
  {"name": "DoorToFarm", "position": [0.5, 12.5, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]},
    {"type": "SceneTeleport", "sceneNameGoto": "Scene1_Farm", "scenePositionGoto": [37, 10, 0]}]}
]})";
// The door's target here is the town at the origin, which differs from the farm outside the house,
// so a door that kept its template values would be noticed.
constexpr const char* kHouseInside = R"({"name": "HouseInside", "children": [
  {"name": "Rug"},
  {"name": "Door", "position": [4.5, 0.5, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 0.5]},
    {"type": "SceneTeleport", "sceneNameGoto": "Scene2_Town", "scenePositionGoto": [0, 0, 0]}]}]})";

class SceneTeleportTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Registered before StartGame, so that these are the scenes the game loads, with the doors
        // in them.
        Content::RegisterScene("Scene1_Farm", kFarm);
        Content::RegisterScene("Scene2_Town", kTown);
        Content::RegisterTemplate("HouseInside", kHouseInside);
        StartGame();
        // The player's body, as the character has it.
        Player::Instance()->gameObject().AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        // (20, 20) touches none of the farm's doors, so no switch starts before a test asks for
        // one.
        SwitchTo(SceneName::Scene1_Farm, {20, 20, 0});
    }

    // Puts the player on the spot at once, without the way between; the two ticks let physics
    // report the overlap and the door react.
    static void WalkTo(Vector3 position) {
        Player::Instance()->transform().SetPosition(position);
        Tick(2);
    }
    static Vector3 PlayerPosition() { return Player::Instance()->transform().position(); }
    // Returns null both when no object has that path and when the object has no teleport.
    static SceneTeleport* Door(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        return object ? object->GetComponent<SceneTeleport>() : nullptr;
    }
    // Also succeeds at once when no switch is running, so a caller must check separately that one
    // took place.
    static bool SwitchEnded() {
        return TickUntil([] { return !Scenes().IsInTransition(); });
    }
};

int playerEnteredCount = 0;
void CountPlayerEntered() {
    ++playerEnteredCount;
}

}  // namespace

TEST_F(SceneTeleportTest, WalkingThroughTheDoorsGoesToTownAndBackAtTheCentresOfTheTargetCells) {
    WalkTo({39.5f, 10.5f, 0});
    ASSERT_TRUE(Scenes().IsInTransition());
    ASSERT_TRUE(SwitchEnded());
    EXPECT_EQ(scenetest::ActiveScene(), "Scene2_Town");
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::Scene2_Town);
    // The door's data says (2, 12), the corner of the cell; half a cell is added on x and y.
    EXPECT_EQ(PlayerPosition(), Vector3(2.5f, 12.5f, 0));

    // The arrival spot is clear of the town's door, so nothing else happens until the player walks in.
    Tick(30);
    EXPECT_EQ(scenetest::ActiveScene(), "Scene2_Town");
    WalkTo({0.5f, 12.5f, 0});
    ASSERT_TRUE(SwitchEnded());
    EXPECT_EQ(scenetest::ActiveScene(), "Scene1_Farm");
    EXPECT_EQ(PlayerPosition(), Vector3(37.5f, 10.5f, 0));
}

TEST_F(SceneTeleportTest, OnlyThePlayerCountsAndADoorTouchedAgainOrDuringASwitchAsksForNoSecondSwitch) {
    SceneTeleport* door = Door("DoorToTown");
    SceneTeleport* other = Door("DoorToTownToo");
    ASSERT_TRUE(door && other);
    door->PlayerEntered.Subscribe(&CountPlayerEntered);
    other->PlayerEntered.Subscribe(&CountPlayerEntered);
    playerEnteredCount = 0;

    // A crate pushed into the door is no player.
    GameObject* crate = GameObject::Create("Crate");
    auto* crateBody = crate->AddComponent<BoxCollider2D>();
    // The argument is the other collider in the contact, as physics would pass it.
    door->OnTriggerEnter2D(*crateBody);
    EXPECT_FALSE(door->Entered());
    EXPECT_FALSE(Scenes().IsInTransition());

    Journal().clear();
    auto& body = *Player::Instance()->GetComponent<BoxCollider2D>();
    door->OnTriggerEnter2D(body);
    // The door is already marked as entered, so this second contact raises no event and the count
    // stays at 1.
    door->OnTriggerEnter2D(body);
    EXPECT_TRUE(door->Entered());
    EXPECT_EQ(playerEnteredCount, 1);
    // Another door while the switch runs still tells of the entry, but switches nothing.
    other->OnTriggerEnter2D(body);
    EXPECT_EQ(playerEnteredCount, 2);
    // Done before the switch is waited for, because the doors go away with the farm.
    door->PlayerEntered.Unsubscribe(&CountPlayerEntered);
    other->PlayerEntered.Unsubscribe(&CountPlayerEntered);
    ASSERT_TRUE(SwitchEnded());
    EXPECT_EQ(CountJournaled("BeforeSceneUnloadFadeOutEvent"), 1);
    // This is the first door's target; the second door's (9, 9) would have put the player at (9.5,
    // 9.5).
    EXPECT_EQ(PlayerPosition(), Vector3(2.5f, 12.5f, 0));
}

TEST_F(SceneTeleportTest, LeavingTheTriggerLetsTheDoorCountTheNextEntry) {
    SceneTeleport* door = Door("DoorToTownToo");
    ASSERT_TRUE(door);
    auto& body = *Player::Instance()->GetComponent<BoxCollider2D>();
    // Asked while a switch runs, so nothing moves; only the door's own state is looked at.
    Scenes().FadeAndLoadScene(SceneName::Scene1_Farm, {20, 20, 0});
    door->OnTriggerEnter2D(body);
    EXPECT_TRUE(door->Entered());
    door->OnTriggerExit2D(body);
    EXPECT_FALSE(door->Entered());
    // Lets the switch run out, so the test does not end in the middle of it.
    ASSERT_TRUE(SwitchEnded());
}

TEST_F(SceneTeleportTest, EnteringABuildingOpensItsInteriorAsARunTimeSceneAndItsDoorLeadsBackOutside) {
    auto* house = GameObject::Find("House")->GetComponent<Building>();
    ASSERT_NE(house, nullptr);
    const std::string key = house->GetName();
    // The key joins the scene, the buildable type and the building's own position field, (10, 9,
    // 0), not the object's transform at (10.5, 10, 0).
    EXPECT_EQ(key, "Scene1_Farm | PlayerHouseTier1 | 10 9 0");
    // Read now because the farm is unloaded when the value is needed. The house at (10.5, 10) and
    // the door's local (0, -1) give (10.5, 9).
    const Vector3 outsideDoor = GameObject::Find("House/Door")->transform().position();

    Journal().clear();
    WalkTo(outsideDoor);
    ASSERT_TRUE(SwitchEnded());
    EXPECT_EQ(scenetest::ActiveScene(), key);
    // Interiors share this one enum value; which building it is shows only in the scene's name and
    // the building type.
    EXPECT_EQ(Scenes().CurrentScene(), SceneName::BuildingRuntimeScene);
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), static_cast<int>(BuildableItemType::PlayerHouseTier1));
    EXPECT_TRUE(Scenes().LoadedRuntimeScene());
    EXPECT_EQ(Scenes().RuntimePrefab(), "HouseInside");
    EXPECT_EQ(PlayerPosition(), Vector3(4.5f, 2.5f, 0));
    // Every saveable stored the farm and restored the interior under the building's key.
    EXPECT_EQ(CountJournaled("store Scene1_Farm"), 1);
    EXPECT_EQ(CountJournaled("restore " + key), 1);
    EXPECT_EQ(CountJournaled("AfterSceneLoadEvent " + key), 1);
    // An instance of a template carries "(Clone)" after the template's name, so paths into the
    // interior must include it.
    EXPECT_NE(GameObject::Find("HouseInside(Clone)/Rug"), nullptr);

    // The interior's door was pointed at the outside door, whatever the template said.
    SceneTeleport* way = Door("HouseInside(Clone)/Door");
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(way->SceneNameGoto(), SceneName::Scene1_Farm);
    WalkTo(GameObject::Find("HouseInside(Clone)/Door")->transform().position());
    ASSERT_TRUE(SwitchEnded());
    EXPECT_EQ(scenetest::ActiveScene(), "Scene1_Farm");
    EXPECT_EQ(Scenes().CurrentlyPlayerInBuilding(), SceneControllerManager::kNotInBuilding);
    EXPECT_FALSE(Scenes().LoadedRuntimeScene());
    // The run-time scene does not outlive the visit; its state was stored under the same key on
    // the way out.
    EXPECT_FALSE(SceneManager::GetSceneByName(key).IsValid());
    // The outside door's spot, half a cell along its up direction, at the centre of that cell.
    EXPECT_EQ(PlayerPosition(), outsideDoor + Vector3(0.5f, 1.0f, 0));
    EXPECT_EQ(CountJournaled("store " + key), 1);
    EXPECT_EQ(Scenes().PreviousSceneName(), key);
}

TEST_F(SceneTeleportTest, ABuildingWithoutAnInteriorTemplateIsLoggedAndThePlayerStaysOutside) {
    auto* house = GameObject::Find("House")->GetComponent<Building>();
    // Changed after the farm has loaded, which still takes effect because the template is looked
    // up when the player enters.
    house->buildingInterior = "NoSuchInterior";
    LogCapture cap;
    WalkTo(GameObject::Find("House/Door")->transform().position());
    EXPECT_TRUE(cap.Contains("has no interior template"));
    // The lookup fails before a switch is requested, so there is no fade and no unload to undo.
    EXPECT_FALSE(Scenes().IsInTransition());
    EXPECT_EQ(scenetest::ActiveScene(), "Scene1_Farm");
}

TEST_F(SceneTeleportTest, ConfiguredFieldsAndSet) {
    GameObject* object = GameObject::Create("Door");
    auto* door = object->AddComponent<SceneTeleport>();
    // The third argument is a direction, and the target moves half a cell along it: (3, 4) with
    // (0, -1) becomes (3, 3.5). The way back out of a building follows the same rule.
    door->Set(SceneName::Scene2_Town, {3, 4, 0}, {0, -1, 0});
    EXPECT_EQ(door->SceneNameGoto(), SceneName::Scene2_Town);
    EXPECT_EQ(door->scenePositionGoto, Vector3(3, 3.5f, 0));

    LogCapture cap;
    Content::RegisterTemplate("BadDoor", R"({"name": "BadDoor", "components": [
      {"type": "SceneTeleport", "sceneNameGoto": "Scene9_Moon", "soundOnTeleport": "NoSuchSound"}]})");
    GameObject* bad = Instantiate("BadDoor");
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(cap.Contains("names no scene"));
    EXPECT_TRUE(cap.Contains("names no sound"));
    // Unknown names are logged but do not stop the object from being created; the scene stays at
    // Scene1_Farm and the sound at None.
    EXPECT_EQ(bad->GetComponent<SceneTeleport>()->SceneNameGoto(), SceneName::Scene1_Farm);
    EXPECT_EQ(bad->GetComponent<SceneTeleport>()->soundOnTeleport, SoundName::None);
}
