/*
 * Prepares a quest book and a diary page for tests that need both, with measures simple enough to
 * work out scroll positions by hand. SetUp creates the manager first and then the page, which
 * stays inactive until Show activates it and runs a frame. Give and GiveSimple put quests into the
 * book, and EntryTitles reads back what the list displays. The members are plain pointers to
 * engine objects, which the fixture never deletes itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/messages/MessagesQueue.h"
#include "core/quests/QuestManager.h"
#include "core/save/GenerateGUID.h"
#include "menus/quests/QuestItemUI.h"
#include "menus/quests/QuestUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "tests/core/quests/QuestTestSupport.h"

namespace questdiarytest {

// A quest book holding test quests, and the diary page on the shipped entry templates, laid out
// for the scroll arithmetic: a visible list 250 high at the origin whose content starts at its
// top, entries 60 high with 10 between them and 10 above the first.
class QuestDiaryTest : public testsupport::EngineTest {
protected:
    // Enters the scroll expectations directly: the offset that brings an entry's bottom into view
    // is that bottom less this height, so a change here shifts the expected positions.
    static constexpr float kViewHeight = 250;

    void SetUp() override {
        EngineTest::SetUp();
        // Set before the page is built, because the entry templates that BuildPage names come from
        // this folder.
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        engine::GameObject* bookObject = engine::GameObject::Create("QuestManager");
        bookObject->AddComponent<GenerateGUID>()->SetGUID("0d9b6c1e-2f3a-4b5c-8d7e-6f5a4b3c2d1e");
        book = bookObject->AddComponent<BrindleMark::Quest::QuestManager>();
        // Drops whatever the new manager lists already, so the book holds just the quests a test
        // gives it.
        book->quests.clear();
        BuildPage();
    }

    void BuildPage() {
        page = engine::GameObject::Create("QuestDiary");
        // Inactive while it is put together, so the page first becomes active with the
        // controller's fields below assigned.
        page->SetActive(false);
        list = Child(page, "List");
        auto* view = list->AddComponent<engine::ui::RectTransform>();
        // Both anchors lie in one point, so the size delta is the size itself, 360 by 250.
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({0, 0});
        view->SetPivot({0, 0});
        view->SetSizeDelta({360, kViewHeight});
        content = Child(list, "Content");
        contentRect = content->AddComponent<engine::ui::RectTransform>();
        // Anchored and pivoted at the top, so the anchored y is 0 while the tops coincide and
        // grows as the content moves up. The scroll tests read this value.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({0, 1});
        contentRect->SetPivot({0, 1});
        contentRect->SetSizeDelta({360, 10});
        auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
        // With entries 60 high, this spacing and padding put the top of entry k at 10 + 70 * k:
        // 10, 80, 150, 220 and so on.
        layout->SetSpacing(10);
        layout->SetPadding({10, 0, 10, 0});
        fullParent = Child(page, "Full");
        filter = Child(page, "Filter")->AddComponent<engine::ui::Dropdown>();
        scrollbar = Child(page, "FullScrollbar")->AddComponent<engine::ui::Scrollbar>();
        pageLayout = page->AddComponent<engine::ui::HorizontalLayoutGroup>();

        diary = page->AddComponent<BrindleMark::Quest::UI::QuestUIController>();
        diary->questPrefab = "QuestEntry";
        diary->questFullEntryPrefab = "QuestFullEntry";
        diary->contentTransoform = content;
        diary->questEntryContentTransform = fullParent;
        diary->questStateDropdown = filter;
        diary->fullQuestPanelScrollbar = scrollbar;
        diary->scrollViewRectTransoform = view;
        diary->contentVerticalLayoutGroup = layout;
        diary->questDiaryLayoutGroup = pageLayout;
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }

    // A quest held in the book, with the English title of a shipped quest.
    BrindleMark::Quest::Quest* Give(std::shared_ptr<BrindleMark::Quest::Quest> quest,
                                    const std::string& title = "Quest_VillageNeeds_Title") {
        quest->title = title;
        quest->ResetInfo();
        // The list's shared pointer keeps the quest alive after this call, which matters because
        // both AddQuestToPlayer and the caller get only a raw pointer. The info is reset before
        // the quest is handed over.
        book->quests.push_back(quest);
        book->AddQuestToPlayer(quest.get());
        return quest.get();
    }
    // Makes a quest with a single objective that needs the given count. The title is passed on
    // twice, as Give sets it again on the quest.
    BrindleMark::Quest::Quest* GiveSimple(int need = 1, const std::string& title = "Quest_VillageNeeds_Title") {
        return Give(questtest::MakeQuest(title, {std::make_shared<questtest::TestObjective>(need)}, false), title);
    }

    // Shows the page and runs its first frame.
    void Show() {
        page->SetActive(true);
        Tick();
    }

    // The list's titles as shown, in order.
    std::vector<std::string> EntryTitles() const {
        std::vector<std::string> titles;
        for (engine::ui::Selectable* entry : diary->QuestEntrySelectables()) {
            auto* item = entry->GetComponent<BrindleMark::Quest::UI::QuestItemUI>();
            // An entry without its item component or title reads as "?", so it shows up in the
            // comparison instead of ending the test with a null access.
            titles.push_back(item && item->title ? item->title->text() : "?");
        }
        return titles;
    }

    BrindleMark::Quest::QuestManager* book = nullptr;
    engine::GameObject* page = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* content = nullptr;
    engine::ui::RectTransform* contentRect = nullptr;
    engine::GameObject* fullParent = nullptr;
    engine::ui::Dropdown* filter = nullptr;
    engine::ui::Scrollbar* scrollbar = nullptr;
    engine::ui::HorizontalLayoutGroup* pageLayout = nullptr;
    BrindleMark::Quest::UI::QuestUIController* diary = nullptr;
};

}  // namespace questdiarytest
