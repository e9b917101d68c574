/*
 * Checks when a tree's fruit area counts as within reach, when its icon shows and when fruit can
 * be picked. Both tests build the same stage from a template, bind the area to its TreeObject,
 * then move the player in and out with the fixture's WalkTo and WalkAway. Results are read from
 * the register, the icon's active state and the number of vibration requests.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"
#include "world/interactables/InteractablesFixture.h"
#include "world/trees/FruitTreeInteractable.h"
#include "world/trees/TreeObject.h"

using namespace engine;

namespace {

// A stage object with its fruit area: a trigger around the tree and a hidden icon.
constexpr const char* kStage =
    R"({"name": "Stage", "components": [{"type": "TreeObject", "fruitTreeInteractable": "Fruit"}],
  "children": [{"name": "Fruit", "components": [
      {"type": "CircleCollider2D", "isTrigger": true, "radius": 1.0}, {"type": "TriggerSensor"},
      {"type": "FruitTreeInteractable", "sensor": "Fruit", "iconInteractable": "Fruit/Icon", "spawnPosition": "Fruit"}],
    "children": [{"name": "Icon", "active": false, "components": [{"type": "SpriteRenderer"}]}]}]})";

class FruitTreeInteractableTest : public interactablestest::InteractablesTest {
protected:
    // The stage stands at the origin, where the tests later send the player, so the player ends up
    // at the centre of the trigger of radius 1.
    FruitTreeInteractable* MakeFruitArea() {
        Content::RegisterTemplate("T_FruitStage", kStage);
        GameObject* stage = Instantiate("T_FruitStage", Vector3{0, 0, 0});
        Tick();
        auto* area = stage->GetComponentInChildren<FruitTreeInteractable>();
        area->Init(stage->GetComponent<TreeObject>());
        return area;
    }
    // A running total, so a caller must compare it with a count taken earlier.
    static size_t Rumbles() { return InputMapper::Get().vibrationRequests().size(); }
};

}  // namespace

TEST_F(FruitTreeInteractableTest, ThePlayerInTheAreaHoldsItInTheRegisterAndAGamepadSeesTheIcon) {
    FruitTreeInteractable* area = MakeFruitArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->showOnlyWhenJoystickControl);
    GameObject* icon = area->iconInteractable.get();

    interactablestest::UseController(ControllerType::Mouse);
    WalkTo({0, 0, 0});
    EXPECT_TRUE(area->PlayerInside());
    EXPECT_EQ(Register().Get(), area) << "the gamepad button reaches it through the register";
    EXPECT_FALSE(icon->activeSelf()) << "mouse users pick through the tree, without an icon";
    WalkAway();
    EXPECT_FALSE(Register().Contains(*area));

    interactablestest::UseController(ControllerType::Joystick);
    WalkTo({0, 0, 0});
    EXPECT_TRUE(icon->activeSelf());
    const size_t before = Rumbles();
    area->Interact();
    EXPECT_EQ(Rumbles() - before, 2u) << "both motors rumble once the fruit is picked";
    WalkAway();
    EXPECT_FALSE(icon->activeSelf());
    // The player has left, so this call must add nothing: the difference stays at the 2 requests
    // of the first pick.
    area->Interact();
    EXPECT_EQ(Rumbles() - before, 2u) << "out of reach nothing is picked";
}

TEST_F(FruitTreeInteractableTest, ATreeWithoutFruitLetsTheRegisterGoUntilFruitGrowsAgain) {
    FruitTreeInteractable* area = MakeFruitArea();
    interactablestest::UseController(ControllerType::Joystick);
    WalkTo({0, 0, 0});
    ASSERT_EQ(Register().Get(), area);

    // The player is still inside, so it is the disabling, not an exit from the trigger, that must
    // empty the register and hide the icon.
    area->SetEnabled(false);
    EXPECT_FALSE(Register().Contains(*area)) << "a bare tree does not stand in front of other interactables";
    EXPECT_FALSE(area->iconInteractable->activeSelf());
    // No new entry happens here. The area has to remember the player through the disabled spell to
    // register itself again.
    area->SetEnabled(true);
    EXPECT_EQ(Register().Get(), area);
    EXPECT_TRUE(area->iconInteractable->activeSelf());

    area->SetEnabled(false);
    // The exit comes while the area is disabled and must still be noticed, or enabling it would
    // register an area nobody stands in.
    WalkAway();
    area->SetEnabled(true);
    EXPECT_FALSE(Register().Contains(*area)) << "fruit grown after the player left registers nothing";
}
