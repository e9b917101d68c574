/*
 * Drives the panel that offers actions for a clicked inventory slot. A click on a grid slot opens
 * the display panel and shows the buttons whose actions accept the item; pressing a button runs
 * its action on that slot and closes the panel. Two small actions record what they are handed, so
 * the tests can tell which ran, on what and for whom. The panel has to be bound to a grid before
 * clicks reach it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvItemActionPanel.h"
#include "platform/inventory/InvItemActionRegistry.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/platform/inventory/InvScreenFixture.h"

using namespace engine;

namespace {

// Eats one unit of food; records what it was handed.
class EatAction : public InvItemAction {
public:
    EatAction() { SetName("Eat"); }
    // Decides whether the button is offered. Empty infos are refused first, since Item() is used
    // right after.
    bool CanInvoke(const InvItemInfo& info, GameObject*) const override {
        return !info.IsNone() && info.Item()->name() == "Apple";
    }
    bool Invoke(const InvItemInfo& info, GameObject* user) override {
        // Recorded before the removal, so the text holds the amount as handed over: "Apple 3", not
        // "Apple 2".
        eaten.push_back(info.Item()->name() + " " + std::to_string(info.Amount()));
        lastUser = user;
        // Takes a single unit whatever the stack's amount, and succeeds if something was removed.
        // The info must lie in an inventory, as its Inventory() is dereferenced.
        return !info.Inventory()->RemoveItem(info.WithAmount(1)).IsNone();
    }
    std::vector<std::string> eaten;
    GameObject* lastUser = nullptr;
};

// Acts on any item, and remembers the slot the panel set.
class MarkSlotAction : public InvItemViewSlotsContainerItemAction {
public:
    MarkSlotAction() { SetName("Mark"); }
    bool Invoke(const InvItemInfo&, GameObject*) override {
        // The index is not an argument; the panel must have set it on the action before Invoke
        // runs.
        marked.push_back(SlotIndex());
        return true;
    }
    std::vector<int32_t> marked;
};

}  // namespace

// Makes the type creatable from its name in content, which the last test uses. EatAction is handed
// over as an object and needs no registration.
HOLLOWMERE_REGISTER_ITEM_ACTION(MarkSlotAction)

namespace {

// The action panel on the player's grid with its two buttons.
class InvItemActionPanelTest : public invtest::InvScreenTest {
protected:
    void SetUp() override {
        InvScreenTest::SetUp();
        GameObject* panelObject = Child(screen, "ActionPanel");
        panel = panelObject->AddComponent<InvDisplayPanel>();
        panel->SetIsMenuPanel(false);
        eatButton = Child(panelObject, "Eat")->AddComponent<InvActionButton>();
        markButton = Child(panelObject, "Mark")->AddComponent<InvActionButton>();
        actions = Child(screen, "Actions")->AddComponent<InvItemActionPanel>();
        actions->SetPanel(panel);
        actions->SetItemUser(outside);
        auto eatOwned = std::make_unique<EatAction>();
        // The panel takes ownership in AddAction, so the raw pointer is taken before the move;
        // afterwards eatOwned is null.
        eat = eatOwned.get();
        actions->AddAction(std::move(eatOwned), eatButton);
        auto markOwned = std::make_unique<MarkSlotAction>();
        mark = markOwned.get();
        actions->AddAction(std::move(markOwned), markButton);
        Tick();
        actions->Bind(*playerGrid);
        player->AddItem(Info("Apple", 3));
        player->AddItem(Info("Key", 1));
        // Drawn after the adds, so that slot 0 shows the apples and slot 1 the key before a test
        // clicks.
        playerGrid->Draw();
    }
    // Sends a pointer click to the slot's object, so the tests take the route through the UI
    // events instead of calling the panel directly.
    void ClickSlot(int index) { ui::PointerEvents::Click(SlotObject(playerGrid, index)); }
    // Reads the button's own active flag, not that of its parents, so a button counts as hidden
    // only when it was itself switched off.
    bool Shows(InvActionButton* button) const { return button->gameObject().activeSelf(); }

    InvDisplayPanel* panel = nullptr;
    InvActionButton* eatButton = nullptr;
    InvActionButton* markButton = nullptr;
    InvItemActionPanel* actions = nullptr;
    EatAction* eat = nullptr;
    MarkSlotAction* mark = nullptr;
};

TEST_F(InvItemActionPanelTest, AClickedSlotListsWhatCanActOnItsItemAndAButtonActsOnceAndCloses) {
    ASSERT_EQ(Shown(playerGrid, 0), "Apple 3");
    ASSERT_EQ(Shown(playerGrid, 1), "Key 1");
    EXPECT_FALSE(Shows(eatButton));

    ClickSlot(1);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(Shows(eatButton));  // a key cannot be eaten
    EXPECT_TRUE(Shows(markButton));
    // A hidden button refuses the click, and its action is not run.
    EXPECT_FALSE(eatButton->Click());
    EXPECT_TRUE(eat->eaten.empty());

    ClickSlot(0);
    EXPECT_TRUE(Shows(eatButton));
    EXPECT_TRUE(eatButton->Click());
    // The action gets the whole stack of 3 and removes one itself, which is why the grid shows 2
    // afterwards.
    EXPECT_EQ(eat->eaten, std::vector<std::string>{"Apple 3"});
    EXPECT_EQ(eat->lastUser, outside);
    EXPECT_EQ(Shown(playerGrid, 0), "Apple 2");
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Shows(eatButton));
    EXPECT_FALSE(actions->InvokeAction(0));  // closed: nothing listed
    EXPECT_EQ(eat->eaten.size(), 1u);

    ClickSlot(1);
    EXPECT_TRUE(markButton->Click());
    EXPECT_EQ(mark->marked, std::vector<int32_t>{1});  // the container-bound action got its slot
}

TEST_F(InvItemActionPanelTest, EmptySlotsAndAnUnboundPanelOpenNothing) {
    // Slots 0 and 1 are filled, so slot 4 is empty. The Mark button is the telling one, as its
    // action would take any item.
    ClickSlot(4);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Shows(markButton));

    ClickSlot(0);
    ASSERT_TRUE(panel->IsOpen());
    // Unbinding closes a panel that is open and also cuts off later clicks, as the next click
    // shows.
    actions->UnBind();
    EXPECT_FALSE(panel->IsOpen());
    ClickSlot(0);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(mark->marked.empty());
}

TEST_F(InvItemActionPanelTest, TheSlotIsReadAgainWhenTheButtonIsPressed) {
    ClickSlot(0);
    ASSERT_TRUE(Shows(eatButton));
    player->RemoveItem(Def("Apple"), 3);  // eaten elsewhere meanwhile
    playerGrid->Draw();
    // The button was offered for apples that are gone by now. The slot is looked up anew, so the
    // action is not run with the old info, and the panel still closes.
    EXPECT_FALSE(actions->InvokeAction(0));
    EXPECT_TRUE(eat->eaten.empty());
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(InvItemActionPanelTest, ContentNamesActionsByTypeAndLogsAnUnknownOne) {
    GameObject* object = Child(screen, "Configured");
    auto* configured = object->AddComponent<InvItemActionPanel>();
    LogCapture log;
    const nlohmann::json fields =
        nlohmann::json::parse(R"({"actions": [{"type": "MarkSlotAction"}, {"type": "NoSuchAction"}]})");
    configured->Configure(ConfigNode(&fields, nullptr, "test"));
    // The unknown type is left out instead of leaving an empty entry, so the known action is at
    // index 0.
    ASSERT_EQ(configured->Actions().size(), 1u);
    EXPECT_EQ(configured->Actions()[0]->action->Name(), "Mark");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown item action 'NoSuchAction'"));
}

}  // namespace
