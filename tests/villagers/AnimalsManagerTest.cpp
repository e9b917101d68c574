#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/animals/AnimalRecordData.h"
#include "villagers/animals/AnimalsManager.h"
#include "villagers/animals/AnimalsTestSpecies.h"
#include "world/buildings/BuildingCoop.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

class AnimalsManagerTest : public testsupport::EngineTest {
protected:
    AnimalsManager* manager = nullptr;
    BuildingCoop* coop = nullptr;
    std::string key;

    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Scene1_Farm"));
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(std::string(R"({"categories": [)") +
                                                         testsupport::kAnimalCategory + R"(], "items": [)" +
                                                         testsupport::kHenItem + "]}"));
        testsupport::RegisterTestHen();
        manager = GameObject::Create("AnimalsManager")->AddComponent<AnimalsManager>();
        LogCapture quiet;  // a house made by hand has no door
        coop = GameObject::Create("Coop")->AddComponent<BuildingCoop>();
        coop->type = BuildableItemType::Coop;
        coop->position = Vector3IntSerializable(5, 6, 0);
        key = coop->GetName();
    }

    static std::string Text(const std::string& guid, bool inside, float x = 1) {
        AnimalRecordData record;
        record.guid = guid;
        record.inBuilding = inside;
        record.position = {x, 2, 0};
        return record.ToText();
    }
    std::vector<std::string> Stored() const {
        std::optional<std::vector<std::string>> animals, troughs;
        manager->GetItemsForScene(key, animals, troughs);
        return animals.value_or(std::vector<std::string>{});
    }
};

}  // namespace

TEST(AnimalRecordDataTest, TheRecordTextHoldsThirteenFieldsAndReadsBackTheSame) {
    AnimalRecordData record;
    record.guid = "9f1c";
    record.position = {12, 3.5f, -1.25f};
    record.type = AnimalType::Cow;
    record.sex = Sex::Female;
    record.birthDate = TimeInfo{};
    record.inBuilding = true;
    record.haveEaten = true;
    record.name = "Burenka";
    record.mood = 7;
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
    EXPECT_EQ(back->ToText(), text);
    EXPECT_FALSE(back->timeInfoChangedScene.has_value());
    ASSERT_TRUE(back->birthDate.has_value());
    EXPECT_EQ(back->birthDate->ToString(), TimeInfo{}.ToString());
}

TEST(AnimalRecordDataTest, UnreadableFieldsKeepTheirDefaultsAndShortTextsAreRefused) {
    const auto odd = AnimalRecordData::Parse("g|( 1.5 , 2 ,3 )|Dragon|Robot|null|yes|null|null|true|N|x|null|null");
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->position, Vector3(1.5f, 2, 3));
    EXPECT_EQ(odd->type, AnimalType::Chicken);
    EXPECT_EQ(odd->sex, Sex::Male);
    EXPECT_FALSE(odd->inBuilding);
    EXPECT_TRUE(odd->haveEaten);
    EXPECT_EQ(odd->mood, 0);

    LogCapture cap;
    EXPECT_FALSE(AnimalRecordData::Parse("g|(1, 2, 3)|Cow").has_value());
    EXPECT_TRUE(cap.Contains("instead of 13"));
}

TEST(AnimalTest, AnimalsBelongInsideBeforeSevenAndFromEight) {
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(Animal::IsTimeToGoInside(hour), hour < 7 || hour >= 20) << hour;
    AnimalInfo info;
    info.interactionSoundMale = SoundName::DoorOpen;
    info.interactionSoundFemale = SoundName::ChopObject;
    EXPECT_EQ(info.GetInteractionSound(Sex::Male), SoundName::DoorOpen);
    for (const Sex sex : {Sex::Female, Sex::Any, static_cast<Sex>(7)})
        EXPECT_EQ(info.GetInteractionSound(sex), SoundName::ChopObject);
}

TEST_F(AnimalsManagerTest, TheGoingOutCallTakesTheFirstAnimalInsideAndKeepsTheOrderOfTheRest) {
    EXPECT_FALSE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    EXPECT_FALSE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));

    manager->SaveDataForScene(key, std::vector<std::string>{Text("out", false), Text("b", true), Text("c", true)},
                              std::nullopt);
    EXPECT_TRUE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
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
    manager->SaveDataForScene(key, std::vector<std::string>{Text("a", true)}, std::vector<std::string>{"trough\t7\t3"});
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    EXPECT_TRUE(Stored().empty());
    // Answered from the live animal.
    EXPECT_TRUE(manager->CheckHasAnimalsInsideTheBuildingCoop(*coop));

    AnimalEntry* live = manager->GetAllAnimalEntries().at(0);
    ASSERT_TRUE(live->animalGO);
    live->animalGO->transform().SetPosition({8.5f, 9.5f, 0});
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
    const std::string damaged = "g|(1, 2, 3)|Cow";
    manager->SaveDataForScene(key, std::vector<std::string>{damaged, Text("a", true)}, std::nullopt);
    LogCapture quiet;  // the damaged text is logged on every read
    ASSERT_TRUE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
    EXPECT_EQ(Stored(), std::vector<std::string>{damaged});
    manager->SaveAnimalsOutsideBuilding(*coop);
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 2u) << "the live animal, then the text as it was";
    EXPECT_EQ(AnimalRecordData::Parse(stored[0])->guid, "a");
    EXPECT_EQ(stored[1], damaged);
}

TEST_F(AnimalsManagerTest, ADamagedRecordIsLoggedAndReadAsNone) {
    SceneSave scene;
    scene.Strings().Set(std::string(AnimalsManager::SAVE_DATA_KEY), "{not json");
    manager->GetGameObjectSave()->sceneData.Set(key, std::move(scene));
    LogCapture cap;
    std::optional<std::vector<std::string>> animals, troughs;
    EXPECT_FALSE(manager->GetItemsForScene(key, animals, troughs));
    EXPECT_TRUE(cap.Contains("not readable"));
    EXPECT_FALSE(manager->SpawnOutsideOneAnimalFromInsideOfBuilding(*coop));
}

TEST_F(AnimalsManagerTest, FeedingWhileAwayEatsFromTheTroughsOfTheSpeciesInOrder) {
    InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Fodder"}], "items": [
      {"id": 501, "name": "Hay", "category": "Fodder"}, {"id": 502, "name": "Bird food", "category": "Fodder"}]})"));
    GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
    ::TimeInfo& now = TimeManager::Instance()->TimeInfo();
    now.gameHour = 12;
    // The house was last brought up to date three days ago.
    ::TimeInfo before = now;
    before.RewindDays(3);
    coop->LoadData("False|" + before.ToString());

    const uint32_t hay = InvRegistry::GetItemDefinition(std::string_view("Hay"))->DefaultItem()->ID();
    const uint32_t seed = InvRegistry::GetItemDefinition(std::string_view("Bird food"))->DefaultItem()->ID();
    AnimalRecordData cow;
    cow.guid = "cow";
    cow.type = AnimalType::Cow;
    cow.inBuilding = true;
    cow.haveEaten = true;
    AnimalRecordData hen = cow;
    hen.guid = "hen";
    hen.type = AnimalType::Chicken;
    AnimalRecordData roaming = cow;
    roaming.guid = "roaming";
    roaming.inBuilding = false;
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
    EXPECT_EQ(cowAfter->timeLastMeal->ToString(), yesterday.ToString());
    EXPECT_EQ(henAfter->timeLastMeal->ToString(), twoDaysAgo.ToString());
    // Outdoors behind a closed door: nothing to eat.
    EXPECT_FALSE(roamingAfter->timeLastMeal.has_value());
    // The house is stamped with now.
    EXPECT_EQ(coop->TimeOfStateLastUpdate().ToString(), now.ToString());
    InvRegistry::Reset();
}
