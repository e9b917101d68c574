/*
 * Checks how the fire and cheesemaker visuals follow a crafting machine. A test builds a machine
 * from a template, puts it into a state with SetState, and moves the game clock by hand. It then
 * reads the results from the animator's trigger history and from the light, product, circle and
 * pot children. The item database must be in place before a machine is made, because its crafter
 * names a recipe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "items/crafting/CheesemakerVisualReactionToCraftingEvents.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "items/crafting/FireVisualReactionToCraftingEvents.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/time/TimeManager.h"

using namespace engine;
using Machine = CraftingTransformerBuildableInteractable;
using State = Machine::CraftingState;
using BrindleMark::Constants;

namespace {

// Cheese takes 300 minutes and has an icon, which gives the progress circle its scale and the
// product its sprite. Plain has no icon, for the test that expects the missing sprite to be
// reported.
constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [
    {"id": 10, "name": "Wood", "category": "Pickupable"},
    {"id": 11, "name": "Milk", "category": "Pickupable"},
    {"id": 12, "name": "Cheese", "category": "Pickupable",
     "attributes": {"MinutesToCraft": {"Int": 300}, "Icon": {"Sprite": "Items/cheese"}}},
    {"id": 13, "name": "Plain", "category": "Pickupable", "attributes": {"MinutesToCraft": {"Int": 10}}}
  ],
  "recipes": [
    {"id": 1, "name": "Cheese", "ingredients": [{"item": "Milk", "amount": 1}], "output": [{"item": "Cheese", "amount": 1}]}
  ]
})";

// A machine with both visuals' parts as children: light, product, icon, circle and pot.
constexpr const char* kMachine = R"({"name": "Machine", "components": [
    {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"},
    {"type": "InvCrafter", "recipes": ["Cheese"]},
    {"type": "CraftingTransformerBuildableInteractable", "fuel": "Wood", "fuelWorksHours": 2, "iconInteractable": "Icon"},
    {"type": "Animator"},
    {"type": "VISUAL", "light2DgameObject": "Light", "craftedItemGO": "Product", "iconInteractable": "Icon",
     "spriteWithCraftedItem": "Product", "timeCircleSpriteRenderer": "Circle",
     "potSpriteRenderer": "Pot", "potCollider2d": "Pot"}],
  "children": [
    {"name": "Light", "active": false}, {"name": "Icon"},
    {"name": "Product", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5]}]},
    {"name": "Circle", "components": [{"type": "SpriteRenderer", "materialFloats": {"FillAmount": 0}}]},
    {"name": "Pot", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]}]}]})";

// Keeps the machine made last in object and machine, which the helpers read; Make must therefore
// run before Triggers, Renderer or Shown.
class MachineVisualsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops listeners left on the shared event bus, so that they do not react to this test's
        // machines.
        InvEventBus::Clear();
        Content::RegisterResource("Sprites/Items", R"({"sprites": [{"name": "cheese", "rect": [0, 0, 16, 16]}]})");
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "visuals"));
        clock = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Stops the clock from running by itself; the hours then change when a test advances them.
        clock->StopTimeFromStoryScript();
        clock->TimeInfo().gameHour = 12;
    }
    void TearDown() override {
        InvEventBus::Clear();
        InvRegistry::Reset();
        EngineTest::TearDown();
    }

    // Builds a machine with the given visual component by replacing the six-letter placeholder in
    // the template text with its type name.
    GameObject* Make(const std::string& visual) {
        std::string text = kMachine;
        text.replace(text.find("VISUAL"), 6, visual);
        Content::RegisterTemplate("T_" + visual, text);
        object = Instantiate("T_" + visual, Vector3{});
        machine = object->GetComponent<Machine>();
        Tick();
        // Triggers fired while the machine starts up are discarded, so the tests see those caused
        // by their own steps.
        object->GetComponent<Animator>()->ClearTriggerHistory();
        return object;
    }
    TimeInfo At(int hour, int minute = 0) const {
        // Works on a clone, so asking for a time does not move the game clock. The date stays that
        // of the clock.
        TimeInfo t = clock->TimeInfo().Clone();
        t.gameHour = hour;
        t.gameMinute = minute;
        t.gameSecond = 0;
        return t;
    }
    InvItemAmount Cheese() const { return InvItemAmount(InvRegistry::GetItemDefinition("Cheese"), 1); }
    std::vector<int> Triggers() const { return object->GetComponent<Animator>()->triggerHistory(); }
    SpriteRenderer& Renderer(const char* child) const {
        return *object->FindChild(child)->GetComponent<SpriteRenderer>();
    }
    bool Shown(const char* child) const { return object->FindChild(child)->activeSelf(); }

    TimeManager* clock = nullptr;
    GameObject* object = nullptr;
    Machine* machine = nullptr;
};

TEST_F(MachineVisualsTest, AFireOutAt14GoesOutAtThe15TickAndDiesDownAtThe18Tick) {
    clock->TimeInfo().gameHour = 13;
    Make("FireVisualReactionToCraftingEvents");
    // The first argument is when the fuel runs out. No recipe, product or finishing time is given,
    // so the fire merely burns.
    machine->SetState(At(14), State::PreparingToCraft, false, std::nullopt, {}, std::nullopt);
    EXPECT_EQ(Triggers(), (std::vector<int>{Constants::working}));
    EXPECT_TRUE(Shown("Light"));
    // The three expected histories grow by one trigger each, which also proves that a trigger is
    // not repeated on later ticks.
    const std::vector<int> lit = {Constants::working};
    const std::vector<int> out = {Constants::working, Constants::stopedWorking};
    const std::vector<int> diedDown = {Constants::working, Constants::stopedWorking, Constants::stopedWorkingLongAgo};
    struct Hour {
        int hour;
        const std::vector<int>& triggers;
        bool light;
    };
    // The fuel ends at 14:00. At 17:00 exactly 180 minutes have passed and the fire has not yet
    // died down; at 18:00 it is 240, which is past the threshold.
    const Hour hours[] = {
        {14, lit, true},       {15, out, false},      {16, out, false}, {17, out, false},  // exactly 180 minutes after
        {18, diedDown, false}, {19, diedDown, false},
    };
    for (const Hour& h : hours) {
        clock->AdvanceGameHour();
        // Guards the table: a tick must have brought the clock to the hour the row describes.
        ASSERT_EQ(clock->TimeInfo().gameHour, h.hour);
        EXPECT_EQ(Triggers(), h.triggers) << h.hour;
        EXPECT_EQ(Shown("Light"), h.light) << h.hour;
    }
    // Lit again, it can die down again.
    machine->SetState(At(21), State::PreparingToCraft, false, std::nullopt, {}, std::nullopt);
    // Relighting must reset this flag, otherwise the long-ago trigger could not fire for the next
    // burn.
    EXPECT_FALSE(object->GetComponent<FireVisualReactionToCraftingEvents>()->diedDownLongAgo);
    EXPECT_EQ(Triggers().back(), Constants::working);
}

TEST_F(MachineVisualsTest, AFireNeverLitStaysQuiet) {
    Make("FireVisualReactionToCraftingEvents");
    // With no fuel time ever set, hourly ticks must not be taken for a fire that went out.
    for (int i = 0; i < 5; ++i) clock->AdvanceGameHour();
    EXPECT_TRUE(Triggers().empty());
    EXPECT_FALSE(Shown("Light"));
}

TEST_F(MachineVisualsTest, TheProductIsASilhouetteWhileCookingAndInColourWhenReadyWithTheCircleFilling) {
    for (const std::string visual :
         {"CheesemakerVisualReactionToCraftingEvents", "FireVisualReactionToCraftingEvents"}) {
        SCOPED_TRACE(visual);
        // The previous pass moved the clock past 17:00, so the second visual needs it back at
        // noon.
        clock->TimeInfo().gameHour = 12;
        clock->TimeInfo().gameMinute = 0;
        Make(visual);
        // Restores a machine halfway through its life: fuel until 23:00, cheese in the making and
        // ready at 17:00.
        machine->SetState(At(23), State::InCrafting, true, std::string("Cheese"), Cheese(), At(17));
        EXPECT_TRUE(Shown("Product"));
        EXPECT_FALSE(Shown("Icon"));
        ASSERT_TRUE(Renderer("Product").sprite());
        EXPECT_EQ(Renderer("Product").sprite()->name(), "cheese");
        // The template gives the product an alpha of 0.5; the silhouette changes the colour
        // channels and leaves that alone.
        EXPECT_EQ(Renderer("Product").color(), Color(0, 0, 0, 0.5f)) << "black, keeping its alpha";
        EXPECT_TRUE(Renderer("Circle").enabled());
        EXPECT_TRUE(Renderer("Pot").enabled());
        // 12:00 of 300 minutes to 17:00: 300 left.
        EXPECT_FLOAT_EQ(Renderer("Circle").material().GetFloat("FillAmount"), 0.0f);
        clock->AdvanceGameHour();
        // One hour of the 300 minutes is done: 60 / 300 = 0.2.
        EXPECT_NEAR(Renderer("Circle").material().GetFloat("FillAmount"), 0.2f, 0.01f);
        for (int i = 0; i < 4; ++i) clock->AdvanceGameHour();
        // Four more hours reach 17:00; the extra minute and the ten-minute tick carry the machine
        // past its finishing time, where it turns to CraftedItem.
        clock->TimeInfo().FastforwardMinutes(1);
        clock->TestAdvanceTenMinutes();
        EXPECT_EQ(machine->State(), State::CraftedItem);
        EXPECT_EQ(Renderer("Product").color(), Color(1, 1, 1, 0.5f));
        EXPECT_FALSE(Renderer("Circle").enabled());
        // The first letter picks out the cheesemaker; the trigger order is checked for that visual
        // alone.
        if (visual[0] == 'C') {
            // The restore raises its state twice.
            EXPECT_EQ(Triggers(), (std::vector<int>{Constants::working, Constants::working, Constants::stopedWorking}));
        }
        // Removes this machine, with a tick to let the removal happen, so it does not share the
        // clock with the next one.
        Destroy(object);
        Tick();
    }
}

TEST_F(MachineVisualsTest, ARestoredWaitingProductShowsInItsColoursAndLoadingThePotThenKeepsItShown) {
    Make("FireVisualReactionToCraftingEvents");
    // A finished product has no finishing time left to give, hence the empty last argument.
    machine->SetState(At(23), State::CraftedItem, true, std::string("Cheese"), Cheese(), std::nullopt);
    EXPECT_EQ(Renderer("Product").color(), Color(1, 1, 1, 0.5f));
    EXPECT_FALSE(Renderer("Circle").enabled());
    EXPECT_TRUE(Renderer("Pot").enabled());
    // Clearing the loaded-item flag would normally be a reason to hide the pot; the waiting
    // product overrides it, and the collider must stay on along with the sprite.
    machine->SetHasItemForProduction(false);
    EXPECT_TRUE(Renderer("Pot").enabled()) << "the product still waits in it";
    EXPECT_TRUE(object->FindChild("Pot")->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(MachineVisualsTest, AnEmptiedMachineHidesItsProductAndAProductWithoutAnIconIsReported) {
    Make("CheesemakerVisualReactionToCraftingEvents");
    machine->SetState(At(23), State::CraftedItem, true, std::string("Cheese"), Cheese(), std::nullopt);
    // Going back to preparing stands for the product being taken: the object is hidden and its
    // sprite is dropped as well.
    machine->SetStateValue(State::PreparingToCraft);
    EXPECT_FALSE(Shown("Product"));
    EXPECT_FALSE(Renderer("Product").sprite());
    EXPECT_FALSE(Shown("Light"));

    LogCapture log;
    machine->SetState(At(23), State::CraftedItem, true, std::string("Cheese"),
                      InvItemAmount(InvRegistry::GetItemDefinition("Plain"), 1), std::nullopt);
    EXPECT_TRUE(log.Contains("Need to specify sprite attribute for Plain"));
    // The sprite was cleared by the step above, and a product without an icon puts nothing in its
    // place.
    EXPECT_FALSE(Renderer("Product").sprite()) << "left as it was";
}

}  // namespace
