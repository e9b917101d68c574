/*
 * Checks the seed package tool: where seeds may be sown, and what one sowing changes. The fixture
 * puts seeds in the player's bag and listens for the planted event, so a test can follow a sowing
 * from the held item to the cell's plant, the bag, the sound and the energy cost. An item with no
 * crop behind it must leave all of these untouched.
 */
#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/tools/ToolSeedPackage.h"
#include "tests/player/tools/FarmToolFixture.h"
#include "world/grid/GridPropertyDetails.h"

namespace {

class ToolSeedPackageTest : public farmtooltest::FarmToolTest {
protected:
    void SetUp() override {
        FarmToolTest::SetUp();
        seeds = Asset<ToolSeedPackage>("ToolSeed");
        ASSERT_TRUE(seeds);
        EventHandler::OnPlanted.Subscribe(&CountPlanted);
        // The list is static and keeps its names from test to test, so it is emptied here.
        planted.clear();
    }
    void TearDown() override {
        EventHandler::OnPlanted.Unsubscribe(&CountPlanted);
        FarmToolTest::TearDown();
    }
    engine::InvItemInfo SeedsInBag(const std::string& name) {
        // Three seeds go into the bag while the returned info stands for one held item. A
        // successful sowing therefore leaves 2 in the bag, a refused one 3.
        Give(name, 3);
        return engine::InvRegistry::CreateItemInfo(*engine::InvRegistry::GetItemDefinition(std::string_view(name)), 1);
    }

    // Static, because the event takes a plain function and that function has no test object to
    // write to.
    static inline std::vector<std::string> planted;
    static void CountPlanted(engine::InvItemDefinition* crop) { planted.push_back(crop ? crop->name() : "none"); }
    std::shared_ptr<ToolSeedPackage> seeds;
};

}  // namespace

TEST_F(ToolSeedPackageTest, SeedsGoOnlyOnDugEmptyCells) {
    const struct {
        const char* name;
        int dug;
        uint32_t plant;
        bool valid;
    } cases[] = {
        {"grass", -1, 0, false},
        {"dug and empty", 0, 0, true},
        {"dug with a crop", 0, 5, false},
    };
    for (const auto& c : cases) {
        // The same cell serves all rows; both fields that matter are written anew each time.
        const Tool::Cell cell = CellAt(2, 2);
        cell->daysSinceDug = c.dug;
        cell->plant.id = c.plant;
        // The whole pair is compared, so a refused cell must also carry no error for the cursor.
        EXPECT_EQ(seeds->Validate({}, cell, engine::InvItemInfo::None()),
                  Tool::Validity(c.valid, BrindleMark::UI::CursorValidityErrorEnum::None))
            << c.name;
    }
    EXPECT_FALSE(seeds->Validate({}, nullptr, engine::InvItemInfo::None()).first);
    EXPECT_EQ(seeds->GetAnimationType(), PartVariantType::Seeds);
}

TEST_F(ToolSeedPackageTest, SowingPlantsTheCropTakesOneSeedAndReportsIt) {
    const engine::InvItemInfo held = SeedsInBag("Parsnip Seeds");
    const Tool::Cell cell = CellAt(6, 5);
    cell->daysSinceDug = 0;
    seeds->DoBeforeUseToolAnimation(cell, held, {0, 1, 0}, movement);
    EXPECT_TRUE(movement.sow);
    EXPECT_EQ(movement.direction, Direction::Up);
    seeds->DoAfterUseToolAnimation(cell, held, {0, 1, 0});
    const auto* parsnip = engine::InvRegistry::GetItemDefinition(std::string_view("Parsnip"));
    // The cell stores the id of the crop's default item, not that of the seed that was used.
    EXPECT_EQ(cell->plant.id, parsnip->DefaultItem()->ID());
    EXPECT_EQ(cell->plant.growthDays, 0);
    EXPECT_FALSE(cell->plant.withered);
    EXPECT_EQ(InBag("Parsnip Seeds"), 2);
    EXPECT_EQ(planted, std::vector<std::string>{"Parsnip"});
    EXPECT_EQ(Played("SowSeeds"), 1);
    EXPECT_EQ(energyEvents, std::vector<int32_t>{1});
    // Sowing filled the plant id, so the same validation that allows dug empty ground now refuses
    // this cell.
    EXPECT_FALSE(seeds->Validate({}, cell, held).first) << "the cell is taken now";
}

TEST_F(ToolSeedPackageTest, ASeedItemWithoutACropDoesNothing) {
    const engine::InvItemInfo held = SeedsInBag("Mystery Seeds");
    const Tool::Cell cell = CellAt(6, 5);
    // The ground is made ready, so the missing crop is the one reason left for nothing to happen.
    cell->daysSinceDug = 0;
    seeds->DoAfterUseToolAnimation(cell, held, {1, 0, 0});
    EXPECT_EQ(cell->plant.id, 0u);
    EXPECT_EQ(InBag("Mystery Seeds"), 3);
    EXPECT_TRUE(planted.empty());
    EXPECT_TRUE(energyEvents.empty());
    EXPECT_EQ(Played("SowSeeds"), 0);
}
