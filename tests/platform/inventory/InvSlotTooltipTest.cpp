/*
 * Moves a simulated pointer or a gamepad selection over two slots and checks what the tooltip
 * shows after a frame. ShownAt does the work for most checks: it places the pointer, runs one tick
 * and turns the tooltip's state into a string to compare. The tooltip keeps its state between
 * calls, so the order of steps within a test matters. The active controller decides whether
 * pointer or selection is followed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvItemDescription.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvSlotTooltip.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

// A screen of 800 x 600 pixels with two slots side by side, the apples' and an empty one, and
// a tooltip whose panel is its child.
class InvSlotTooltipTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        // The event system and the input mapper are shared objects that outlive a test, so
        // selection and controller are set here and put back in TearDown.
        ui::EventSystem::current().SetSelectedGameObject(nullptr);
        InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
        GameObject* screen = GameObject::Create("Screen");
        screen->AddComponent<ui::Canvas>();
        auto* rect = screen->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({800, 600});
        // With its pivot at the lower left corner the screen starts at the origin, so slot centres
        // and pointer positions use the same coordinates.
        rect->SetPivot({0, 0});
        apples = Slot(screen, "Apples", {100, 100});
        apples->SetItemInfo(Info("Apple", 3));
        empty = Slot(screen, "Empty", {200, 100});

        // The tooltip comes from a template so that its panel is bound by name and its offset read
        // from content, here 50 units down.
        Content::RegisterTemplate("Tooltip", R"({"name": "Tooltip",
            "components": [{"type": "InvSlotTooltip", "panel": "Panel", "offset": [0, -50]}],
            "children": [{"name": "Panel", "components": []}]})");
        GameObject* object = Instantiate("Tooltip");
        ASSERT_TRUE(object);
        panel = object->GetChild(0);
        // The template's panel has no components, so the description that ShownAt reads is added
        // by hand.
        description = panel->AddComponent<InvItemDescription>();
        tooltip = object->GetComponent<InvSlotTooltip>();
    }
    void TearDown() override {
        ui::EventSystem::current().SetSelectedGameObject(nullptr);
        InputMapper::Get().SetMousePosition({});
        InputMapper::Get().SetLastActiveController(ControllerType::Keyboard);
        InvTest::TearDown();
    }

    // Builds a slot of 64 by 64 anchored to the screen's lower left corner, so the given point is
    // its centre. The slot at (100, 100) reaches from 68 to 132 on both axes.
    static InvItemViewSlot* Slot(GameObject* screen, const char* name, Vector2 centre) {
        GameObject* slot = GameObject::Create(name);
        slot->SetParent(screen);
        auto* rect = slot->AddComponent<ui::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({64, 64});
        rect->SetAnchoredPosition(centre);
        slot->AddComponent<ui::Image>();
        return slot->AddComponent<InvItemViewSlot>();
    }
    // What the panel shows after a frame with the pointer at the point: the item, or "hidden".
    std::string ShownAt(Vector2 point) {
        // The pointer has to be in place before the tick, because the tooltip reacts during the
        // frame.
        InputMapper::Get().SetMousePosition(point);
        Tick();
        // A tooltip that reports itself hidden while its panel is still active gives a different
        // string, so a check for "hidden" also covers the panel.
        if (!tooltip->IsShown()) return panel->activeSelf() ? "hidden, panel shown" : "hidden";
        const InvItemInfo& info = description->CurrentItemInfo();
        return info.IsNone() ? "nothing"
                             : info.Item()->GetItemDefinition().name() + " " + std::to_string(info.Amount());
    }

    InvItemViewSlot* apples = nullptr;
    InvItemViewSlot* empty = nullptr;
    InvSlotTooltip* tooltip = nullptr;
    GameObject* panel = nullptr;
    InvItemDescription* description = nullptr;
};

}  // namespace

TEST_F(InvSlotTooltipTest, ThePanelShowsTheItemOfTheSlotUnderThePointerAndOnlyThat) {
    // The rows run in order on one tooltip, each starting from what the row before left on show.
    // The corner rows pin the edges of the apples' slot: 100 - 32 = 68 is inside, while 100 + 32 =
    // 132 is already outside.
    const struct {
        const char* where;
        Vector2 point;
        const char* shown;
    } cases[] = {
        {"over the apples", {100, 100}, "Apple 3"},
        {"on to the empty slot", {200, 100}, "hidden"},
        {"back over the apples, at their corner", {68, 68}, "Apple 3"},
        {"over no slot", {400, 400}, "hidden"},
        {"past the slot's far edge", {132, 100}, "hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownAt(c.point), c.shown) << c.where;

    // The last row left the tooltip hidden, so it is shown again before the panel's position is
    // read.
    ShownAt({100, 100});
    const Vector3 at = panel->transform().position();
    EXPECT_EQ(Vector2(at.x, at.y), Vector2(apples->transform().position().x, apples->transform().position().y - 50))
        << "the panel stands at the slot, by the offset";
}

TEST_F(InvSlotTooltipTest, AChangedItemInTheSlotIsShownAtOnce) {
    EXPECT_EQ(ShownAt({100, 100}), "Apple 3");
    // The pointer stays on the same slot throughout, so the tooltip must notice the new item
    // itself and not wait for the pointer to enter another slot.
    apples->SetItemInfo(Info("Bread", 2));
    EXPECT_EQ(ShownAt({100, 100}), "Bread 2");
    apples->SetItemInfo(InvItemInfo::None());
    EXPECT_EQ(ShownAt({100, 100}), "hidden") << "a slot emptied under the pointer";
}

TEST_F(InvSlotTooltipTest, WithAGamepadItFollowsTheSelectionNotThePointer) {
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    // The pointer rests on the apples here and over no slot further down, so following the wrong
    // source would fail either check.
    EXPECT_EQ(ShownAt({100, 100}), "hidden") << "nothing selected";
    ui::EventSystem::current().SetSelectedGameObject(&apples->gameObject());
    EXPECT_EQ(ShownAt({400, 400}), "Apple 3");
    apples->gameObject().SetActive(false);
    EXPECT_EQ(ShownAt({400, 400}), "hidden") << "a selected slot on a closed screen";
}

TEST_F(InvSlotTooltipTest, AForcedHideLastsUntilTheNextSlotShowsIt) {
    EXPECT_EQ(ShownAt({100, 100}), "Apple 3");
    tooltip->ForceHide();
    // Checked before any tick: the forced hide takes effect within the call, not on the next
    // frame.
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(ShownAt({100, 100}), "Apple 3") << "the pointer still over the apples";
}

TEST_F(InvSlotTooltipTest, AScreenOpenedUnderAStillPointerShowsItsSlotSoon) {
    apples->gameObject().SetActive(false);
    EXPECT_EQ(ShownAt({100, 100}), "hidden");
    // Nothing moves the pointer from here on, so the tooltip has to find the slot by looking again
    // on its own. The frame limit on the loop also ends it if the slot is never found.
    apples->gameObject().SetActive(true);
    int frames = 0;
    while (!tooltip->IsShown() && frames < InvSlotTooltip::kFramesBetweenLooks) {
        Tick();
        ++frames;
    }
    EXPECT_TRUE(tooltip->IsShown()) << "within " << InvSlotTooltip::kFramesBetweenLooks << " frames";
    // Hiding gets a single tick, unlike showing, which may take up to the full interval between
    // looks.
    apples->gameObject().SetActive(false);
    Tick();
    EXPECT_FALSE(tooltip->IsShown()) << "and hidden the frame its screen closes";
}
