/*
 * Checks the part of an animal that exists without a body: its mood, its products, the amount it
 * gives and the decision to spawn a body, and then the reading of species data from JSON. Entry()
 * makes a record with nothing wrong in its history, and each case moves single dates back from a
 * fixed day. Products are observed through the static AnimalProducedItems event, whose handler
 * counts into globals that SetUp resets. The species data is shared by the entries of a test, so a
 * change to it reaches those made earlier too.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalProductOnClickIndicator.h"
#include "world/buildables/BuildableItemType.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

// Globals, because the subscribed handler is a plain function with no fixture to write to.
int g_produced = 0;
int g_lastAmount = 0;
// Counts events, not units; the units of the last event are kept beside the count.
void CountProduct(InvItemDefinition*, int32_t amount) {
    ++g_produced;
    g_lastAmount = amount;
}

// Gives each test a stopped clock, a coop with the player inside and a species that grows up in 3
// days, lays after 1 day and gives milk after 2.
class AnimalEntryTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<AnimalInfo> info = std::make_shared<AnimalInfo>();
    SceneControllerManager* scenes = nullptr;
    ::TimeInfo now;

    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Building_Coop"));
        // The registry holds the two items that the products below name, so both can be resolved.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(R"({"categories": [{"id": 1, "name": "Food"}], "items": [
          {"id": 601, "name": "Egg", "category": "Food"}, {"id": 602, "name": "Milk", "category": "Food"}]})"));
        GameObject::Create("TimeManager")->AddComponent<TimeManager>()->StopTimeFromStoryScript();
        ::TimeInfo& clock = TimeManager::Instance()->TimeInfo();
        // Day 15 lets the longest look back, 11 days, stay within the same year.
        clock.gameYear = 2;
        clock.gameDay = 15;
        clock.gameHour = 10;
        // The copy is taken after the clock is set, since DaysAgo counts from it.
        now = clock;
        scenes = GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
        scenes->SetCurrentlyPlayerInBuilding(static_cast<int>(BuildableItemType::Coop));
        info->daysToGrowUp = 3;
        info->daysToProduceItem = 1;
        // Equal bounds take chance and mood out of the amount: one egg, whatever the animal feels.
        info->producibleItem = {1, 1, "Egg"};
        info->daysToProduceItemOnClick = 2;
        info->producibleItemOnClick = {1, 1, "Milk"};
        // Three different text keys let a test tell which refusal came back; the wording itself
        // does not matter.
        info->wrongSexMessage = "Name_Male_1";
        info->tooYoungToProduceMessage = "Name_Female_1";
        info->notReadyToProduceItemMessage = "Name_Animal_Male_1";
        g_produced = 0;
        EventHandler::AnimalProducedItems.Subscribe(&CountProduct);
    }
    void TearDown() override {
        // The event is static and outlives the fixture. A handler left behind would be subscribed
        // again by the next SetUp, and one product could then be counted twice.
        EventHandler::AnimalProducedItems.Unsubscribe(&CountProduct);
        InvRegistry::Reset();
        EngineTest::TearDown();
    }

    ::TimeInfo DaysAgo(int days) const {
        ::TimeInfo moment = now;
        moment.RewindDays(days);
        return moment;
    }
    // Makes an entry without a body that has been harvested, let out and fed today, so that a date
    // changed afterwards is the one cause of what a test sees.
    AnimalEntry* Entry(Sex sex, int ageDays, bool adult) {
        auto* entry = GameObject::Create("Entry")->AddComponent<AnimalEntry>();
        entry->animalInfo = info;
        entry->record.sex = sex;
        entry->record.inBuilding = true;
        entry->record.birthDate = DaysAgo(ageDays);
        entry->record.lastHarvestDate = DaysAgo(0);
        entry->record.timeWhenWasOutside = DaysAgo(0);
        entry->record.timeLastMeal = DaysAgo(0);
        entry->SetAdult(adult);
        return entry;
    }
};

}  // namespace

// Mood starts at 10 and each trouble takes something off; the result is held between 0 and 10.
TEST_F(AnimalEntryTest, TheMoodAddsThePenaltiesOfTheAnimalsHistoryAndIsClamped) {
    struct Case {
        const char* what;
        float distribution;
        int age, harvest, outside, meal;
        Sex sex;
        bool adult;
        int mood;
    };
    // Read a row as 10 minus its penalties. A ratio of 1.0 or 0.0 costs 2 and one of 0.2 costs 1;
    // being born today costs 3, two days old 2 and four days old 1. An absence of two days costs 1
    // for the harvest of an adult female, 1 for the walk and 2 for the meal, while one day since
    // the harvest or the meal is still free.
    const Case cases[] = {
        {"1 male, 2 females", 0.5f, 8, 0, 0, 0, Sex::Female, false, 10},
        {"1 male, 1 female", 1.0f, 8, 0, 0, 0, Sex::Female, false, 8},
        {"1 male, 5 females", 0.2f, 8, 0, 0, 0, Sex::Female, false, 9},
        {"females or males only", 0.0f, 8, 0, 0, 0, Sex::Female, false, 8},
        {"born today", 0.5f, 0, 0, 0, 0, Sex::Male, false, 7},
        {"two days old", 0.5f, 2, 0, 0, 0, Sex::Male, false, 8},
        {"four days old", 0.5f, 4, 0, 0, 0, Sex::Male, false, 9},
        {"adult female harvested yesterday", 0.5f, 8, 1, 0, 0, Sex::Female, true, 10},
        {"adult female harvested two days ago", 0.5f, 8, 2, 0, 0, Sex::Female, true, 9},
        {"a male is never harvested", 0.5f, 8, 2, 0, 0, Sex::Male, true, 10},
        {"outside two days ago", 0.5f, 8, 0, 2, 0, Sex::Male, false, 9},
        {"last meal yesterday", 0.5f, 8, 0, 0, 1, Sex::Male, false, 10},
        {"last meal two days ago", 0.5f, 8, 0, 0, 2, Sex::Male, false, 8},
        {"a sum of -5 is 0", 0.0f, 0, 0, 2, 11, Sex::Male, false, 0},
    };
    for (const Case& c : cases) {
        AnimalEntry* entry = Entry(c.sex, c.age, c.adult);
        entry->record.lastHarvestDate = DaysAgo(c.harvest);
        entry->record.timeWhenWasOutside = DaysAgo(c.outside);
        entry->record.timeLastMeal = DaysAgo(c.meal);
        // The daily product needs the player inside. With the flag off, no product moves the
        // harvest date to today while the mood is being worked out.
        entry->playerAndAnimalInBuilding = false;
        entry->InitialiseAnimalStatsAndProducts(c.distribution);
        EXPECT_EQ(entry->record.mood, c.mood) << c.what;
        EXPECT_EQ(entry->sexDistribution, c.distribution) << c.what;
    }
    // A new animal has not eaten since year 0: far enough to overflow a plain sum.
    AnimalEntry* fresh = Entry(Sex::Female, 0, false);
    fresh->record.timeLastMeal = ::TimeInfo{};
    // The last walk gets the same empty date, so two very large gaps enter one sum.
    fresh->record.timeWhenWasOutside = ::TimeInfo{};
    fresh->InitialiseAnimalStatsAndProducts(0);
    // A sum that wrapped round could turn positive and pass for a happy animal, so 0 shows that
    // the penalties were limited on the way.
    EXPECT_EQ(fresh->record.mood, 0);
}

// The wait is measured from the last harvest date, and a product moves that date to the present
// instead of advancing it by one wait.
TEST_F(AnimalEntryTest, TheDailyProductComesOnceForAnAdultFemaleWithThePlayerInside) {
    AnimalEntry* hen = Entry(Sex::Female, 10, true);
    // Three days are three times the wait of one day, which would show up as three events if
    // missed days were made up.
    hen->record.lastHarvestDate = DaysAgo(3);
    hen->SetAnimalProducts(true, true);
    EXPECT_EQ(g_produced, 1) << "three days away give one product";
    // The dates are compared as text, so a mismatch prints readable moments.
    EXPECT_EQ(hen->record.lastHarvestDate->ToString(), now.ToString());
    hen->SetAnimalProducts(true, true);
    EXPECT_EQ(g_produced, 1) << "the wait starts again";

    struct Case {
        const char* what;
        Sex sex;
        bool inside, adult;
    };
    // Each case breaks one of the three conditions and leaves the other two and the wait
    // fulfilled. The count stays at the 1 that the hen left.
    for (const Case& c : {Case{"a male", Sex::Male, true, true}, Case{"the player outside", Sex::Female, false, true},
                          Case{"a chick", Sex::Female, true, false}}) {
        AnimalEntry* entry = Entry(c.sex, 10, c.adult);
        entry->record.lastHarvestDate = DaysAgo(3);
        entry->SetAnimalProducts(c.inside, c.adult);
        EXPECT_EQ(g_produced, 1) << c.what;
    }
}

// SetAnimalProductsOnClick answers with a text: a refusal carries its reason, and an empty string
// means there is nothing to complain about.
TEST_F(AnimalEntryTest, TheBucketRefusesBySexAgeAndWaitAndTheIndicatorFollows) {
    // The bull and the calf have waited 5 days where 2 are enough, so the wait cannot be what
    // refuses them; the third animal is an adult female and fails on the wait alone.
    AnimalEntry* bull = Entry(Sex::Male, 10, true);
    bull->record.lastHarvestDate = DaysAgo(5);
    AnimalEntry* calf = Entry(Sex::Female, 1, false);
    calf->record.lastHarvestDate = DaysAgo(5);
    AnimalEntry* milked = Entry(Sex::Female, 10, true);
    milked->record.lastHarvestDate = DaysAgo(1);
    EXPECT_EQ(bull->SetAnimalProductsOnClick(), BrindleMark::TextCatalog::Manager::GetText("Name_Male_1"));
    EXPECT_EQ(calf->SetAnimalProductsOnClick(), BrindleMark::TextCatalog::Manager::GetText("Name_Female_1"));
    EXPECT_EQ(milked->SetAnimalProductsOnClick(), BrindleMark::TextCatalog::Manager::GetText("Name_Animal_Male_1"));
    EXPECT_EQ(g_produced, 0);

    // The indicator is wired by hand to a bare animal, with no template and no Spawn, so the test
    // decides when the record arrives.
    GameObject* body = GameObject::Create("Body");
    auto* animal = body->AddComponent<Animal>();
    GameObject* mark = GameObject::Create("Mark");
    mark->SetParent(body, false);
    auto* indicator = body->AddComponent<AnimalProductOnClickIndicator>();
    indicator->animal = animal;
    indicator->hasProductIndicator = mark;
    // The indicator starts in this frame, before the animal has an entry, and has to cope with
    // that by hiding the mark.
    Tick();
    EXPECT_FALSE(mark->activeSelf()) << "no record yet";
    AnimalEntry* cow = Entry(Sex::Female, 10, true);
    // Exactly 2 days with a wait of 2: the product is ready on the day the wait is reached, not a
    // day later.
    cow->record.lastHarvestDate = DaysAgo(2);
    // The entry is set before the event is raised, because the indicator looks it up while
    // handling the event.
    animal->animalEntry = cow;
    animal->AnimalInitialized.Raise();
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(cow->SetAnimalProductsOnClick(), "");
    EXPECT_EQ(g_produced, 1);
    EXPECT_EQ(g_lastAmount, 1) << "min = max gives it";
    // No frame runs between the harvest and this check, so the mark is hidden by the event itself
    // and not by a later update.
    EXPECT_FALSE(mark->activeSelf()) << "the product's event hides the mark";
    EXPECT_FALSE(cow->HasProductOnClick());

    // The shared species data is emptied, so this step comes last. The bull was refused for his
    // sex above, and the empty answer shows that a missing product is looked at before the sex.
    info->producibleItemOnClick = {};
    EXPECT_EQ(bull->SetAnimalProductsOnClick(), "") << "a species without a bucket product says nothing";
}

// Covers the fixed results first and then the random range, where only the trend can be checked.
TEST_F(AnimalEntryTest, TheAmountStaysWithinItsBoundsAndGrowsWithTheMood) {
    AnimalEntry* entry = Entry(Sex::Female, 10, true);
    EXPECT_EQ(entry->GetQuantityDependingOnAnimalMoodAndSkill(4, 4), 4);
    // With the bounds the wrong way round, the minimum wins: 5 and 2 give 5.
    EXPECT_EQ(entry->GetQuantityDependingOnAnimalMoodAndSkill(5, 2), 5);
    // A fixed seed makes the 400 draws below the same in each run.
    Random::InitState(7);
    int sad = 0, happy = 0;
    for (int i = 0; i < 200; ++i) {
        // Sad and happy draws alternate within one random sequence, so neither mood gets a
        // separate stretch of it.
        entry->record.mood = 0;
        const int low = entry->GetQuantityDependingOnAnimalMoodAndSkill(1, 5);
        entry->record.mood = 10;
        const int high = entry->GetQuantityDependingOnAnimalMoodAndSkill(1, 5);
        ASSERT_TRUE(low >= 1 && low <= 5 && high >= 1 && high <= 5);
        sad += low;
        happy += high;
    }
    // Over 200 pairs this asks for a mean difference of more than one unit per draw, well beyond a
    // slight lean.
    EXPECT_GT(happy, sad + 200) << "a happy animal gives clearly more";
}

// Spawn compares the record's side of the door with the player's and then picks a template by age
// and sex; the clone's name tells which one was taken.
TEST_F(AnimalEntryTest, ABodyIsMadeOnlyOnThePlayersSideOfTheDoorAndByAge) {
    Content::RegisterTemplate("T_Chick", R"({"name": "T_Chick", "components": [{"type": "Animal"}]})");
    Content::RegisterTemplate("T_Hen", R"({"name": "T_Hen", "components": [{"type": "Animal"}]})");
    Content::RegisterTemplate("T_Rooster", R"({"name": "T_Rooster", "components": [{"type": "Animal"}]})");
    Content::RegisterTemplate("T_Stone", R"({"name": "T_Stone", "components": []})");
    info->babyPrefab = "T_Chick";
    info->adultFemale = "T_Hen";
    info->adultMale = "T_Rooster";
    info->health = 4;

    // The record is outdoors while SetUp left the player in the coop, so the two sides differ.
    AnimalEntry* outdoors = Entry(Sex::Female, 10, false);
    outdoors->record.inBuilding = false;
    outdoors->Spawn(false);
    EXPECT_FALSE(outdoors->animalGO) << "the player is inside";

    struct Case {
        int age;
        Sex sex;
        const char* body;
    };
    // Age 3 equals daysToGrowUp and already counts as grown, age 2 does not. The entries are
    // passed in as not adult, so Spawn has to work adulthood out from the birth date.
    for (const Case& c : {Case{3, Sex::Female, "T_Hen(Clone)"}, Case{2, Sex::Female, "T_Chick(Clone)"},
                          Case{3, Sex::Male, "T_Rooster(Clone)"}}) {
        AnimalEntry* entry = Entry(c.sex, c.age, false);
        // An off-centre point: 2.3 and 4.7 lie in cell (2, 4), whose centre is (2.5, 4.5).
        entry->record.position = {2.3f, 4.7f, 0};
        entry->Spawn(false);
        ASSERT_TRUE(entry->animalGO) << c.body;
        EXPECT_EQ(entry->animalGO->name(), c.body);
        EXPECT_EQ(entry->Adult(), c.age >= 3);
        EXPECT_EQ(entry->health, 4);
        EXPECT_EQ(entry->animal->animalEntry.get(), entry);
        EXPECT_EQ(entry->animalGO->transform().position(), Vector3(2.5f, 4.5f, 0)) << "the centre of its cell";
        // Only the body is moved to the centre; spawning leaves the saved position as it was.
        EXPECT_EQ(entry->record.position, Vector3(2.3f, 4.7f, 0));
    }

    // The opposite mismatch: the player is outdoors and the record inside.
    scenes->SetCurrentlyPlayerInBuilding(SceneControllerManager::kNotInBuilding);
    AnimalEntry* inside = Entry(Sex::Female, 10, false);
    inside->record.position = {1, 1, 0};
    inside->Spawn(false);
    EXPECT_FALSE(inside->animalGO);
    inside->RefreshAnimalPosition();
    EXPECT_EQ(inside->record.position, Vector3(1, 1, 0)) << "no body, no change";

    // A template without an Animal component stands for wrong species data.
    info->adultFemale = "T_Stone";
    AnimalEntry* broken = Entry(Sex::Female, 10, false);
    // The player is outdoors by now, so the record has to be there too; otherwise Spawn would stop
    // at the door check and never reach the template.
    broken->record.inBuilding = false;
    LogCapture cap;
    broken->Spawn(false);
    EXPECT_FALSE(broken->animalGO);
    EXPECT_TRUE(cap.Contains("carries no Animal"));
}

// Needs no fixture, since the data is parsed straight from text. Keys left out of the JSON are
// part of the check: they must give empty results.
TEST(AnimalInfoTest, ASpeciesAssetReadsItsProductsPoolsAndSounds) {
    const auto info = AnimalInfo::FromJson(R"({"type": "Cow", "daysToGrowUp": 5,
        "producibleItemOnClick": {"itemStandart": "Milk", "minAmount": 1, "maxAmount": 2},
        "onDeathItems": [{"itemStandart": "Meat", "minAmount": 2, "maxAmount": 3}],
        "namesFemale": ["Name_Animal_Male_1"], "getHitSoundsFemale": ["CowGetHit"], "getHitSoundsMale": [],
        "interactionSoundMale": "CowInteraction"})",
                                           "test");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type, AnimalType::Cow);
    EXPECT_EQ(info->daysToGrowUp, 5);
    EXPECT_EQ(info->producibleItemOnClick.itemStandart, "Milk");
    EXPECT_EQ(info->producibleItemOnClick.maxAmount, 2);
    ASSERT_EQ(info->onDeathItems.size(), 1u);
    EXPECT_EQ(info->onDeathItems[0].minAmount, 2);
    EXPECT_EQ(info->GetHitSound(Sex::Female), SoundName::CowGetHit);
    // An animal of no particular sex uses the female sounds.
    EXPECT_EQ(info->GetHitSound(Sex::Any), SoundName::CowGetHit);
    EXPECT_EQ(info->GetHitSound(Sex::Male), SoundName::None) << "an empty array gives no sound";
    // The death sounds are not in the JSON at all, which gives the same answer as an empty array.
    EXPECT_EQ(info->GetDeathSound(Sex::Female), SoundName::None);
    EXPECT_EQ(info->GetInteractionSound(Sex::Male), SoundName::CowInteraction);
    EXPECT_EQ(info->GetRandomName(Sex::Female), BrindleMark::TextCatalog::Manager::GetText("Name_Animal_Male_1"));
    // Without a name pool for the sex, the name is empty and nothing is drawn.
    EXPECT_EQ(info->GetRandomName(Sex::Male), "");

    LogCapture cap;
    // Valid JSON, but an array where an object is expected: the result is empty, and the log names
    // the source passed as second argument.
    EXPECT_FALSE(AnimalInfo::FromJson("[1]", "broken"));
    EXPECT_TRUE(cap.Contains("broken"));
}
