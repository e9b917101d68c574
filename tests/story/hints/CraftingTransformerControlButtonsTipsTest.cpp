/*
 * Checks when the control tip at a crafting fire shows and which of its three variants it uses.
 * The tip answers to two things, the player entering or leaving the zone and the event hub telling
 * of a new item or an empty hand, and the tests drive each of them separately. The variant is read
 * after the item is taken again, once the controller or platform has changed.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "platform/engine/Application.h"
#include "platform/input/InputMapper.h"
#include "platform/render/SpriteRenderer.h"
#include "story/hints/CraftingTransformerControlButtonsTips.h"
#include "tests/story/hints/HintsFixture.h"

using engine::ControllerType;

namespace {

// The fire's tip in three variants, its sprite faded out.
class CraftingTipsTest : public hintstest::HintsTest {
protected:
    // The tip starts inactive and with alpha 0, so a test can tell showing the object from
    // restoring its sprite.
    void SetUp() override {
        HintsTest::SetUp();
        Make(R"({"type": "CraftingTransformerControlButtonsTips", "crafting": "Fire", "tip": "Fire/Hint/Tip",
                 "mouseAndKeyboardTip": "Fire/Hint/Tip/Keys", "joystickTip": "Fire/Hint/Tip/Pad",
                 "mobileTip": "Fire/Hint/Tip/Touch"})",
             R"({"name": "Tip", "active": false, "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}],
                 "children": [{"name": "Keys", "components": []}, {"name": "Pad", "components": []},
                              {"name": "Touch", "components": []}]})");
        tip = hint->FindChild("Tip");
        keys = tip->FindChild("Keys");
        pad = tip->FindChild("Pad");
        touch = tip->FindChild("Touch");
    }
    // Takes the item in hand as the player does, telling the hub.
    void TakeInHand(const char* name) {
        Hold(name);
        // The info is a local whose address is handed to the listeners, so it is good only for the
        // length of the call.
        engine::InvItemInfo held = player->CurrentItemInfo();
        EventHandler::CallPlayerNewItemInHand(&held);
    }
    // Sets the controller without touching the tip; the tests take the item in hand again before
    // looking at the variants.
    static void Use(ControllerType type) {
        engine::InputMapper::Get().SetLastActiveController(type);
        Tick();
    }

    engine::GameObject* tip = nullptr;
    engine::GameObject* keys = nullptr;
    engine::GameObject* pad = nullptr;
    engine::GameObject* touch = nullptr;
};

}  // namespace

TEST_F(CraftingTipsTest, FuelInHandInsideTheZoneShowsTheTipAndAnEmptyHandHidesIt) {
    WalkTo(0, 0);
    EXPECT_FALSE(tip->activeSelf()) << "nothing in hand";
    TakeInHand("Wood");
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_TRUE(keys->activeSelf());
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
    EventHandler::CallPlayerNoItemInHand();
    EXPECT_FALSE(tip->activeSelf());
    TakeInHand("Pebble");
    // Being in the zone with something in hand is not enough; the item has to be of use at this
    // fire.
    EXPECT_FALSE(tip->activeSelf()) << "no fuel and no ingredient";
}

TEST_F(CraftingTipsTest, EnteringRestoresTheSpritesAndLeavingHidesTheTip) {
    // Hold puts the wood in hand without telling the hub, so it has to be the entering that shows
    // the tip.
    Hold("Wood");
    WalkTo(0, 0);
    EXPECT_TRUE(tip->activeSelf()) << "entered with fuel in hand";
    EXPECT_FLOAT_EQ(tip->GetComponent<engine::SpriteRenderer>()->color().a, 1.f);
    WalkAway();
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(CraftingTipsTest, TheVariantFollowsThePlatformAndTheController) {
    WalkTo(0, 0);
    Use(ControllerType::Joystick);
    TakeInHand("Wood");
    EXPECT_FALSE(keys->activeSelf());
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_FALSE(touch->activeSelf());

    Use(ControllerType::Custom);
    TakeInHand("Wood");
    // The pad variant is still on from the step before, which shows that Custom does not fall back
    // to the keys.
    EXPECT_TRUE(pad->activeSelf()) << "another kind leaves the variants as they are";

    engine::Application::SetMobilePlatform(true);
    TakeInHand("Wood");
    EXPECT_FALSE(keys->activeSelf());
    EXPECT_FALSE(pad->activeSelf());
    // The last controller is still Custom, so here the mobile platform decides and touch replaces
    // pad.
    EXPECT_TRUE(touch->activeSelf());
    Use(ControllerType::Joystick);
    TakeInHand("Wood");
    // A joystick wins over the mobile platform, which is still set.
    EXPECT_TRUE(pad->activeSelf());
    EXPECT_FALSE(touch->activeSelf());
}
