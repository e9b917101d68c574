/*
 * Checks that a bucket finds animals by layer and position, milks a cow that has a product, and
 * spends energy only when something was produced. Each use validates the cursor position first,
 * which gathers the animals there, and then performs the action on them. A stopped clock and a
 * hand-made description of the cow fix when its product is ready. Results are read from the
 * production and energy events and from the logged message.
 */
#include <gtest/gtest.h>

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "player/tools/ToolBucket.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "world/time/TimeManager.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class ToolBucketTest : public farmtooltest::FarmToolTest {
protected:
    void RegisterContent() override {
        FarmToolTest::RegisterContent();
        // The translation's language must equal the default language, 10, for the message key to
        // turn into "Not yet", and the key must equal the one given to the cow below.
        engine::Content::RegisterResource("LocalizationFile.json", R"({"defaultLanguage": 10, "allText": [
            {"ID": "AnimalInfo_Cow_NotReadyMilk", "enumID": 230, "translations": [{"language": 10, "word": "Not yet"}]}]})");
    }
    void SetUp() override {
        FarmToolTest::SetUp();
        bucket = Asset<ToolBucket>("ToolBucket");
        ASSERT_TRUE(bucket);
        auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Stop the clock before setting the day, so that frames run by the helpers cannot move the
        // date while readiness is being tested.
        clock->StopTimeFromStoryScript();
        clock->TimeInfo().gameDay = 10;
        produced = 0;
        EventHandler::AnimalProducedItems.Subscribe(&CountProduced);
        cowKind->type = AnimalType::Cow;
        cowKind->daysToGrowUp = 2;
        // One day between products: the first use on day 10 finds one, and a second use on that
        // same day does not.
        cowKind->daysToProduceItemOnClick = 1;
        // The product is named by item name, and the fixture's item table has to contain it.
        cowKind->producibleItemOnClick = {1, 1, "Stone"};
        cowKind->notReadyToProduceItemMessage = "AnimalInfo_Cow_NotReadyMilk";
    }
    void TearDown() override {
        EventHandler::AnimalProducedItems.Unsubscribe(&CountProduced);
        FarmToolTest::TearDown();
    }
    // An adult female of the kind, whose product was last taken today.
    Animal* AnimalAt(AnimalType type, engine::Vector3 at, int layer = BrindleMark::Layers::Choppable) {
        engine::GameObject* object = engine::GameObject::Create("Animal");
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        auto* entry = object->AddComponent<AnimalEntry>();
        entry->record.type = type;
        entry->record.sex = Sex::Female;
        // A default date rather than the clock's day 10, which leaves the cow with a product for
        // the first use.
        entry->record.lastHarvestDate = ::TimeInfo{};
        entry->SetAdult(true);
        // Only a cow gets this description; the chicken and the pig keep the entry's own default.
        if (type == AnimalType::Cow) entry->animalInfo = cowKind;
        auto* animal = object->AddComponent<Animal>();
        // Linked before the frame runs, so the animal already has its record in its first update.
        animal->animalEntry = entry;
        Tick();
        return animal;
    }
    // The order matters: the action works on the animals that the validation before it collected
    // at this point.
    void Use(engine::Vector3 at) {
        bucket->Validate(at, nullptr, engine::InvItemInfo::None());
        bucket->DoBeforeUseToolAnimation(nullptr, engine::InvItemInfo::None(), {1, 0, 0}, movement);
    }

    static inline int produced = 0;
    static void CountProduced(engine::InvItemDefinition*, int32_t) { ++produced; }
    std::shared_ptr<AnimalInfo> cowKind = std::make_shared<AnimalInfo>();
    std::shared_ptr<ToolBucket> bucket;
};

}  // namespace

TEST_F(ToolBucketTest, OnlyAnimalsOnTheChoppableLayerUnderTheCursorCount) {
    AnimalAt(AnimalType::Cow, {2.5f, 2.5f, 0});
    // Same kind and setup on layer 0, so only the layer can explain the different answer.
    AnimalAt(AnimalType::Cow, {6.5f, 2.5f, 0}, 0);
    EXPECT_TRUE(bucket->Validate({2.5f, 2.5f, 0}, nullptr, engine::InvItemInfo::None()).first);
    EXPECT_EQ(bucket->Animals().size(), 1u);
    EXPECT_FALSE(bucket->Validate({6.5f, 2.5f, 0}, nullptr, engine::InvItemInfo::None()).first);
    // Without this, a use over the second animal could still milk the first one.
    EXPECT_TRUE(bucket->Animals().empty()) << "the last validation's list is emptied";
}

TEST_F(ToolBucketTest, AChickenOrAPigGivesNothingAndACowAnswersWithItsText) {
    AnimalAt(AnimalType::Chicken, {2.5f, 2.5f, 0});
    AnimalAt(AnimalType::Pig, {4.5f, 2.5f, 0});
    Animal* cow = AnimalAt(AnimalType::Cow, {6.5f, 2.5f, 0});
    // Uses both before the cow, so that the empty counters belong to these two alone.
    for (const float x : {2.5f, 4.5f}) Use({x, 2.5f, 0});
    EXPECT_EQ(produced, 0);
    EXPECT_TRUE(energyEvents.empty());

    Use({6.5f, 2.5f, 0});
    EXPECT_EQ(produced, 1) << "milked";
    EXPECT_EQ(energyEvents, std::vector<int32_t>{2});
    {
        LogCapture log;
        // Same place and same day: the milking above has set the harvest date, so the cow now
        // answers with its text.
        Use({6.5f, 2.5f, 0});
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Message: Not yet"));
    }
    EXPECT_EQ(produced, 1) << "the product was just taken";
    EXPECT_EQ(energyEvents, std::vector<int32_t>{2}) << "an unready cow only shows its message";
    EXPECT_TRUE(cow->animalEntry->HasProductOnClick() == false);
}
