#include <gtest/gtest.h>

#include "core/constants/Layers.h"
#include "player/tools/ToolBucket.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class ToolBucketTest : public farmtooltest::FarmToolTest {
protected:
    void SetUp() override {
        FarmToolTest::SetUp();
        bucket = Asset<ToolBucket>("ToolBucket");
        ASSERT_TRUE(bucket);
        asked = 0;
        answer.clear();
        ToolBucket::produceItemOnClick = [](Animal&) {
            ++asked;
            return answer;
        };
    }
    void TearDown() override {
        ToolBucket::produceItemOnClick = nullptr;
        FarmToolTest::TearDown();
    }
    Animal* AnimalAt(AnimalType type, engine::Vector3 at, int layer = BrindleMark::Layers::Choppable) {
        engine::GameObject* object = engine::GameObject::Create("Animal");
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
        auto* entry = object->AddComponent<AnimalEntry>();
        entry->record.type = type;
        auto* animal = object->AddComponent<Animal>();
        animal->animalEntry = entry;
        Tick();
        return animal;
    }
    void Use(engine::Vector3 at) {
        bucket->Validate(at, nullptr, engine::InvItemInfo::None());
        bucket->DoBeforeUseToolAnimation(nullptr, engine::InvItemInfo::None(), {1, 0, 0}, movement);
    }

    static inline int asked = 0;
    static inline std::string answer;
    std::shared_ptr<ToolBucket> bucket;
};

}  // namespace

TEST_F(ToolBucketTest, OnlyAnimalsOnTheChoppableLayerUnderTheCursorCount) {
    AnimalAt(AnimalType::Cow, {2.5f, 2.5f, 0});
    AnimalAt(AnimalType::Cow, {6.5f, 2.5f, 0}, 0);
    EXPECT_TRUE(bucket->Validate({2.5f, 2.5f, 0}, nullptr, engine::InvItemInfo::None()).first);
    EXPECT_EQ(bucket->Animals().size(), 1u);
    EXPECT_FALSE(bucket->Validate({6.5f, 2.5f, 0}, nullptr, engine::InvItemInfo::None()).first);
    EXPECT_TRUE(bucket->Animals().empty()) << "the last validation's list is emptied";
}

TEST_F(ToolBucketTest, AChickenOrAPigGivesNothingAndACowAnswersWithItsText) {
    AnimalAt(AnimalType::Chicken, {2.5f, 2.5f, 0});
    AnimalAt(AnimalType::Pig, {4.5f, 2.5f, 0});
    AnimalAt(AnimalType::Cow, {6.5f, 2.5f, 0});
    for (const float x : {2.5f, 4.5f}) {
        Use({x, 2.5f, 0});
        EXPECT_EQ(asked, 0) << x;
    }
    answer = "The cow is not ready yet";
    {
        LogCapture log;
        Use({6.5f, 2.5f, 0});
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Message: The cow is not ready yet"));
    }
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(energyEvents.empty()) << "an unready cow only shows its message";
    answer.clear();
    Use({6.5f, 2.5f, 0});
    EXPECT_EQ(energyEvents, std::vector<int32_t>{2}) << "milked";
}

TEST_F(ToolBucketTest, WithoutAnimalProductsACowGivesNothing) {
    ToolBucket::produceItemOnClick = nullptr;
    AnimalAt(AnimalType::Cow, {6.5f, 2.5f, 0});
    Use({6.5f, 2.5f, 0});
    EXPECT_TRUE(energyEvents.empty());
}
