/*
 * Follows the links in the content directory's data for the chicken and the cow: from item to
 * record template, from the template to the species data, and from there to products, food,
 * bodies, names, sounds and home. The fixture sets the content root and resets the item registry
 * before and after a test, so lookups start from that directory. A log capture spans the whole
 * walk, and an error logged anywhere in it fails the test.
 */
#include <gtest/gtest.h>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvRegistry.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalsManager.h"

using namespace engine;

namespace {

class AnimalsContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
        InvRegistry::Reset();
    }
    void TearDown() override {
        InvRegistry::Reset();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(AnimalsContentTest, TheChickenLaysEggsAndTheCowGivesMilkByBucket) {
    LogCapture cap;
    ASSERT_TRUE(InvRegistry::GetItemCategory("Animal"));
    struct Case {
        const char* item;
        AnimalType type;
        const char* daily;
        const char* bucket;
    };
    // An empty string means the animal has no product of that kind: the chicken must have "Egg" as
    // its daily item and nothing on click, the cow nothing daily and "Milk" on click.
    for (const Case& c : {Case{"Chicken", AnimalType::Chicken, "Egg", ""}, Case{"Cow", AnimalType::Cow, "", "Milk"}}) {
        const InvItemDefinition* definition = InvRegistry::GetItemDefinition(std::string_view(c.item));
        ASSERT_TRUE(definition) << c.item;
        // Starts below zero so that a value left unread also fails the check for more than zero.
        float probability = -1;
        EXPECT_TRUE(definition->DefaultItem()->TryGetAttributeValue("AnimalProbabilityToSpawnFemale", probability));
        EXPECT_GT(probability, 0.0f);
        auto* manager = GameObject::Create("AnimalsManager")->AddComponent<AnimalsManager>();
        const std::string entryTemplate = manager->TemplateOf(c.type);
        ASSERT_FALSE(entryTemplate.empty()) << c.item;
        GameObject* object = Instantiate(entryTemplate);
        ASSERT_TRUE(object);
        const AnimalEntry* entry = object->GetComponent<AnimalEntry>();
        ASSERT_TRUE(entry && entry->animalInfo) << c.item;
        const AnimalInfo& info = *entry->animalInfo;
        EXPECT_EQ(info.type, c.type);
        EXPECT_EQ(info.producibleItem.HasItem(), *c.daily != 0) << c.item;
        if (*c.daily) {
            EXPECT_EQ(info.producibleItem.itemStandart, c.daily);
        }
        EXPECT_EQ(info.producibleItemOnClick.HasItem(), *c.bucket != 0) << c.item;
        if (*c.bucket) {
            EXPECT_EQ(info.producibleItemOnClick.itemStandart, c.bucket);
        }
        EXPECT_TRUE(InvRegistry::GetItemDefinition(std::string_view(info.foodDefinition))) << c.item;
        for (const std::string& body : {info.babyPrefab, info.adultFemale, info.adultMale})
            EXPECT_TRUE(Content::HasTemplate(body)) << body;
        ASSERT_FALSE(info.namesFemale.empty());
        ASSERT_FALSE(info.namesMale.empty());
        EXPECT_FALSE(info.GetRandomName(Sex::Female).empty()) << c.item;
        EXPECT_FALSE(BrindleMark::TextCatalog::Manager::GetText(info.wrongSexMessage).empty()) << c.item;
        EXPECT_NE(info.GetHitSound(Sex::Male), SoundName::None);
        EXPECT_EQ(info.houseInfo.homeScene, SceneName::Building_Coop);
        // Removed before the next animal's pass creates a manager of its own, so two never live at
        // once.
        DestroyImmediate(&manager->gameObject());
    }
    for (const auto& line : cap.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
