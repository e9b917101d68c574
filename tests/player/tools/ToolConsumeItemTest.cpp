/*
 * Checks the steps shared by tools that use up an item: one is taken from the bag, then the effect
 * runs and the gamepad rumbles, or an error is logged and nothing else happens when it can't be
 * taken. Scroll is a minimal tool that records the bag's count inside EffectOnUse, which shows the
 * order of removal and effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/movement/MovementInfo.h"
#include "player/tools/ToolConsumeItem.h"
#include "tests/player/tools/ToolFixture.h"

using namespace engine;

namespace {

// Notes each effect with how many of the item the bag still held when it ran.
class Scroll : public ToolConsumeItem {
public:
    std::vector<int32_t> heldAtEffect;
    void EffectOnUse(const InvItemInfo& item) override {
        // Goes through Player::Instance() because the effect is handed only the item.
        heldAtEffect.push_back(Player::Instance()->playerInventory->GetItemAmount(item.Item()->GetItemDefinition()));
    }
};

class ToolConsumeItemTest : public tooltest::ToolSceneTest {
protected:
    int32_t Held(const char* name) const {
        return player->playerInventory->GetItemAmount(*InvRegistry::GetItemDefinition(std::string_view(name)));
    }
    void Give(const char* name, int32_t amount) const {
        player->playerInventory->AddItem(*InvRegistry::GetItemDefinition(std::string_view(name)), amount);
    }
    Scroll scroll;
};

}  // namespace

TEST_F(ToolConsumeItemTest, OneItemLeavesTheBagBeforeItsEffectAndTheGamepadRumbles) {
    Give("Bread", 2);
    scroll.DoAfterUseToolAnimation(nullptr, Item("Bread"), {1, 0, 0});
    // Two were given and the effect saw 1, so the removal came first; the single entry also means
    // the effect ran once.
    EXPECT_EQ(scroll.heldAtEffect, (std::vector<int32_t>{1}));
    EXPECT_EQ(Held("Bread"), 1);
    const auto rumbles = Rumbles();
    ASSERT_FALSE(rumbles.empty());
    // One rumble leaves a request for each motor, so the test reads the first and doesn't count
    // them.
    EXPECT_FLOAT_EQ(rumbles[0].level, 0.5f);
    EXPECT_FLOAT_EQ(rumbles[0].duration, 0.15f);
    EXPECT_EQ(stats->CurrentEnergy(), 100) << "using up an item costs no energy";
}

TEST_F(ToolConsumeItemTest, AnItemThatCannotBeTakenFromTheBagHasNoEffect) {
    LogCapture log;
    // No Give comes before this, so the bag holds no Bread to take.
    scroll.DoAfterUseToolAnimation(nullptr, Item("Bread"), {1, 0, 0});
    EXPECT_TRUE(scroll.heldAtEffect.empty()) << "no free meal";
    EXPECT_TRUE(Rumbles().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't use Bread"));

    // An info with no item must not reach the effect either.
    scroll.DoAfterUseToolAnimation(nullptr, InvItemInfo::None(), {1, 0, 0});
    EXPECT_TRUE(scroll.heldAtEffect.empty());
}

TEST_F(ToolConsumeItemTest, ItIsAlwaysValidAndFacesTheDirectionOfUse) {
    EXPECT_TRUE(scroll.Validate({}, nullptr, Item("Bread")).first);
    EXPECT_EQ(scroll.Validate({}, nullptr, Item("Bread")).second, BrindleMark::UI::CursorValidityErrorEnum::None);
    EXPECT_TRUE(scroll.CanCursorBeUsedInInvalidState({}, nullptr, Item("Bread")));
    EXPECT_EQ(scroll.GetAnimationType(), PartVariantType::None);
    const struct {
        Vector3Int direction;
        Direction facing;
    } cases[] = {{{1, 0, 0}, Direction::Right},
                 {{-1, 0, 0}, Direction::Left},
                 {{0, 1, 0}, Direction::Up},
                 {{0, -1, 0}, Direction::Down}};
    for (const auto& c : cases) {
        MovementInfo info;
        // Starts from None so that a matching direction can only come from the tool.
        info.direction = Direction::None;
        scroll.DoBeforeUseToolAnimation(nullptr, Item("Bread"), c.direction, info);
        EXPECT_EQ(info.direction, c.facing);
    }
}
