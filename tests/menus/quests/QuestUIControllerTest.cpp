/*
 * Tests the quest diary from the outside: quests go into the book, the page is shown, and the
 * tests read the entries, full view, filter and scroll position that result. Open submits a list
 * entry through its button's event, and Objectives turns the opened view into rows that can be
 * compared as a whole. Changes in the book only mark the page dirty; the list is replaced by a
 * rebuild, so entry pointers are fetched again after each change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/TextCatalogManager.h"
#include "menus/quests/QuestFullItemUI.h"
#include "menus/quests/QuestItemUI.h"
#include "menus/quests/QuestUIController.h"
#include "menus/quests/QuestUIObjective.h"
#include "menus/quests/QuestUIReward.h"
#include "platform/engine/Application.h"
#include "platform/inventory/InvActionButton.h"
#include "tests/core/quests/QuestTestSupport.h"
#include "tests/menus/quests/QuestDiaryFixture.h"

using BrindleMark::Quest::Quest;
using BrindleMark::Quest::UI::QuestFullItemUI;
using BrindleMark::Quest::UI::QuestItemUI;
using BrindleMark::Quest::UI::QuestUIController;
using BrindleMark::Quest::UI::QuestUIObjective;
using BrindleMark::Quest::UI::QuestUIReward;
using questtest::MakeQuest;
using questtest::TestObjective;
using questtest::TestReward;
using QuestType = QuestUIController::QuestType;

namespace {

// These are catalog keys. The page shows them as "Village needs" and "Exploration of cave fauna",
// so the title checks cover the lookup too.
constexpr const char* kVillageNeeds = "Quest_VillageNeeds_Title";
constexpr const char* kCaveFauna = "Quest_ExplorationOfCaveFauna_Title";

// Every objective gets the same description key, so its text reads "Bring 10 wood" whatever need
// is passed.
std::shared_ptr<TestObjective> Objective(int need, bool hidden = false) {
    auto objective = std::make_shared<TestObjective>(need, hidden);
    objective->description = "Quest_VillageNeeds_Obj1";
    return objective;
}

class QuestUIControllerTest : public questdiarytest::QuestDiaryTest {
protected:
    // The lists the diary published, in order.
    void Listen() { diary->OnQuestSelectablesChanged.Subscribe(this, &QuestUIControllerTest::Hear); }
    // Keeps the length of the list and not its pointers, since a later rebuild replaces the
    // entries.
    void Hear(const std::vector<engine::ui::Selectable*>& entries) { published.push_back(entries.size()); }

    // Opens the entry's full view as submitting it does.
    QuestFullItemUI* Open(size_t entry) {
        // An index past the end throws, while an entry that is not an action button gives null,
        // which Open passes on to the test.
        auto* button = dynamic_cast<engine::InvActionButton*>(diary->QuestEntrySelectables().at(entry));
        if (!button) return nullptr;
        button->onSubmit().Invoke();
        return fullParent->GetComponentInChildren<QuestFullItemUI>();
    }

    struct Row {
        std::string progress;
        bool done;
        // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of rows.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Objectives(const QuestFullItemUI* view) {
        std::vector<Row> rows;
        for (const QuestUIObjective* row : view->objectivesTransform->GetComponentsInChildren<QuestUIObjective>())
            rows.push_back({row->progress->text(), row->finishedFlag->activeSelf()});
        return rows;
    }

    std::vector<size_t> published;
};

TEST_F(QuestUIControllerTest, EachFilterListsItsQuestsInTheBooksOrderAndMarksTheFinishedOnes) {
    GiveSimple(1, kVillageNeeds);
    Quest* done = GiveSimple(1, kCaveFauna);
    GiveSimple(2, "Quest_VillageNeeds_Obj1");
    // Finished before the page is first shown, so the opening list already has to leave out this
    // second of three quests.
    book->FinishQuestInternal(done);
    Show();
    EXPECT_EQ(EntryTitles(), (std::vector<std::string>{"Village needs", "Bring 10 wood"}));
    // The dropdown works with plain indexes, so the filter's enum value has to equal its position
    // among the options.
    filter->SetValue(static_cast<int>(QuestType::Finished));
    EXPECT_EQ(diary->CurrentQuestFilter(), QuestType::Finished);
    ASSERT_EQ(EntryTitles(), (std::vector<std::string>{"Exploration of cave fauna"}));
    auto* item = diary->QuestEntrySelectables()[0]->GetComponent<QuestItemUI>();
    EXPECT_TRUE(item->isFinished->activeSelf());
}

TEST_F(QuestUIControllerTest, AFilterWithoutQuestsShowsAnEmptyListAndPublishesIt) {
    GiveSimple();
    // Subscribed before Show, or the list published on first showing would be missed.
    Listen();
    Show();
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back(), 1u);
    filter->SetValue(static_cast<int>(QuestType::Finished));
    EXPECT_EQ(published.back(), 0u);
    // The published list is empty at once, but the entry objects are counted after a frame, which
    // gives their removal time to take effect.
    Tick();
    EXPECT_EQ(content->childCount(), 0u);
}

TEST_F(QuestUIControllerTest, AHiddenObjectiveIsListedOnceRevealedWithTheCountItAlreadyHas) {
    auto first = Objective(2);
    auto hidden = Objective(1, true);
    int alreadyCaught = 1;
    // Gives the objective a count of 1 while it is still hidden, so its row has to start at 1/1
    // and not at 0/1.
    hidden->live = &alreadyCaught;
    Give(MakeQuest("q", {first, hidden}, false));
    Show();
    EXPECT_EQ(Objectives(Open(0)), (std::vector<Row>{{"0/2", false}}));
    // Meeting the first objective's need of 2 is what reveals the second. The entry is then opened
    // again to read both rows.
    first->Hear(2);
    EXPECT_EQ(Objectives(Open(0)), (std::vector<Row>{{"2/2", true}, {"1/1", true}}));
}

TEST_F(QuestUIControllerTest, AFinishedQuestShowsEveryObjectiveMetWhateverItsCounts) {
    auto first = Objective(5);
    auto hidden = Objective(3, true);
    Quest* quest = Give(MakeQuest("q", {first, hidden}, false));
    // The counts stand at 2 of 5 and 0 of 3 when the quest is finished. The rows still show need
    // over need, and the objective that was never revealed is listed as well.
    first->Hear(2);
    book->FinishQuestInternal(quest);
    Show();
    filter->SetValue(static_cast<int>(QuestType::Finished));
    EXPECT_EQ(Objectives(Open(0)), (std::vector<Row>{{"5/5", true}, {"3/3", true}}));
}

TEST_F(QuestUIControllerTest, AnObjectiveRowShowsProgressOverNeedAndItsFlagOnceTheNeedIsReached) {
    struct Case {
        int progress, need;
        const char* shown;
        bool done;
    };
    // The flag goes on as soon as progress reaches the need, and the text is not capped: 6 of 5 is
    // shown as "6/5".
    const Case cases[] = {{0, 5, "0/5", false}, {4, 5, "4/5", false}, {5, 5, "5/5", true}, {6, 5, "6/5", true}};
    for (const Case& c : cases) {
        engine::GameObject* row = engine::Instantiate("QuestObjectiveRow");
        auto* ui = row->GetComponent<QuestUIObjective>();
        // Progress is passed in separately, so each case sets it without driving the objective.
        // The objective is a temporary that is gone after this statement, so the row must have its
        // texts by then.
        ui->Init(*Objective(c.need), c.progress);
        EXPECT_EQ(ui->progress->text(), c.shown);
        EXPECT_EQ(ui->finishedFlag->activeSelf(), c.done) << c.shown;
        EXPECT_EQ(ui->description->text(), "Bring 10 wood");
    }
}

TEST_F(QuestUIControllerTest, TheRewardsPartShowsEachRewardAndIsHiddenWithTitleForAQuestWithout) {
    Give(MakeQuest("paid", {Objective(1)}, false, {std::make_shared<TestReward>(), std::make_shared<TestReward>()}),
         kVillageNeeds);
    Give(MakeQuest("unpaid", {Objective(1)}, false), kCaveFauna);
    Show();
    QuestFullItemUI* paid = Open(0);
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->rewardsTransform->activeSelf());
    EXPECT_EQ(paid->rewardTitle->text(), "Rewards");
    const auto rows = paid->rewardsTransform->GetComponentsInChildren<QuestUIReward>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->rewardName->text(), "counted");
    EXPECT_EQ(rows[0]->rewardCount->text(), "0");
    QuestFullItemUI* unpaid = Open(1);
    // Stops the test if nothing was opened, as the lines below follow the pointer.
    ASSERT_NE(unpaid, nullptr);
    EXPECT_EQ(unpaid->title->text(), "Exploration of cave fauna");
    EXPECT_FALSE(unpaid->rewardsTransform->activeSelf());
    // Looks at the whole chain of parents, so the title may be hidden by its own switch or by that
    // of an object above it.
    EXPECT_FALSE(unpaid->rewardTitle->gameObject().activeInHierarchy());
    // The view opened first is counted as gone only after a frame has passed.
    Tick();
    EXPECT_EQ(fullParent->childCount(), 1u) << "opening a quest replaces the one shown";
}

TEST_F(QuestUIControllerTest, SubmittingAnEntryOpensItAndTheScrollBarLeadsBackToIt) {
    GiveSimple(1, kVillageNeeds);
    GiveSimple(1, kCaveFauna);
    Show();
    auto* second = dynamic_cast<engine::InvActionButton*>(diary->QuestEntrySelectables()[1]);
    ASSERT_NE(second, nullptr);
    // Set beforehand as a link that opening an entry must not touch; only the bar's left link is
    // written.
    scrollbar->navigation().selectOnUp = filter;
    second->onSubmit().Invoke();
    auto* view = fullParent->GetComponentInChildren<QuestFullItemUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title->text(), "Exploration of cave fauna");
    EXPECT_EQ(scrollbar->navigation().selectOnLeft.get(), second);
    EXPECT_EQ(scrollbar->navigation().selectOnUp.get(), filter) << "the bar's other links stay";
}

TEST_F(QuestUIControllerTest, AChangeOfLanguageFillsTheFilterInTheNewOne) {
    Show();
    // No tick follows the switch, so the options have to be refilled during the call itself.
    // Switching back checks the other direction and leaves English set when the test ends.
    BrindleMark::TextCatalog::Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::Russian);
    EXPECT_EQ(filter->options(), (std::vector<std::string>{"Активные", "Выполненные"}));
    BrindleMark::TextCatalog::Manager::SetCurrentLanguage(BrindleMark::SupportedLanguages::English);
    EXPECT_EQ(filter->options(), (std::vector<std::string>{"Active", "Finished"}));
}

TEST_F(QuestUIControllerTest, ShowingThePageAgainStartsOnTheActiveFilter) {
    GiveSimple(1, kVillageNeeds);
    Quest* done = GiveSimple(1, kCaveFauna);
    book->FinishQuestInternal(done);
    Show();
    filter->SetValue(static_cast<int>(QuestType::Finished));
    // Finished is selected at this point. A page that kept its filter while hidden would list the
    // cave quest when shown again.
    page->SetActive(false);
    Show();
    EXPECT_EQ(diary->CurrentQuestFilter(), QuestType::Active);
    EXPECT_EQ(filter->value(), 0);
    EXPECT_EQ(filter->options(), (std::vector<std::string>{"Active", "Finished"}));
    EXPECT_EQ(EntryTitles(), (std::vector<std::string>{"Village needs"}));
}

TEST_F(QuestUIControllerTest, AQuestChangeMarksThePageDirtyAndOnlyADirtyPageRebuilds) {
    auto objective = Objective(3);
    Give(MakeQuest("q", {objective}, false));
    Show();
    EXPECT_FALSE(diary->IsDirty());
    // Remembered to tell whether the list was rebuilt: on a clean page the rebuild call has to do
    // nothing, so the first entry stays the same object.
    engine::ui::Selectable* before = diary->QuestEntrySelectables().at(0);
    diary->RebuildQuestUI(QuestType::Active);
    EXPECT_EQ(diary->QuestEntrySelectables().at(0), before);
    // Progress marks the page dirty without rebuilding it, so the next call is the one that
    // replaces the entries and clears the mark.
    objective->Hear();
    EXPECT_TRUE(diary->IsDirty());
    diary->RebuildQuestUI(QuestType::Active);
    EXPECT_FALSE(diary->IsDirty());
    // The old pointer is only compared and never followed, because its entry has been replaced.
    EXPECT_NE(diary->QuestEntrySelectables().at(0), before);
}

TEST_F(QuestUIControllerTest, SelectingEntriesScrollsTheListToKeepEachInView) {
    // Six entries make the content 10 + 6 * 60 + 5 * 10 = 420 high, more than the 250 in view, so
    // there is something to scroll.
    for (int i = 0; i < 6; ++i) GiveSimple();
    Show();
    // Entries are 60 high, 10 apart, below a padding of 10, in a view 250 high.
    struct Step {
        size_t entry;
        float contentY;
    };
    // The steps build on one another, since each starts from the offset the last one left. In the
    // fifth step the view spans 110 to 360 and entry 3 spans 220 to 280, so nothing moves; in the
    // sixth, entry 0 starts at 10, above the view, and the content goes back to 10.
    const Step steps[] = {
        {0, 0},    // in view
        {2, 0},    // in view
        {3, 40},   // below: down to its bottom, 180 + 10 * 4 + 60 + 10 - 250
        {4, 110},  // below again: 240 + 50 + 60 + 10 - 250
        {3, 110},  // in view
        {0, 10},   // above: up to its top, 0 + 10 * 0 + 10
        {5, 180},  // below: 300 + 60 + 60 + 10 - 250
        {1, 80},   // above: 60 + 10 * 1 + 10
    };
    for (const Step& step : steps) {
        diary->QuestEntrySelectables().at(step.entry)->Select();
        EXPECT_FLOAT_EQ(contentRect->anchoredPosition().y, step.contentY) << "entry " << step.entry;
        EXPECT_EQ(diary->LastIndexOfEntry(), static_cast<int>(step.entry));
    }
}

TEST_F(QuestUIControllerTest, OnAPhoneTheListAndThePageTakeTheirPaddings) {
    // Set before Show, so the page sees a phone from its first frame on.
    engine::Application::SetMobilePlatform(true);
    Show();
    EXPECT_FLOAT_EQ(diary->contentVerticalLayoutGroup->padding().left, 80);
    EXPECT_FLOAT_EQ(diary->contentVerticalLayoutGroup->padding().right, 20);
    // The top padding keeps the fixture's 10, as only the sides are replaced.
    EXPECT_FLOAT_EQ(diary->contentVerticalLayoutGroup->padding().top, 10);
    EXPECT_FLOAT_EQ(pageLayout->padding().left, 80);
    EXPECT_FLOAT_EQ(pageLayout->padding().right, 80);
    // The platform setting is static and would otherwise still hold after this test.
    engine::Application::SetMobilePlatform(false);
}

}  // namespace
