/*
 * Checks when the camp fire's cooking hint shows its food and wood icons, which cooks still get
 * the hint, and when it writes its help line to the log. The tests change the fire's fuel, item
 * and state flags or move the player, then read the icons' active flags, the hint's own flag or
 * the captured lines. No frame passes between a setter on the fire and the check after it, so the
 * hint has to react within the call. Walking does take frames, which the shared fixture runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Concat.h"
#include "platform/render/SpriteRenderer.h"
#include "story/hints/FireTutorial.h"
#include "tests/story/hints/HintsFixture.h"

using BrindleMark::Hints::FireTutorial;
using State = CraftingTransformerBuildableInteractable::CraftingState;

namespace {

// The fire's hint has its own area of two units and the two icons, their sprites half faded.
class FireTutorialTest : public hintstest::HintsTest {
protected:
    void SetUp() override {
        HintsTest::SetUp();
        // The first text is pasted into the hint's component list, the second into its child list.
        // Food has a green of 0.5 so that a test can tell a change of alpha from a reset of the
        // whole colour.
        Make(R"({"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}, {"type": "TriggerSensor"},
                {"type": "FireTutorial", "playerTriggerSensor": "Fire/Hint", "crafting": "Fire",
                 "tutorialFoodIcon": "Fire/Hint/Food", "tutorialWoodIcon": "Fire/Hint/Wood"})",
             R"({"name": "Food", "components": [{"type": "SpriteRenderer", "color": [1, 0.5, 1, 0.5]}]},
                {"name": "Wood", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5]}]})");
        tutorial = hint->GetComponent<FireTutorial>();
        food = hint->FindChild("Food");
        wood = hint->FindChild("Wood");
    }
    // The fire needs fuel, holds nothing and reports that it waits to cook.
    void ColdAndEmpty() const {
        machine->SetNeedFuel(true);
        machine->SetHasItemForProduction(false);
        // The state is set last, when the fuel and item flags already hold their values.
        machine->SetStateValue(State::PreparingToCraft);
    }
    void Reenable() const {
        hint->SetActive(false);
        hint->SetActive(true);
    }

    FireTutorial* tutorial = nullptr;
    engine::GameObject* food = nullptr;
    engine::GameObject* wood = nullptr;
};

}  // namespace

TEST_F(FireTutorialTest, BothIconsShowNearAColdEmptyFireWaitingToCookAndNeitherWhileItCooks) {
    WalkTo(0, 0);
    machine->SetNeedFuel(true);
    EXPECT_FALSE(wood->activeSelf()) << "no state reported yet";

    ColdAndEmpty();
    EXPECT_TRUE(food->activeSelf());
    EXPECT_TRUE(wood->activeSelf());
    EXPECT_FLOAT_EQ(food->GetComponent<engine::SpriteRenderer>()->color().a, 1.f);
    EXPECT_FLOAT_EQ(food->GetComponent<engine::SpriteRenderer>()->color().g, 0.5f) << "only the alpha";

    machine->SetNeedFuel(false);
    EXPECT_TRUE(food->activeSelf());
    EXPECT_FALSE(wood->activeSelf());

    machine->SetStateValue(State::InCrafting);
    EXPECT_FALSE(food->activeSelf());
    EXPECT_FALSE(wood->activeSelf());

    // Both icons are wanted again before the player leaves, so it is the walk that hides them. The
    // second call then reports from a distance, where the fire's news must not bring them back.
    ColdAndEmpty();
    WalkAway();
    EXPECT_FALSE(food->activeSelf());
    EXPECT_FALSE(wood->activeSelf());
    ColdAndEmpty();
    EXPECT_FALSE(food->activeSelf()) << "away from the fire";
}

TEST_F(FireTutorialTest, OnlyABeginnerCookKeepsTheHintOn) {
    struct CookCase {
        int32_t level;
        int32_t exp;
        bool on;
    };
    // The rows sit on the limit: at level 0, 49 experience keeps the hint and 50 drops it, and
    // level 1 drops it even with no experience.
    for (const CookCase& c : std::vector<CookCase>{{0, 49, true}, {0, 50, false}, {1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", experience " << c.exp);
        // The row before may have left the hint off, so the cook is made a beginner again before
        // it is switched on.
        Cooking().level = 0;
        Cooking().exp = 0;
        hint->SetActive(true);
        Cooking().level = c.level;
        Cooking().exp = c.exp;
        EXPECT_TRUE(hint->activeSelf()) << "nothing changes until it is enabled again";
        Reenable();
        EXPECT_EQ(hint->activeSelf(), c.on);
    }
}

TEST_F(FireTutorialTest, EveryUseThatDoesNothingWritesTheHelpLine) {
    WalkTo(0, 0);
    const std::string help = engine::Concat(
        "Message: ", BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::MessageTutorial_FireCooking));
    // Hold was not called, so the player has neither wood nor a potato to give and both uses do
    // nothing.
    machine->Interact();
    machine->Interact();
    EXPECT_EQ(Count(help), 2);
    hint->SetActive(false);
    machine->Interact();
    EXPECT_EQ(Count(help), 2) << "a disabled hint no longer listens";
}
