/*
 * Drives the animals manager through one coop whose animals and troughs are stored as lists of
 * text records under the coop's name. A typical test lays lists down with SaveDataForScene, calls
 * the manager, then reads the lists back and compares them with the live entries the manager holds
 * for animals outdoors. The away tests add a stopped clock, moved by hand, so that meals, door
 * traffic and moods follow from a known time of departure. Order matters throughout: the coop's
 * state is loaded before the lists are laid down, because loading it already feeds stored animals.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/animals/AnimalRecordData.h"
#include "villagers/animals/AnimalsManager.h"
#include "villagers/animals/AnimalsTestKinds.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/buildings/BuildingCoop.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

// A farm scene with one manager and one coop, whose item registry holds just the test hen. Tests
// about feeding swap that registry for one with fodder.
class AnimalsManagerTest : public testsupport::EngineTest {
protected:
    AnimalsManager* manager = nullptr;
    BuildingCoop* coop = nullptr;
    std::string key;

    void SetUp() override {
        EngineTest::SetUp();
        // AwayFrom passes this same scene name to the visit bookkeeping, so the two must stay
        // equal.
        SceneManager::SetActiveScene(SceneManager::CreateScene("Scene1_Farm"));
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(std::string(R"({"categories": [)") +
                                                         testsupport::kAnimalCategory + R"(], "items": [)" +
                                                         testsupport::kHenItem + "]}"));
        testsupport::RegisterTestHen();
        manager = GameObject::Create("AnimalsManager")->AddComponent<AnimalsManager>();
        LogCapture quiet;  // a house made by hand has no door
        coop = GameObject::Create("Coop")->AddComponent<BuildingCoop>();
        coop->type = BuildableItemType::Coop;
        // Later expectations hang on this cell: an animal let out stands at (5.5, 5.5, 0), half a
        // cell right of this position and half a cell below it.
        coop->position = Vector3IntSerializable(5, 6, 0);
        // Read once type and position are set, so that the key is the name the finished coop
        // answers to when the manager looks up its lists.
        key = coop->GetName();
    }

    // Fields not set here keep their defaults, so two calls with the same arguments give equal
    // strings and a test can compare a stored record as a whole.
    static std::string Text(const std::string& guid, bool inside, float x = 1) {
        AnimalRecordData record;
        record.guid = guid;
        record.inBuilding = inside;
        record.position = {x, 2, 0};
        return record.ToText();
    }
    // A house without an animal list and one with an empty list look the same here. Tests that
    // care about the difference, or about the troughs, call GetItemsForScene themselves.
    std::vector<std::string> Stored() const {
        std::optional<std::vector<std::string>> animals, troughs;
        manager->GetItemsForScene(key, animals, troughs);
        return animals.value_or(std::vector<std::string>{});
    }
};

}  // namespace

// Pins the stored format itself, since saves are read back by position in the text. Bars part the
// fields and tabs part the pieces of a time, which is why a whole time fits into one field; a
// field without a value is written as null.
TEST(AnimalRecordDataTest, TheRecordTextHoldsThirteenFieldsAndReadsBackTheSame) {
    AnimalRecordData record;
    record.guid = "9f1c";
    // Positions are written with two decimals, so 12 becomes 12.00. These three values survive
    // that rounding exactly, which the round trip below depends on.
    record.position = {12, 3.5f, -1.25f};
    record.type = AnimalType::Cow;
    record.sex = Sex::Female;
    record.birthDate = TimeInfo{};
    record.inBuilding = true;
    record.haveEaten = true;
    record.name = "Burenka";
    record.mood = 7;
    // The meal's year 1, day 12 and hour 18 come out after the season and weekday as 1, 12 and 18,
    // followed by zeros for the parts left alone.
    TimeInfo meal;
    meal.gameYear = 1;
    meal.gameDay = 12;
    meal.gameHour = 18;
    meal.gameDayOfWeek = "Tue";
    record.timeLastMeal = meal;

    const std::string text = record.ToText();
    EXPECT_EQ(text,
              "9f1c|(12.00, 3.50, -1.25)|Cow|Female|Spring\t\t0\t0\t0\t0\t0|True|null|null|True|Burenka|7|null|"
              "Spring\tTue\t1\t12\t18\t0\t0");
    const auto back = AnimalRecordData::Parse(text);
    ASSERT_TRUE(back.has_value());
    // Comparing the rewritten text covers all thirteen fields at once. The checks after it make
    // sure that null comes back as no value, while a default birth date comes back as a real one.
    EXPECT_EQ(back->ToText(), text);
    EXPECT_FALSE(back->timeInfoChangedScene.has_value());
    ASSERT_TRUE(back->birthDate.has_value());
    EXPECT_EQ(back->birthDate->ToString(), TimeInfo{}.ToString());
}

// Thirteen fields are present, so the record is accepted and each bad field falls back alone:
// Dragon to Chicken, Robot to Male, x to a mood of 0. Spaces inside the position are tolerated,
// and a lower case true counts while yes does not.
TEST(AnimalRecordDataTest, UnreadableFieldsKeepTheirDefaultsAndShortTextsAreRefused) {
    const auto odd = AnimalRecordData::Parse("g|( 1.5 , 2 ,3 )|Dragon|Robot|null|yes|null|null|true|N|x|null|null");
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->position, Vector3(1.5f, 2, 3));
    EXPECT_EQ(odd->type, AnimalType::Chicken);
    EXPECT_EQ(odd->sex, Sex::Male);
    EXPECT_FALSE(odd->inBuilding);
    EXPECT_TRUE(odd->haveEaten);
    EXPECT_EQ(odd->mood, 0);

    // With 3 fields there is no telling which are absent, so the whole text is refused and the log
    // names the expected count.
    LogCapture cap;
    EXPECT_FALSE(AnimalRecordData::Parse("g|(1, 2, 3)|Cow").has_value());
    EXPECT_TRUE(cap.Contains("instead of 13"));
}

TEST(AnimalTest, AnimalsBelongInsideBeforeSevenAndFromEight) {
    // Hours 7 to 19 are outdoor time; 6 is the last hour indoors in the morning and 20 the first
    // in the evening.
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(Animal::IsTimeToGoInside(hour), hour < 7 || hour >= 20) << hour;
    AnimalInfo info;
    info.interactionSoundMale = SoundName::DoorOpen;
    info.interactionSoundFemale = SoundName::ChopObject;
    EXPECT_EQ(info.GetInteractionSound(Sex::Male), SoundName::DoorOpen);
    // The cast makes a value outside the named ones, as a damaged number could. Whatever is not
    // Male must get the female sound.
    for (const Sex sex : {Sex::Female, Sex::Any, static_cast<Sex>(7)})
        EXPECT_EQ(info.GetInteractionSound(sex), SoundName::ChopObject);
}

TEST_F(AnimalsManagerTest, TheGoingOutCallTakesTheFirstAnimalInsideAndKeepsTheOrderOfTheRest) {
    // No list has been saved for the coop yet, so both calls must answer false rather than fail on
    // the absent record.
    EXPECT_FALSE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    EXPECT_FALSE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));

    // The outdoor animal stands first on purpose: the search has to pass over it and take b, the
    // first one marked as inside.
    manager->SaveDataForScene(key, std::vector<std::string>{Text("out", false), Text("b", true), Text("c", true)},
                              std::nullopt);
    EXPECT_TRUE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    // The record of b moves from the list to a live entry, so three records become two and the
    // animal is not held twice. The others keep their text and order.
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], Text("out", false));
    EXPECT_EQ(stored[1], Text("c", true));
    const auto live = manager->GetAllAnimalEntries();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->record.guid, "b");
    EXPECT_EQ(live[0]->transform().position(), Vector3(5.5f, 5.5f, 0));
    ASSERT_TRUE(live[0]->record.timeWhenWasOutside.has_value());
}

TEST_F(AnimalsManagerTest, SavingTheAnimalsOutsideKeepsOneRecordPerAnimal) {
    // A trough record is saved next to the animal to show that rewriting the animal list carries
    // the other list along.
    manager->SaveDataForScene(key, std::vector<std::string>{Text("a", true)}, std::vector<std::string>{"trough\t7\t3"});
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    EXPECT_TRUE(Stored().empty());
    // Answered from the live animal.
    EXPECT_TRUE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));

    AnimalEntry* live = manager->GetAllAnimalEntries().at(0);
    ASSERT_TRUE(live->animalGO);
    // The body is moved but the record is not, so the save has to take the position from the body.
    // Saving drops the half cell: (8.5, 9.5) is stored as (8, 9).
    live->animalGO->transform().SetPosition({8.5f, 9.5f, 0});
    // Saved twice in a row: the second pass must replace the record written by the first, or the
    // list would hold the animal two times.
    manager->SaveAnimalsOutsideBuilding(*coop);
    manager->SaveAnimalsOutsideBuilding(*coop);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    const auto record = AnimalRecordData::Parse(stored[0]);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->guid, "a");
    EXPECT_FALSE(record->inBuilding);
    EXPECT_EQ(record->position, Vector3(8, 9, 0));
    // The trough records ride along untouched.
    std::optional<std::vector<std::string>> animals, troughs;
    manager->GetItemsForScene(key, animals, troughs);
    ASSERT_TRUE(troughs.has_value());
    EXPECT_EQ(*troughs, std::vector<std::string>{"trough\t7\t3"});
}

TEST_F(AnimalsManagerTest, AnAnimalTextThatDoesNotReadStaysInTheHousesList) {
    // Three fields instead of thirteen, which Parse refuses. The text must still outlive each
    // rewrite of the list, or one unreadable record would cost the player an animal for good.
    const std::string damaged = "g|(1, 2, 3)|Cow";
    manager->SaveDataForScene(key, std::vector<std::string>{damaged, Text("a", true)}, std::nullopt);
    LogCapture quiet;  // the damaged text is logged on every read
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    // The readable animal has left the list to live outdoors, and the text that could not be
    // parsed is all that remains.
    EXPECT_EQ(Stored(), std::vector<std::string>{damaged});
    manager->SaveAnimalsOutsideBuilding(*coop);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 2u) << "the live animal, then the text as it was";
    EXPECT_EQ(AnimalRecordData::Parse(stored[0])->guid, "a");
    EXPECT_EQ(stored[1], damaged);
}

TEST_F(AnimalsManagerTest, ADamagedRecordIsLoggedAndReadAsNone) {
    SceneSave scene;
    // Here the stored value as a whole is broken, not one animal in it, so the text is planted
    // straight into the scene's strings instead of going through SaveDataForScene.
    scene.Strings().Set(std::string(AnimalsManager::SAVE_DATA_KEY), "{not json");
    manager->GetGameObjectSave()->sceneData.Set(key, std::move(scene));
    LogCapture cap;
    std::optional<std::vector<std::string>> animals, troughs;
    // The read reports failure instead of throwing, and a caller such as the spawn below then
    // treats the house as empty.
    EXPECT_FALSE(manager->GetItemsForScene(key, animals, troughs));
    EXPECT_TRUE(cap.Contains("not readable"));
    EXPECT_FALSE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
}

TEST_F(AnimalsManagerTest, FeedingWhileAwayEatsFromTheTroughsOfTheSpeciesInOrder) {
    // Both items get fixed ids so that the trough texts expected below can be spelled out: 501 is
    // what the cow eats, 502 what the hen eats.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Fodder"}], "items": [
      {"id": 501, "name": "Hay", "category": "Fodder"}, {"id": 502, "name": "Bird food", "category": "Fodder"}]})"));
    // The clock is stopped because the test compares whole time texts with now, down to the
    // second.
    GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
    ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
    now.gameHour = 12;
    // The house was last brought up to date three days ago.
    ::TimeInfo before = now;
    before.RewindDays(3);
    // The coop's state text is the door flag, a bar, then the time it was last brought up to date.
    // False keeps the door closed, which decides the fate of the roaming cow. This comes before
    // the lists are saved, as loading would otherwise feed the animals early.
    coop->LoadData("False|" + before.ToString());

    const uint32_t hay = InvRegistry::GetItemDefinition(std::string_view("Hay"))->DefaultItem()->ID();
    const uint32_t seed = InvRegistry::GetItemDefinition(std::string_view("Bird food"))->DefaultItem()->ID();
    AnimalRecordData cow;
    cow.guid = "cow";
    cow.type = AnimalType::Cow;
    cow.inBuilding = true;
    cow.haveEaten = true;
    // Copying the cow keeps the eaten and inside flags equal, so the hen differs in name and
    // species alone. The same goes for the roaming cow, apart from its place.
    AnimalRecordData hen = cow;
    hen.guid = "hen";
    hen.type = AnimalType::Chicken;
    AnimalRecordData roaming = cow;
    roaming.guid = "roaming";
    roaming.inBuilding = false;
    // The first hay trough holds more than the cow needs, so the second shows that eating stops
    // there. The bird food is short, with 1 portion for 3 days.
    manager->SaveDataForScene(key, std::vector<std::string>{cow.ToText(), hen.ToText(), roaming.ToText()},
                              std::vector<std::string>{AnimalsManager::AnimalTroughToString("t1", hay, 5),
                                                       AnimalsManager::AnimalTroughToString("t2", hay, 5),
                                                       AnimalsManager::AnimalTroughToString("t3", seed, 1)});
    manager->WithoutPlayerAnimalsHaveEaten(*coop, true, false);

    std::optional<std::vector<std::string>> animals, troughs;
    ASSERT_TRUE(manager->GetItemsForScene(key, animals, troughs));
    ASSERT_TRUE(animals && troughs);
    // Three days of hay for the cow from the first trough; one of three days for the hen.
    EXPECT_EQ(*troughs, (std::vector<std::string>{"t1\t501\t2", "t2\t501\t5", "t3\t502\t0"}));
    ::TimeInfo yesterday = now;
    yesterday.RewindDays(1);
    ::TimeInfo twoDaysAgo = now;
    twoDaysAgo.RewindDays(2);
    const auto cowAfter = AnimalRecordData::Parse((*animals)[0]);
    const auto henAfter = AnimalRecordData::Parse((*animals)[1]);
    const auto roamingAfter = AnimalRecordData::Parse((*animals)[2]);
    ASSERT_TRUE(cowAfter && henAfter && roamingAfter);
    // Three portions bring the cow's last meal up to yesterday, not today. The hen's single
    // portion gets it no further than two days ago.
    EXPECT_EQ(cowAfter->timeLastMeal->ToString(), yesterday.ToString());
    EXPECT_EQ(henAfter->timeLastMeal->ToString(), twoDaysAgo.ToString());
    // Outdoors behind a closed door: nothing to eat.
    EXPECT_FALSE(roamingAfter->timeLastMeal.has_value());
    // The house is stamped with now.
    EXPECT_EQ(coop->TimeOfStateLastUpdate().ToString(), now.ToString());
    InvRegistry::Reset();
}

namespace {

// A farm whose coop holds animals while the clock runs from a last visit.
class AnimalsAwayTest : public AnimalsManagerTest {
protected:
    // Keeps the time of the last visit, which AwayFrom records before it moves the clock.
    SceneTimeManager* visits = nullptr;

    void SetUp() override {
        AnimalsManagerTest::SetUp();
        // With the clock stopped, time passes in these tests just where AwayFrom or the test
        // itself writes to it.
        GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
        visits = GameObject::Create("SceneTimeManager")->AddComponent<SceneTimeManager>();
    }
    // The player left the farm at the hour and minute and is back `minutesAway` later.
    void AwayFrom(int hour, int minute, int minutesAway, bool doorOpen) {
        ::TimeInfo& clock = TimeManager::Instance()->TimeInfo();
        // The fields are written through a reference to the manager's own time, so no hour event
        // fires while the minutes run and the manager learns of the gap when the test calls it.
        clock.gameYear = 1;
        clock.gameDay = 10;
        clock.gameHour = hour;
        clock.gameMinute = minute;
        // The coop counts as up to date at the moment of leaving, so the time since its last
        // update equals the time away.
        coop->LoadData(std::string(doorOpen ? "True|" : "False|") + clock.ToString());
        // Store and restore both happen before the clock moves, which ties the visit to the hour
        // of departure. Done after the loop, the time away would come out as zero.
        visits->ISaveableStoreScene("Scene1_Farm");
        visits->ISaveableRestoreScene("Scene1_Farm");
        // Minutes roll over into hours, but hours do not roll over into days, so a departure and
        // its minutes must fit into one day. The latest used here is 22:00 plus 60 minutes, giving
        // 23:00.
        for (int i = 0; i < minutesAway; ++i) {
            if (++clock.gameMinute < 60) continue;
            clock.gameMinute = 0;
            ++clock.gameHour;
        }
    }
    // The species is left at its default, Chicken, which decides what food counts in the feeding
    // tests. The cell (3, 3) reappears as (3.5, 3.5) once the hen has a body.
    static std::string Hen(const std::string& guid, bool inside) {
        AnimalRecordData record;
        record.guid = guid;
        record.inBuilding = inside;
        record.position = {3, 3, 0};
        return record.ToText();
    }
    // Needs a record that exists and parses: a bad index throws, and the parsed value is used
    // unchecked. It returns a copy because Stored builds a new list on each call.
    AnimalRecordData StoredRecord(size_t i) const { return *AnimalRecordData::Parse(Stored().at(i)); }
};

}  // namespace

TEST(AnimalTroughTextTest, TroughRecordsRoundTripAndDamagedOnesAreSkippedWithALog) {
    // The trough's name holds spaces and bars of its own, so tabs part the three pieces. An amount
    // of 0 is a valid record, as an emptied trough still has to be stored.
    const std::string text = AnimalsManager::AnimalTroughToString("Scene1_Farm | AnimalTrough | 3 4 0", 77, 0);
    EXPECT_EQ(text, "Scene1_Farm | AnimalTrough | 3 4 0\t77\t0");
    const auto back = AnimalsManager::ParseAnimalTroughFromString(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->troughName, "Scene1_Farm | AnimalTrough | 3 4 0");
    EXPECT_EQ(back->id, 77u);
    EXPECT_EQ(back->amount, 0);
    // The cases are too few pieces, an empty id, an id that is no number, an empty amount, an
    // amount in words, and a negative id for an unsigned field.
    for (const char* damaged : {"t1", "t1\t5", "t1\t\t3", "t1\tx\t3", "t1\t5\t", "t1\t5\tmany", "t1\t-1\t3"}) {
        // A new capture for each case, so a line logged for an earlier text cannot satisfy the
        // check for this one.
        LogCapture cap;
        EXPECT_FALSE(AnimalsManager::ParseAnimalTroughFromString(damaged).has_value()) << damaged;
        EXPECT_TRUE(cap.Contains("is skipped")) << damaged;
    }
}

TEST_F(AnimalsManagerTest, ADamagedTroughRecordStaysAsItWasWhileTheOthersAreEatenFrom) {
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Fodder"}], "items": [
      {"id": 501, "name": "Hay", "category": "Fodder"}]})"));
    GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
    ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
    now.gameHour = 12;
    ::TimeInfo before = now;
    // One day behind means one portion for the one cow, which takes the good trough from 4 to 3.
    before.RewindDays(1);
    coop->LoadData("False|" + before.ToString());
    AnimalRecordData cow;
    cow.guid = "cow";
    cow.type = AnimalType::Cow;
    cow.inBuilding = true;
    manager->SaveDataForScene(key, std::vector<std::string>{cow.ToText()},
                              std::vector<std::string>{"t0\tbroken", "t1\t501\t4"});
    LogCapture cap;
    manager->WithoutPlayerAnimalsHaveEaten(*coop, true, false);
    std::optional<std::vector<std::string>> animals, troughs;
    ASSERT_TRUE(manager->GetItemsForScene(key, animals, troughs));
    ASSERT_TRUE(troughs.has_value());
    // The broken text keeps its place at the front as well as its wording. Dropping it would lose
    // whatever the trough held and shift the records after it.
    EXPECT_EQ(*troughs, (std::vector<std::string>{"t0\tbroken", "t1\t501\t3"}));
    EXPECT_TRUE(cap.Contains("is skipped"));
    InvRegistry::Reset();
}

TEST_F(AnimalsManagerTest, AnAnimalSavedLoadedAndSavedAgainExistsOnce) {
    // Its stored copy says inside; the live animal walks outdoors.
    manager->SaveDataForScene(key, std::vector<std::string>{Text("a", true), Text("b", true)}, std::nullopt);
    // Takes a, the first animal inside, out of the list and makes it a live entry.
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    manager->SaveDataForScene(key, std::vector<std::string>{Text("a", true), Text("b", true)}, std::nullopt);
    AnimalEntry* live = manager->GetAllAnimalEntries().at(0);
    ASSERT_TRUE(live->animalGO);
    live->animalGO->transform().SetPosition({11.5f, 12.5f, 0});
    // Each round saves, checks and loads again. A copy added or lost by either step would show as
    // a wrong count in the next round, even if the first one passed.
    for (int round = 0; round < 3; ++round) {
        manager->SaveAnimalsOutsideBuilding(*coop);
        const auto stored = Stored();
        ASSERT_EQ(stored.size(), 2u) << round;
        // The stale copy of a stood first, yet b leads now: the old text was removed and the live
        // record was written after what stayed in the list.
        const auto b = AnimalRecordData::Parse(stored[0]);
        const auto a = AnimalRecordData::Parse(stored[1]);
        EXPECT_EQ(b->guid, "b");
        EXPECT_EQ(a->guid, "a") << "the live record stands for its animal";
        EXPECT_FALSE(a->inBuilding);
        EXPECT_EQ(a->position, Vector3(11, 12, 0));
        // The farm is loaded again: the outdoor animal comes back alive from the list.
        manager->SpawnAnimalsOutsideBuilding(*coop);
        ASSERT_EQ(manager->GetAllAnimalEntries().size(), 1u) << round;
        // Bodies are counted apart from entries, because replacing an entry could leave its old
        // body walking about in the scene.
        EXPECT_EQ(FindObjectsOfType<Animal>().size(), 1u) << "the old body goes with its record";
        // Loading replaced the entries, so the earlier pointer must not be used any more and is
        // fetched again.
        live = manager->GetAllAnimalEntries().at(0);
    }
}

TEST_F(AnimalsAwayTest, ReturningAtNineInTheEveningWithTheDoorOpenPutsEveryAnimalInside) {
    manager->SaveDataForScene(
        key, std::vector<std::string>{Hen("out1", false), Hen("in1", true), Hen("in2", true), Hen("out2", false)},
        std::nullopt);
    // Leaving at 18:00 for 180 minutes means coming back at 21:00, past the limit of 20:00, so the
    // two left outdoors have gone in and the two indoors have been out and returned.
    AwayFrom(18, 0, 180, true);
    manager->SpawnAnimalsOutsideBuilding(*coop);
    EXPECT_TRUE(manager->GetAllAnimalEntries().empty()) << "no bodies: everyone is inside";
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(StoredRecord(i).inBuilding) << i;
    // The last daylight hour within the time away: 19:00.
    for (size_t i : {1u, 2u}) {
        const AnimalRecordData record = StoredRecord(i);
        ASSERT_TRUE(record.timeWhenWasOutside.has_value());
        EXPECT_EQ(record.timeWhenWasOutside->gameHour, 19) << i;
        EXPECT_EQ(record.timeInfoChangedScene->gameHour, 19) << i;
    }
    // The two that were outdoors at departure are marked as inside but get no new time stamp,
    // unlike the pair that went out and came back.
    EXPECT_FALSE(StoredRecord(0).timeWhenWasOutside.has_value()) << "outdoor records keep their moments";
}

TEST_F(AnimalsAwayTest, ReturningAtNoonWithTheDoorOpenLetsTheAnimalsOutAndWithinTenMinutesNothingMoves) {
    manager->SaveDataForScene(key, std::vector<std::string>{Hen("in1", true), Hen("in2", true)}, std::nullopt);
    // From 11:49, 11 minutes lead to 12:00. That is one minute more than the span in which nothing
    // moves, and noon is outdoor time.
    AwayFrom(11, 49, 11, true);
    manager->SpawnAnimalsOutsideBuilding(*coop);
    const auto live = manager->GetAllAnimalEntries();
    ASSERT_EQ(live.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const AnimalRecordData record = StoredRecord(i);
        EXPECT_FALSE(record.inBuilding) << i;
        EXPECT_EQ(record.timeWhenWasOutside->gameHour, 12) << i;
        EXPECT_EQ(record.position, Vector3(5.5f, 5.5f, 0)) << "stored at the door's outdoor cell";
        EXPECT_TRUE(live[i]->animalGO) << i;
    }

    // Clears away the hens of the first half, since the records laid down next use the name in1
    // again.
    for (AnimalEntry* entry : manager->GetAllAnimalEntries()) entry->DestroyAnimal();
    manager->SaveDataForScene(key, std::vector<std::string>{Hen("in1", true), Hen("out1", false)}, std::nullopt);
    // Taken before AwayFrom, so the comparison also notices a change made by loading the coop's
    // state there.
    const auto before = Stored();
    // Again the return is at 12:00, but after exactly 10 minutes, so the limit itself still counts
    // as too short for the door to matter.
    AwayFrom(11, 50, 10, true);
    manager->SpawnAnimalsOutsideBuilding(*coop);
    EXPECT_EQ(Stored(), before);
    const auto outdoors = manager->GetAllAnimalEntries();
    // The outdoor hen gets a live entry while its record stays in the list, and in1 remains inside
    // although the door is open.
    ASSERT_EQ(outdoors.size(), 1u);
    EXPECT_EQ(outdoors[0]->record.guid, "out1");
    ASSERT_TRUE(outdoors[0]->animalGO);
    EXPECT_EQ(outdoors[0]->animalGO->transform().position(), Vector3(3.5f, 3.5f, 0)) << "at its stored cell";
}

TEST_F(AnimalsAwayTest, AtDuskTheOutdoorAnimalsComeInOneEveryFiveSecondsAndAgainTheNextEvening) {
    auto* scenes = GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
    // Restoring a house's key with the player inside that house fills restoredAnimalEntries, which
    // the rest of the test watches.
    scenes->SetCurrentlyPlayerInBuilding(static_cast<int>(BuildableItemType::Coop));
    ::TimeInfo& clock = TimeManager::Instance()->TimeInfo();
    // The first hour in which animals belong inside, so the restore has to start the walk home at
    // once, without waiting for an hour event.
    clock.gameHour = 20;
    manager->SaveDataForScene(key, std::vector<std::string>{Hen("a", false), Hen("b", true), Hen("c", false)},
                              std::nullopt);
    manager->ISaveableRestoreScene(key);
    ASSERT_EQ(manager->restoredAnimalEntries.size(), 3u);
    // Counts over all restored entries, outdoor ones included, and passes over empty slots.
    auto inside = [&] {
        int count = 0;
        for (const auto& entry : manager->restoredAnimalEntries) count += entry && entry->record.inBuilding;
        return count;
    };
    EXPECT_EQ(inside(), 1);
    EXPECT_TRUE(manager->cr_animalGoInside.IsRunning());
    // 24 steps of 0.2 s make 4.8 s, just short of the first arrival. Two more make 5.2 s, 25 more
    // make 10.2 s for the second animal, and the last 26 make 15.4 s, by when the routine has
    // ended.
    Tick(24, 0.2);
    EXPECT_EQ(inside(), 1) << "4.8 s";
    Tick(2, 0.2);
    EXPECT_EQ(inside(), 2) << "the first comes in after 5 s";
    AnimalEntry* first = manager->restoredAnimalEntries[0].get();
    ASSERT_TRUE(first->animalGO);
    EXPECT_EQ(first->animalGO->transform().position(), Vector3(2.5f, 1.5f, 0)) << "at the interior exit";
    Tick(25, 0.2);
    EXPECT_EQ(inside(), 3);
    Tick(26, 0.2);
    EXPECT_FALSE(manager->cr_animalGoInside.IsRunning()) << "ends 5 s after the last one";

    // Seven is outdoor time, so the morning event must not start the routine. One animal is then
    // put outdoors by hand to give the evening something to do.
    clock.gameHour = 7;
    EventHandler::CallAdvanceGameHourEvent(clock);
    EXPECT_FALSE(manager->cr_animalGoInside.IsRunning());
    manager->restoredAnimalEntries[2]->record.inBuilding = false;
    clock.gameHour = 20;
    // The routine that ran to its end the evening before must be startable again by the hour
    // event. With one animal outdoors, 26 steps or 5.2 s are enough.
    EventHandler::CallAdvanceGameHourEvent(clock);
    EXPECT_TRUE(manager->cr_animalGoInside.IsRunning()) << "the next evening";
    Tick(26, 0.2);
    EXPECT_EQ(inside(), 3);
}

TEST_F(AnimalsAwayTest, ABoughtAnimalIsFemaleInAnEmptySceneAndItsMoodIsWorkedOut) {
    const auto* hen = InvRegistry::GetItemDefinition(std::string_view("Test Hen"));
    ASSERT_TRUE(hen);
    AnimalEntry* first = manager->InstantiateAnimal(*hen->DefaultItem());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->record.sex, Sex::Female) << "whatever the probability says";
    EXPECT_FALSE(first->record.guid.empty());
    EXPECT_EQ(first->record.mood, 0) << "it has never eaten";
    // A newly bought animal carries a default time as its last meal, not an absent one, and the
    // mood calculation reads that as not having eaten.
    EXPECT_EQ(first->record.timeLastMeal->ToString(), ::TimeInfo{}.ToString());
    AnimalEntry* second = manager->InstantiateAnimal(*hen->DefaultItem());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->record.sex, Sex::Male) << "a probability of 0 with an animal about";
    EXPECT_NE(second->record.guid, first->record.guid);
    // The first animal's chance of being female was raised to 1, which fits its sex, while the
    // second went by the kind's own chance of 0.
    EXPECT_EQ(first->sexDistribution, 1.0f);
}

TEST_F(AnimalsAwayTest, AnAnimalInsideGetsAnExtraMealByTheHoursAwayAndAtNight) {
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Fodder"}], "items": [
      {"id": 502, "name": "Bird food", "category": "Fodder"}]})"));
    const uint32_t seed = InvRegistry::GetItemDefinition(std::string_view("Bird food"))->DefaultItem()->ID();
    struct Case {
        const char* what;
        int hour, minutesAway;
        // Passed on to the manager as it is; it stands for a call made because a game hour went
        // by.
        bool hourPassed;
        // Whether the hen ends up marked as having eaten, not whether food was used. In the day
        // change row it stays false although one portion goes.
        bool fed;
    };
    const Case cases[] = {
        {"back after 12 hours: every hungry animal eats", 8, 720, false, true},
        {"back after 11 hours: a threshold of 0.02", 8, 660, false, true},
        {"back at once: hours 0 and no hourly call", 8, 0, false, false},
        {"an hourly call at night", 22, 60, true, true},
        {"an hourly call at a day change, at noon", 12, 0, true, false},
    };
    for (const Case& c : cases) {
        // Seeded anew for each row, so a row's chance draw does not depend on how many numbers the
        // rows before it used up.
        Random::InitState(3);
        // Loading the coop's state feeds its stored animals: the list is laid down afterwards.
        manager->SaveDataForScene(key, std::nullopt, std::nullopt);
        AwayFrom(c.hour, 0, c.minutesAway, true);
        // The row is picked out by the words in its description, so rewording "day change" would
        // silently switch off this branch and the checks below.
        if (std::string(c.what).find("day change") != std::string::npos) {
            ::TimeInfo yesterday = TimeManager::Instance()->TimeInfo();
            yesterday.RewindDays(1);
            // Moves the coop's last update back one day, so that a daily meal is due. The other
            // rows stay within one day and can get no more than the extra meal.
            coop->LoadData("True|" + yesterday.ToString());
        }
        manager->SaveDataForScene(key, std::vector<std::string>{Hen("hen", true)},
                                  std::vector<std::string>{AnimalsManager::AnimalTroughToString("t", seed, 3)});
        manager->WithoutPlayerAnimalsHaveEaten(*coop, c.hourPassed, true);
        const AnimalRecordData hen = StoredRecord(0);
        EXPECT_EQ(hen.haveEaten, c.fed) << c.what;
        std::optional<std::vector<std::string>> animals, troughs;
        manager->GetItemsForScene(key, animals, troughs);
        const bool dayChange = std::string(c.what).find("day change") != std::string::npos;
        // The trough starts at 3. An extra meal or a daily meal leaves 2, and the row that is back
        // at once leaves all 3.
        EXPECT_EQ(troughs->at(0), "t\t" + std::to_string(seed) + "\t" + std::to_string(c.fed || dayChange ? 2 : 3))
            << c.what;
        if (dayChange) {
            ::TimeInfo yesterday = TimeManager::Instance()->TimeInfo();
            yesterday.RewindDays(1);
            EXPECT_EQ(hen.timeLastMeal->ToString(), yesterday.ToString()) << "one day's meal from the trough";
        }
    }
    InvRegistry::Reset();
}

TEST_F(AnimalsAwayTest, WithoutTroughFoodForItsSpeciesAnAnimalKeepsItsLastMeal) {
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Fodder"}], "items": [
      {"id": 501, "name": "Hay", "category": "Fodder"}]})"));
    const uint32_t hay = InvRegistry::GetItemDefinition(std::string_view("Hay"))->DefaultItem()->ID();
    // Zero minutes away: the call is used just to set the clock to noon and open the door.
    AwayFrom(12, 0, 0, true);
    // Empties the house before the coop's older state is loaded below, so that loading finds
    // nobody to feed.
    manager->SaveDataForScene(key, std::nullopt, std::nullopt);
    ::TimeInfo longAgo = TimeManager::Instance()->TimeInfo();
    // The last meal, five days ago, lies before the coop's last update, three days ago. A meal
    // wrongly credited for the time between would therefore move it and be noticed.
    longAgo.RewindDays(5);
    AnimalRecordData hen;
    hen.guid = "hen";
    hen.inBuilding = true;
    hen.timeLastMeal = longAgo;
    ::TimeInfo threeDaysAgo = TimeManager::Instance()->TimeInfo();
    threeDaysAgo.RewindDays(3);
    coop->LoadData("True|" + threeDaysAgo.ToString());
    manager->SaveDataForScene(key, std::vector<std::string>{hen.ToText()},
                              std::vector<std::string>{AnimalsManager::AnimalTroughToString("t", hay, 4)});
    // Three days are due and 4 portions lie in the trough, but they are hay and the hen is a
    // chicken, so both the trough and the time of the meal must stay as they were.
    manager->WithoutPlayerAnimalsHaveEaten(*coop, false, true);
    EXPECT_EQ(StoredRecord(0).timeLastMeal->ToString(), longAgo.ToString());
    std::optional<std::vector<std::string>> animals, troughs;
    manager->GetItemsForScene(key, animals, troughs);
    EXPECT_EQ(troughs->at(0), "t\t" + std::to_string(hay) + "\t4") << "the cows' hay is left";
    InvRegistry::Reset();
}

TEST(AnimalHoursTest, AnimalsSleepFromTenInTheEveningToSixInTheMorning) {
    // Sleep covers less than the time indoors: at 20, 21 and 6 the animals belong inside but are
    // awake.
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(Animal::IsTimeToSleep(hour), hour >= 22 || hour < 6) << hour;
}

TEST_F(AnimalsAwayTest, TheCoopInteriorKeepsItsAnimalsAndTroughAndWorksOutTheirMoodOnEntry) {
    // The hen's own item must stay in the registry this time, next to the hay and the item the
    // trough is built from, because the restore gives the animal a body.
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(std::string(R"({"categories": [{"id": 1, "name": "Fodder"}, )") +
                                                     testsupport::kAnimalCategory + R"(], "items": [
      {"id": 501, "name": "Hay", "category": "Fodder"}, {"id": 1, "name": "Trough", "category": "Fodder"}, )" +
                                                     testsupport::kHenItem + "]}"));
    Content::RegisterTemplate("T_Trough", R"({"name": "T_Trough", "components": [
      {"type": "InvInventory", "collections": [{"name": "Main", "purpose": "Main"}]},
      {"type": "AnimalTroughBuildableItem", "buildableType": "AnimalTrough", "itemDefinition": "Trough",
       "position": [4, 3, 0]}]})");
    auto* scenes = GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
    scenes->SetCurrentlyPlayerInBuilding(static_cast<int>(BuildableItemType::Coop));
    AwayFrom(10, 0, 0, false);
    LogCapture quiet;
    auto* trough = Instantiate("T_Trough")->GetComponent<AnimalTroughBuildableItem>();
    ASSERT_TRUE(trough && trough->troughInventory);
    const auto* hay = InvRegistry::GetItemDefinition(std::string_view("Hay"));
    // Filled by hand with 4 portions, so that the store further down has live contents to write
    // and not merely a record to copy.
    trough->troughInventory->GetItemCollection(size_t{0})->AddItem(*hay, 4);

    ::TimeInfo& clock = TimeManager::Instance()->TimeInfo();
    ::TimeInfo old = clock;
    old.RewindDays(9);
    AnimalRecordData hen;
    hen.guid = "hen";
    hen.sex = Sex::Female;
    hen.inBuilding = true;
    hen.position = {2, 2, 0};
    hen.birthDate = old;
    // Harvest, time outdoors and last meal are all set to now, so nothing is overdue when the mood
    // is worked out.
    hen.lastHarvestDate = clock;
    hen.timeWhenWasOutside = clock;
    hen.timeLastMeal = clock;
    // A starting mood of 1 differs from the expected 8, which shows that the value was worked out
    // on entry and not read from the record.
    hen.mood = 1;
    manager->SaveDataForScene(key, std::vector<std::string>{hen.ToText()}, std::nullopt);
    manager->ISaveableRestoreScene(key);
    ASSERT_EQ(manager->restoredAnimalEntries.size(), 1u);
    AnimalEntry* entry = manager->restoredAnimalEntries[0].get();
    EXPECT_TRUE(entry->animalGO) << "inside with the player";
    EXPECT_EQ(entry->record.mood, 8) << "the mood pass: a female alone";

    // Storing goes the other way: the live entry, with its new mood, and the trough's contents are
    // written back to the lists, though no trough list was laid down before.
    manager->ISaveableStoreScene(key);
    std::optional<std::vector<std::string>> animals, troughs;
    ASSERT_TRUE(manager->GetItemsForScene(key, animals, troughs));
    ASSERT_TRUE(animals && troughs);
    ASSERT_EQ(animals->size(), 1u);
    EXPECT_EQ(AnimalRecordData::Parse(animals->at(0))->mood, 8);
    const uint32_t hayID = hay->DefaultItem()->ID();
    EXPECT_EQ(*troughs, std::vector<std::string>{AnimalsManager::AnimalTroughToString(trough->GetName(), hayID, 4)});

    // Entering again fills the trough from its record.
    trough->troughInventory->GetItemCollection(size_t{0})->RemoveAll();
    // The second record holds 9 portions of the same hay under a name no trough here bears. It
    // must be passed over, so the trough ends with 2 and not 11.
    manager->SaveDataForScene(
        key, animals,
        std::vector<std::string>{AnimalsManager::AnimalTroughToString(trough->GetName(), hayID, 2),
                                 "elsewhere\t501\t9"});
    manager->ISaveableRestoreScene(key);
    EXPECT_EQ(trough->troughInventory->GetItemCollection(size_t{0})->GetItemAmount(*hay), 2);
    // Restoring twice must not leave two entries for one hen, so the earlier entry has to go
    // before the new one is made.
    EXPECT_EQ(manager->GetAllAnimalEntries().size(), 1u) << "the old live record went";
    InvRegistry::Reset();
}
