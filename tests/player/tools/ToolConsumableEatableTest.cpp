/*
 * Checks eating and drinking: the sound and movement info set before the animation, and the
 * health, energy and popups that follow it. Eat runs both steps on an item just put in the bag, so
 * a test sets the stats, eats, then reads the stats, the popups or the count of energy events. The
 * expected numbers come from the item attributes in the shared fixture's kItems.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/movement/MovementInfo.h"
#include "player/tools/ToolConsumableEatable.h"
#include "tests/player/tools/ToolFixture.h"

using namespace engine;

namespace {

// Global because the event is given a plain function; SetUp zeroes it so that counts don't pass
// from test to test.
int energyChanges = 0;
void OnEnergyChanged() {
    ++energyChanges;
}

class ToolConsumableEatableTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        energyChanges = 0;
        stats->EnergyChanged.Subscribe(&OnEnergyChanged);
    }
    void TearDown() override {
        // Comes before the base tear-down, while stats still points to a live object.
        stats->EnergyChanged.Unsubscribe(&OnEnergyChanged);
        ToolSceneTest::TearDown();
    }
    void Eat(const char* name) {
        player->playerInventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view(name)), 1);
        MovementInfo info;
        food.DoBeforeUseToolAnimation(nullptr, Item(name), {0, -1, 0}, info);
        EXPECT_TRUE(info.isEating) << name;
        food.DoAfterUseToolAnimation(nullptr, Item(name), {0, -1, 0});
    }
    ToolConsumableEatable food;
};

}  // namespace

TEST_F(ToolConsumableEatableTest, HealthAndEnergyMoveByTheItemsValuesWithinTheirBounds) {
    // Bread gives 95 + 20 = 115, cut to 100, and 50 + 10 = 60; Bitter Root gives 20 - 30 = -10,
    // which is kept, and 5 - 10 = -5, raised to 0.
    const struct {
        const char* food;
        int health, energy;
        int healthAfter, energyAfter;
    } cases[] = {
        {"Bread", 95, 50, 100, 60},      // capped at the maximum
        {"Tea", 50, 95, 50, 100},        // no "HealthPoints": health untouched
        {"Bitter Root", 20, 5, -10, 0},  // health has no floor, energy stops at 0
    };
    for (const auto& c : cases) {
        stats->SetCurrentHealth(c.health);
        stats->SetCurrentEnergy(c.energy);
        Eat(c.food);
        EXPECT_EQ(stats->CurrentHealth(), c.healthAfter) << c.food;
        EXPECT_EQ(stats->CurrentEnergy(), c.energyAfter) << c.food;
    }
}

TEST_F(ToolConsumableEatableTest, PopupsShowTheItemsValuesInGreenAndBlueOverThePlayer) {
    stats->SetCurrentHealth(95);
    // Zeroed just before eating, so that only events raised by the meal count.
    energyChanges = 0;
    Eat("Bread");
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    // Health comes first in the list and energy second.
    EXPECT_EQ(popups[0].text, "20") << "the item's value, not the 5 that fitted";
    EXPECT_FLOAT_EQ(popups[0].colour.g, 1);
    EXPECT_FLOAT_EQ(popups[0].colour.b, 0);
    EXPECT_NEAR(popups[0].at.y, 2, 0.05f) << "shown at the height, rising since";
    EXPECT_EQ(popups[1].text, "10");
    EXPECT_FLOAT_EQ(popups[1].colour.b, 1);
    EXPECT_FLOAT_EQ(popups[1].colour.g, 0);
    EXPECT_NEAR(popups[1].at.y, 1.5f, 0.05f);
    EXPECT_EQ(energyChanges, 1);
}

TEST_F(ToolConsumableEatableTest, ALowerEnergyIsAnnounced) {
    stats->SetCurrentEnergy(5);
    energyChanges = 0;
    Eat("Bitter Root");
    EXPECT_EQ(stats->CurrentEnergy(), 0);
    EXPECT_EQ(energyChanges, 1);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].text, "-30");
    // Energy fell by only 5, from 5 to 0, yet the popup shows the item's full -10.
    EXPECT_EQ(popups[1].text, "-10");
}

TEST_F(ToolConsumableEatableTest, ADrinkSoundsLikeDrinkingAndEverythingElseLikeEating) {
    // IsDrink is true for Tea, false for Bitter Root and absent for Pebble Candy, so an absent
    // value counts as food.
    const struct {
        const char* item;
        const char* sound;
    } cases[] = {{"Tea", "Drink"}, {"Bitter Root", "Eat"}, {"Pebble Candy", "Eat"}};
    for (const auto& c : cases) {
        AudioPlayback::Clear();
        MovementInfo info;
        // The sound belongs to the step before the animation, which takes nothing, so the bag
        // needs no item here.
        food.DoBeforeUseToolAnimation(nullptr, Item(c.item), {1, 0, 0}, info);
        EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{c.sound})) << c.item;
        EXPECT_EQ(info.direction, Direction::Right);
    }
    EXPECT_EQ(food.GetAnimationType(), PartVariantType::Eating);
}

TEST_F(ToolConsumableEatableTest, FoodWithoutValuesIsEatenWithoutEffect) {
    stats->SetCurrentHealth(40);
    stats->SetCurrentEnergy(40);
    Eat("Pebble Candy");
    EXPECT_EQ(stats->CurrentHealth(), 40);
    EXPECT_EQ(stats->CurrentEnergy(), 40);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(player->playerInventory->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view("Pebble Candy"))),
              0)
        << "used up all the same";
}
