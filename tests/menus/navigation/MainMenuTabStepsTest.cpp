/*
 * Checks two steps that rewrite the links around the main menu's tab buttons: LinkSkills, which
 * chains skill rows into a column that starts and ends at the stats tab, and the relationships
 * step, which links the two ends of a list of entries. The first fixture supplies two tab buttons,
 * a scrollbar and a NavigationUpdater that holds the buttons. The second derives from it and adds
 * a page whose OnCharacterEntriesSpawned event drives the step. Controls start with known links,
 * so a test can tell a link that was rewritten or cleared from one left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/navigation/NPCRelationshipMenuNavigationUpdaterCustomBehaviour.h"
#include "menus/navigation/NavigationUpdater.h"
#include "menus/navigation/SkillsNavigationUpdaterCustomBehaviour.h"
#include "platform/inventory/InvActionButton.h"
#include "support/EngineFixture.h"
#include "villagers/relationships/NPCRelationshipsEntry.h"
#include "villagers/relationships/NPCRelationshipsMenu.h"

using namespace engine;
using BrindleMark::Navigation::NavigationUpdater;
using BrindleMark::Navigation::NPCRelationshipMenuNavigationUpdaterCustomBehaviour;
using BrindleMark::Navigation::SkillsNavigationUpdaterCustomBehaviour;
using BrindleMark::NPC::NPCRelationshipsEntry;
using BrindleMark::NPC::NPCRelationshipsMenu;
using Sel = ui::Selectable;

namespace {

// The tab bar of the main menu: two tab buttons, the stats tab T among them.
class MainMenuTabStepsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menuObject = GameObject::Create("Main Menu");
        updater = menuObject->AddComponent<NavigationUpdater>();
        tab = Make("StatsTab");
        otherTab = Make("OtherTab");
        updater->SetMainMenuAllButtons({tab, otherTab});
        scrollbar = Make("Scrollbar");
    }
    static Sel* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Sel>(); }
    // Left and right start at a preset target, so the test sees them being cleared rather than
    // merely never set. Names start again at Row0 on each call, so rows must be told apart by
    // pointer, not by name.
    static std::vector<Sel*> Rows(size_t n, Sel* presetLinks) {
        std::vector<Sel*> rows;
        for (size_t i = 0; i < n; ++i) {
            Sel* row = Make("Row" + std::to_string(i));
            row->navigation().wrapAround = true;
            row->navigation().selectOnLeft = presetLinks;
            row->navigation().selectOnRight = presetLinks;
            rows.push_back(row);
        }
        return rows;
    }

    GameObject* menuObject = nullptr;
    NavigationUpdater* updater = nullptr;
    Sel *tab = nullptr, *otherTab = nullptr, *scrollbar = nullptr;
};

TEST_F(MainMenuTabStepsTest, SkillRowsFormAColumnFromTheStatsTabBackToItForAnyNumberOfRows) {
    // One set of fixture objects serves the four sizes, so links are put back between passes: the
    // stats tab and the scrollbar at the top of the body, the other tab button at its end.
    for (size_t n : {0u, 1u, 2u, 5u}) {
        Sel* preset = Make("Preset");
        tab->navigation().selectOnUp = preset;
        tab->navigation().selectOnDown = preset;
        scrollbar->navigation() = ui::Navigation{};
        const std::vector<Sel*> rows = Rows(n, preset);
        SkillsNavigationUpdaterCustomBehaviour::LinkSkills(rows, tab, updater->MainMenuAllButtons(), scrollbar);

        for (size_t i = 0; i < n; ++i) {
            const ui::Navigation& links = rows[i]->navigation();
            // With two rows, row 0 goes up to the tab and down to row 1, and row 1 goes up to row
            // 0 and down to the tab. A single row meets both conditions and leads to the tab both
            // ways.
            EXPECT_EQ(links.selectOnUp.get(), i == 0 ? tab : rows[i - 1]) << n << " rows, row " << i;
            EXPECT_EQ(links.selectOnDown.get(), i + 1 == n ? tab : rows[i + 1]) << n << " rows, row " << i;
            EXPECT_EQ(links.selectOnLeft.get(), nullptr);
            EXPECT_EQ(links.selectOnRight.get(), nullptr);
            EXPECT_TRUE(links.wrapAround) << "the authored wrap-around stays";
            EXPECT_EQ(links.mode, ui::Navigation::Mode::Automatic) << "and so does the mode";
        }
        for (Sel* button : {tab, otherTab}) {
            // Up enters the column at its last row and down at its first. With no rows the buttons
            // are left alone: the stats tab still shows the preset, the other button its empty
            // links.
            EXPECT_EQ(button->navigation().selectOnUp.get(), n ? rows.back() : (button == tab ? preset : nullptr))
                << n << " rows";
            EXPECT_EQ(button->navigation().selectOnDown.get(), n ? rows.front() : (button == tab ? preset : nullptr));
        }
        EXPECT_EQ(scrollbar->navigation().selectOnUp.get(), tab);
        EXPECT_EQ(scrollbar->navigation().selectOnDown.get(), tab);
        // Up and down lead to the tab even with no rows, but the sideways links need a first row
        // to lead to, so they stay empty for size 0.
        EXPECT_EQ(scrollbar->navigation().selectOnLeft.get(), n ? rows.front() : nullptr) << n << " rows";
        EXPECT_EQ(scrollbar->navigation().selectOnRight.get(), n ? rows.front() : nullptr);
        otherTab->navigation() = ui::Navigation{};
    }
}

// The relationships page's rows, made by the test with their action buttons.
class RelationshipsStepTest : public MainMenuTabStepsTest {
protected:
    void SetUp() override {
        MainMenuTabStepsTest::SetUp();
        above = Make("Filter");
        page = GameObject::Create("Relationships")->AddComponent<NPCRelationshipsMenu>();
        step = menuObject->AddComponent<NPCRelationshipMenuNavigationUpdaterCustomBehaviour>();
        step->npcRelationshipsMenu = page;
        step->selectableUpForFirstAndLastNPCEntry = above;
        step->selectableScollbar = scrollbar;
        // Awake comes after the assignments because listening to the page starts here: Spawn
        // raises the page's event, and the links appear without a call to Execute.
        step->Awake();
    }
    std::vector<InvActionButton*> Spawn(size_t n) {
        std::vector<NPCRelationshipsEntry*> entries;
        std::vector<InvActionButton*> buttons;
        for (size_t i = 0; i < n; ++i) {
            GameObject* row = GameObject::Create("Entry" + std::to_string(i));
            auto* button = row->AddComponent<InvActionButton>();
            auto* entry = row->AddComponent<NPCRelationshipsEntry>();
            entry->actionButton = button;
            // A left link that the step does not write, so the test can see it survive the change
            // to explicit mode.
            button->navigation().selectOnLeft = above;
            entries.push_back(entry);
            buttons.push_back(button);
        }
        // The step links the rows inside this call, so the returned buttons already carry their
        // new links. For size 0 the event is still raised, with an empty list.
        page->OnCharacterEntriesSpawned.Raise(entries);
        return buttons;
    }

    Sel* above = nullptr;
    NPCRelationshipsMenu* page = nullptr;
    NPCRelationshipMenuNavigationUpdaterCustomBehaviour* step = nullptr;
};

TEST_F(RelationshipsStepTest, TheListsEndsAreLinkedForAnyNumberOfRowsAndTheMiddleKeepsItsLinks) {
    struct Case {
        size_t n;
    };
    for (const Case c : {Case{1}, Case{2}, Case{5}}) {
        // The step links one list and then stops listening, so each size needs a new page and a
        // new step.
        SetUp();
        const auto rows = Spawn(c.n);
        const size_t n = c.n;
        const ui::Navigation& first = rows.front()->navigation();
        const ui::Navigation& last = rows.back()->navigation();
        EXPECT_EQ(first.mode, ui::Navigation::Mode::Explicit) << n;
        EXPECT_EQ(first.selectOnUp.get(), above) << n;
        EXPECT_EQ(first.selectOnRight.get(), scrollbar) << n;
        EXPECT_EQ(first.selectOnLeft.get(), above) << "left unchanged";
        // With one row, first and last are the same button and both its up and down lead to the
        // filter. With five, the first leads down to row 1 and the last up to row 3.
        EXPECT_EQ(first.selectOnDown.get(), n > 1 ? static_cast<Sel*>(rows[1]) : above) << n;
        EXPECT_EQ(last.selectOnDown.get(), above) << n;
        EXPECT_EQ(last.selectOnUp.get(), n > 1 ? static_cast<Sel*>(rows[n - 2]) : above) << n;
        EXPECT_EQ(last.selectOnRight.get(), scrollbar) << n;
        // Covers rows 1, 2 and 3 of five; with one or two rows there is no middle and the body
        // does not run.
        for (size_t i = 1; i + 1 < n; ++i) {
            EXPECT_EQ(rows[i]->navigation().selectOnUp.get(), nullptr) << "rows between keep their own links";
            EXPECT_EQ(rows[i]->navigation().mode, ui::Navigation::Mode::Automatic);
        }
        for (Sel* button : {tab, otherTab}) {
            EXPECT_EQ(button->navigation().selectOnUp.get(), rows.back()) << n;
            EXPECT_EQ(button->navigation().selectOnDown.get(), rows.front()) << n;
        }
        EXPECT_EQ(page->OnCharacterEntriesSpawned.SubscriberCount(), 0u) << "the list is linked once";
        TearDown();
    }
}

// The empty list reaches the step both ways, through the event and through a direct Execute, and
// neither may overwrite the preset or give the other button a link.
TEST_F(RelationshipsStepTest, NoRowsLeaveTheTabButtonsAsTheyWere) {
    Sel* preset = Make("Preset");
    tab->navigation().selectOnUp = preset;
    Spawn(0);
    step->Execute();
    EXPECT_EQ(tab->navigation().selectOnUp.get(), preset);
    EXPECT_EQ(otherTab->navigation().selectOnDown.get(), nullptr);
}

TEST_F(RelationshipsStepTest, ALaterRunRepointsTheTabButtonsOnly) {
    const auto rows = Spawn(3);
    // Both links are cleared by hand after the first linking, so a link found later was written by
    // Execute: the tab button leads to the last row again, while the row's own link stays empty.
    tab->navigation().selectOnUp = nullptr;
    rows[0]->navigation().selectOnUp = nullptr;
    step->Execute();
    EXPECT_EQ(tab->navigation().selectOnUp.get(), rows[2]);
    EXPECT_EQ(rows[0]->navigation().selectOnUp.get(), nullptr);
}

}  // namespace
