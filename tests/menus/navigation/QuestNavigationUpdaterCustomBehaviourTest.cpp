/*
 * Checks the step that links the quest diary's entries into a vertical chain between the quest
 * filter and the quests tab, and points the tab buttons at the chain's ends. The fixture extends
 * the diary's own fixture with a menu of three tab buttons and the step. Execute makes the step
 * listen to the diary, and later builds of the list lead to new links. Links are compared as names
 * of their targets, which lets one table describe whole layouts by list size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/navigation/NavigationUpdater.h"
#include "menus/navigation/QuestNavigationUpdaterCustomBehaviour.h"
#include "menus/quests/QuestUIController.h"
#include "platform/engine/Concat.h"
#include "platform/ui/EventSystem.h"
#include "tests/menus/quests/QuestDiaryFixture.h"

using BrindleMark::Navigation::QuestNavigationUpdaterCustomBehaviour;
using engine::ui::Selectable;
using QuestType = BrindleMark::Quest::UI::QuestUIController::QuestType;

namespace {

class QuestNavigationUpdaterCustomBehaviourTest : public questdiarytest::QuestDiaryTest {
protected:
    void SetUp() override {
        QuestDiaryTest::SetUp();
        // SetUp also runs from inside a test body, where the vector still holds buttons of the
        // engine state just torn down.
        tabs.clear();
        engine::GameObject* menu = engine::GameObject::Create("Main Menu");
        for (const char* name : {"InventoryTab", "QuestsTab", "OptionsTab"}) {
            auto* button = Child(menu, name)->AddComponent<Selectable>();
            // The tab buttons are explicit and the filter is vertical, both with wrap-around, so a
            // rewrite that replaced the whole navigation value instead of single links would show.
            button->navigation().mode = engine::ui::Navigation::Mode::Explicit;
            button->navigation().wrapAround = true;
            tabs.push_back(button);
        }
        questTab = tabs[1];
        mainMenu = menu;
        filter->navigation().mode = engine::ui::Navigation::Mode::Vertical;
        filter->navigation().wrapAround = true;
        step = menu->AddComponent<QuestNavigationUpdaterCustomBehaviour>();
        step->questUIController = diary;
        step->questFilterSelectable = filter;
        step->questMenuButtonSelectable = questTab;
        for (Selectable* tab : tabs) step->mainMenuAllButtons.emplace_back(tab);
        // Links from before the diary was built, to tell a kept link from a rewritten one.
        earlier = Child(menu, "Earlier")->AddComponent<Selectable>();
        for (Selectable* tab : tabs) tab->navigation().selectOnUp = tab->navigation().selectOnDown = earlier;
    }

    // The order matters: the quests exist before the list is built, and the step is already
    // listening when Show builds it. Callers rely on the links being in place on return.
    void ShowWith(size_t quests) {
        for (size_t i = 0; i < quests; ++i) GiveSimple();
        step->Execute();
        Show();
    }

    // The four links of a control, as the names of their targets ("-" for none).
    static std::vector<std::string> Links(const Selectable* control) {
        // A reference to a destroyed control tests as false, so it reads as "-" just like a link
        // that was never set.
        auto name = [](const engine::Ref<Selectable>& to) { return to ? to->gameObject().name() : std::string("-"); };
        const engine::ui::Navigation& n = control->navigation();
        return {name(n.selectOnUp), name(n.selectOnDown), name(n.selectOnLeft), name(n.selectOnRight)};
    }
    // Names each entry by its place, so a table can name them.
    void NameEntries() {
        const auto& entries = diary->QuestEntrySelectables();
        for (size_t i = 0; i < entries.size(); ++i) entries[i]->gameObject().SetName(engine::Concat("Q", i));
    }

    std::vector<Selectable*> tabs;
    Selectable* questTab = nullptr;
    Selectable* earlier = nullptr;
    engine::GameObject* mainMenu = nullptr;
    QuestNavigationUpdaterCustomBehaviour* step = nullptr;
};

// One row of the table: the list size and the links expected for it, in the order that Links
// returns them.
struct Expected {
    size_t quests;
    std::vector<std::vector<std::string>> entries;  // up, down, left, right of Q0..
    std::vector<std::string> tabs;                  // up, down, left, right of every tab button
    std::vector<std::string> filter;
};

TEST_F(QuestNavigationUpdaterCustomBehaviourTest, TheListIsChainedBetweenTheFilterAndTheTabButtonForEachSize) {
    // The sizes differ in kind. With no entries, filter and tab buttons link to each other. A
    // single entry gets no sideways links, and the tab buttons keep their old target, Earlier.
    // From two on, the entries also lead sideways to the scrollbar, and the tab buttons go up to
    // the last entry and down to the filter, not to the first entry.
    const Expected cases[] = {
        {0, {}, {"Filter", "Filter", "-", "-"}, {"QuestsTab", "QuestsTab", "-", "-"}},
        {1,
         {{"Filter", "QuestsTab", "-", "-"}},
         {"Earlier", "Earlier", "-", "-"},
         {"QuestsTab", "Q0", "FullScrollbar", "FullScrollbar"}},
        {2,
         {{"Filter", "Q1", "FullScrollbar", "FullScrollbar"}, {"Q0", "QuestsTab", "FullScrollbar", "FullScrollbar"}},
         {"Q1", "Filter", "-", "-"},
         {"QuestsTab", "Q0", "FullScrollbar", "FullScrollbar"}},
        {3,
         {{"Filter", "Q1", "FullScrollbar", "FullScrollbar"},
          {"Q0", "Q2", "FullScrollbar", "FullScrollbar"},
          {"Q1", "QuestsTab", "FullScrollbar", "FullScrollbar"}},
         {"Q2", "Filter", "-", "-"},
         {"QuestsTab", "Q0", "FullScrollbar", "FullScrollbar"}},
    };
    for (const Expected& c : cases) {
        // The framework has already run SetUp once, so tearing down first keeps the calls paired.
        // Each size then starts with no quests given and with the tab buttons leading to Earlier.
        TearDown();
        SetUp();
        ShowWith(c.quests);
        NameEntries();
        const auto& entries = diary->QuestEntrySelectables();
        ASSERT_EQ(entries.size(), c.quests);
        for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(Links(entries[i]), c.entries[i]) << c.quests << " Q" << i;
        // The three tab buttons get identical links, although only the quests tab is the target of
        // the last entry and of the filter.
        for (const Selectable* tab : tabs) EXPECT_EQ(Links(tab), c.tabs) << c.quests << " " << tab->gameObject().name();
        EXPECT_EQ(Links(filter), c.filter) << c.quests;
        for (const Selectable* tab : tabs) {
            EXPECT_EQ(tab->navigation().mode, engine::ui::Navigation::Mode::Explicit);
            EXPECT_TRUE(tab->navigation().wrapAround);
        }
        EXPECT_EQ(filter->navigation().mode, engine::ui::Navigation::Mode::Vertical);
        EXPECT_TRUE(filter->navigation().wrapAround);
    }
}

TEST_F(QuestNavigationUpdaterCustomBehaviourTest, AfterTheListShrinksNoLinkLeadsToAGoneEntry) {
    ShowWith(3);
    Selectable* lastOfThree = diary->QuestEntrySelectables()[2];
    EXPECT_EQ(questTab->navigation().selectOnUp.get(), lastOfThree);
    // Finishing the last and the first of three quests leaves the middle one, so the rebuilt list
    // has a single entry.
    book->FinishQuestInternal(book->Statuses().back()->quest);
    book->FinishQuestInternal(book->Statuses().front()->quest);
    diary->ForceToRebuildQuestUI(QuestType::Active);
    // Gives the replaced entries a frame to be destroyed; the expectations below depend on the old
    // third entry being gone.
    Tick();
    NameEntries();
    ASSERT_EQ(diary->QuestEntrySelectables().size(), 1u);
    // The one-entry build leaves the tab buttons alone: the link to the gone third entry reads
    // as none, and a move along it keeps the selection where it is.
    for (const Selectable* tab : tabs) EXPECT_EQ(Links(tab), (std::vector<std::string>{"-", "Filter", "-", "-"}));
    EXPECT_EQ(Links(filter), (std::vector<std::string>{"QuestsTab", "Q0", "FullScrollbar", "FullScrollbar"}));
    questTab->Select();
    // Up follows the link to the destroyed entry and must leave the selection on the tab. Down
    // then shows that the button's other link still works.
    engine::ui::EventSystem::current().Navigate(engine::ui::MoveDirection::Up);
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), &questTab->gameObject());
    engine::ui::EventSystem::current().Navigate(engine::ui::MoveDirection::Down);
    EXPECT_EQ(engine::ui::EventSystem::current().currentSelectedGameObject(), &filter->gameObject());
}

TEST_F(QuestNavigationUpdaterCustomBehaviourTest, WithoutTabButtonsOfItsOwnTheStepTakesThoseOfTheMenusUpdater) {
    // With its own list empty, the step has to find the buttons through the updater on the same
    // menu object. That updater is filled before ShowWith, since linking happens during that call.
    step->mainMenuAllButtons.clear();
    auto* menu = mainMenu->AddComponent<BrindleMark::Navigation::NavigationUpdater>();
    std::vector<engine::Ref<Selectable>> buttons(tabs.begin(), tabs.end());
    menu->SetMainMenuAllButtons(buttons);
    ShowWith(2);
    NameEntries();
    for (const Selectable* tab : tabs) EXPECT_EQ(Links(tab), (std::vector<std::string>{"Q1", "Filter", "-", "-"}));
}

TEST_F(QuestNavigationUpdaterCustomBehaviourTest, TheStepSubscribesOnceAndStopsListeningWhenDestroyed) {
    step->Execute();
    // A second run must not add a second subscription, or one change of the list would be handled
    // twice.
    step->Execute();
    EXPECT_EQ(diary->OnQuestSelectablesChanged.SubscriberCount(), 1u);
    // Immediate destruction lets the count be read without a Tick. A subscription left behind
    // would have the diary call into a destroyed step.
    engine::DestroyImmediate(step);
    EXPECT_EQ(diary->OnQuestSelectablesChanged.SubscriberCount(), 0u);
}

}  // namespace
