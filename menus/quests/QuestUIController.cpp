/*
 * Runs the quest diary: a list of entries for one filter and the full view of the chosen quest.
 * ShowFilter empties both, spawns an entry for each matching status and clears the dirty flag.
 * Updates from the quest book only set that flag, and RebuildQuestUI acts on it when called. The
 * entries call back into OpenFullQuestEntry and SnapToScrollView, which work with the selectables
 * and the last index kept since the latest spawn.
 */
#include "menus/quests/QuestUIController.h"

#include <algorithm>

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestObjective.h"
#include "core/quests/QuestReward.h"
#include "core/quests/QuestStatus.h"
#include "core/text/TextCatalogManager.h"
#include "menus/quests/QuestFullItemUI.h"
#include "menus/quests/QuestItemUI.h"
#include "menus/quests/QuestUIObjective.h"
#include "menus/quests/QuestUIReward.h"
#include "platform/engine/Application.h"
#include "platform/engine/Concat.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace BrindleMark::Quest::UI {

namespace {

// How far below an entry's top its visibility is tested, and the gap kept above an entry
// brought up to the top of the list.
constexpr float kEntryMargin = 10;

const char* FilterName(QuestUIController::QuestType type) {
    return type == QuestUIController::QuestType::Finished ? "Finished" : "Active";
}

std::string Text(const engine::Ref<engine::ui::TextLabel>& label) {
    return label ? label->text() : std::string();
}

// Hides the children at once, so layouts and searches skip them, and destroys them at the end
// of the frame.
void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) {
        child->SetActive(false);
        engine::Destroy(child);
    }
}

// The full view as the player reads it, for headless runs.
void LogFullView(const QuestFullItemUI& view) {
    engine::Log::Info("Quest diary shows: " + Text(view.title) + " - " + Text(view.description));
    if (engine::GameObject* objectives = view.objectivesTransform.get())
        for (const QuestUIObjective* row : objectives->GetComponentsInChildren<QuestUIObjective>())
            engine::Log::Info("Quest diary objective: " + Text(row->description) + " " + Text(row->progress) +
                              (row->finishedFlag && row->finishedFlag->activeSelf() ? " (done)" : ""));
    if (engine::GameObject* rewards = view.rewardsTransform.get(); rewards && rewards->activeSelf())
        for (const QuestUIReward* row : rewards->GetComponentsInChildren<QuestUIReward>())
            engine::Log::Info("Quest diary reward: " + Text(row->rewardName) + " " + Text(row->rewardCount));
}

}  // namespace

void QuestUIController::Configure(const engine::ConfigNode& fields) {
    questPrefab = fields.String("questPrefab");
    questFullEntryPrefab = fields.String("questFullEntryPrefab");
    fields.Reference("contentTransoform", contentTransoform);
    fields.Reference("questEntryContentTransform", questEntryContentTransform);
    fields.Reference("questStateDropdown", questStateDropdown);
    fields.Reference("fullQuestPanelScrollbar", fullQuestPanelScrollbar);
    fields.Reference("scrollViewRectTransoform", scrollViewRectTransoform);
    fields.Reference("contentVerticalLayoutGroup", contentVerticalLayoutGroup);
    fields.Reference("questDiaryLayoutGroup", questDiaryLayoutGroup);
}

// Enabling starts again at the active quests, whichever filter was shown before. The list is read
// from the book anew, so changes made while the diary was disabled appear.
void QuestUIController::OnEnable() {
    currentQuestFilter = QuestType::Active;
    uiQuestsDirtyFlag = true;
    ShowFilter(QuestType::Active);
    FillFilter();
}

void QuestUIController::Start() {
    FillFilter();
    // Added after FillFilter, so this first filling cannot reach OnFilterChanged.
    if (engine::ui::Dropdown* filter = questStateDropdown.get())
        filterListener_ = filter->onValueChanged.AddListener([this](int option) { OnFilterChanged(option); });
    ShowFilter(currentQuestFilter);
    if (QuestManager* book = QuestManager::Instance()) {
        book->QuestStatusUpdated.Subscribe(this, &QuestUIController::SetQuestUIDirty);
        subscribed_ = true;
    }
    if (engine::Application::isMobilePlatform()) ApplyMobilePaddings();
}

void QuestUIController::OnDestroy() {
    // The book is looked up again instead of being kept, and is tested because it may no longer
    // exist by now.
    if (subscribed_)
        if (QuestManager* book = QuestManager::Instance())
            book->QuestStatusUpdated.Unsubscribe(this, &QuestUIController::SetQuestUIDirty);
    subscribed_ = false;
    if (engine::ui::Dropdown* filter = questStateDropdown.get(); filter && filterListener_ != 0)
        filter->onValueChanged.RemoveListener(filterListener_);
    filterListener_ = 0;
}

void QuestUIController::OnFilterChanged(int option) {
    uiQuestsDirtyFlag = true;
    // Any option other than the finished one counts as active.
    ShowFilter(option == static_cast<int>(QuestType::Finished) ? QuestType::Finished : QuestType::Active);
}

void QuestUIController::ShowFilter(QuestType type) {
    ClearFullView();
    ClearList();
    SpawnQuests(type);
    // Cleared only after the spawn, when the list agrees with the book.
    uiQuestsDirtyFlag = false;
}

void QuestUIController::ApplyMobilePaddings() {
    if (engine::ui::VerticalLayoutGroup* list = contentVerticalLayoutGroup.get()) {
        // The padding is read, changed and written back whole, so top and bottom keep their
        // values.
        auto padding = list->padding();
        padding.right = kMobileListPaddingRight;
        padding.left = kMobileListPaddingLeft;
        list->SetPadding(padding);
    }
    if (engine::ui::HorizontalLayoutGroup* page = questDiaryLayoutGroup.get()) {
        auto padding = page->padding();
        padding.left = kMobilePagePaddingLeft;
        padding.right = kMobilePagePaddingRight;
        page->SetPadding(padding);
    }
}

void QuestUIController::FillFilter() {
    engine::ui::Dropdown* filter = questStateDropdown.get();
    if (!filter) return;
    // Without this a repeated call would add the two options again.
    filter->ClearOptions();
    // The order matters: OnFilterChanged compares the option's index with the number of
    // QuestType::Finished.
    filter->AddOptions({TextCatalog::Manager::GetText(WordIDs::QuestPanel_Active),
                        TextCatalog::Manager::GetText(WordIDs::QuestPanel_Finished)});
}

// Fetches only the filter's texts again; entries and the full view keep theirs until they are next
// spawned.
void QuestUIController::Refresh() {
    FillFilter();
}

void QuestUIController::ClearFullView() {
    DestroyChildren(questEntryContentTransform.get());
}

void QuestUIController::ClearList() {
    DestroyChildren(contentTransoform.get());
}

// Only marks the list, whichever quest changed, so several updates in a row cost a single rebuild.
void QuestUIController::SetQuestUIDirty(QuestStatus*) {
    uiQuestsDirtyFlag = true;
}

// The type counts only while the flag is set; with a clean flag the present list stays, even for
// another type.
void QuestUIController::RebuildQuestUI(QuestType type) {
    if (uiQuestsDirtyFlag) ShowFilter(type);
}

// Rebuilds whatever the flag says and, unlike ShowFilter, leaves the flag as it is.
void QuestUIController::ForceToRebuildQuestUI(QuestType type) {
    ClearFullView();
    ClearList();
    SpawnQuests(type);
}

// Adds entries without removing old ones, so callers run ClearList first.
void QuestUIController::SpawnQuests(QuestType type) {
    // The old pointers belong to entries that are being destroyed, so they go before anything can
    // use them.
    questEntrySelectables.clear();
    currentQuestFilter = type;
    // No index is below 0, so the first snap after a spawn is treated as a move down the list.
    lastIndexOfEntry = 0;
    if (const QuestManager* book = QuestManager::Instance()) {
        for (const std::unique_ptr<QuestStatus>& status : book->Statuses()) {
            // Keeps the statuses whose finished state equals the filter's. For the active filter
            // the right side is false, so a finished status differs and is skipped.
            if (status->isFinished != (type == QuestType::Finished)) continue;
            engine::GameObject* entry = engine::Instantiate(questPrefab, {}, contentTransoform.get());
            QuestItemUI* item = entry ? entry->GetComponent<QuestItemUI>() : nullptr;
            if (!item) {
                engine::Log::Error("QuestUIController: the entry template \"" + questPrefab + "\" has no QuestItemUI");
                if (entry) engine::Destroy(entry);
                continue;
            }
            entry->transform().SetLocalScale({1, 1, 1});
            // Named after its quest, so a run's selection lines tell the entries apart.
            entry->SetName(engine::Concat("QuestEntry ", status->quest->id));
            // The entry gets a plain pointer; the book goes on owning the status.
            item->Init(this, status.get());
            // Entries are collected in the book's order, from the top of the list down, which
            // SnapToScrollView relies on when it adds up the heights before an entry.
            if (auto* selectable = entry->GetComponentInChildren<engine::ui::Selectable>())
                questEntrySelectables.push_back(selectable);
            engine::Log::Info(std::string("Quest diary ") + FilterName(type) + ": " + Text(item->title) +
                              (status->isFinished ? " (finished)" : ""));
        }
    }
    // Arranged before the event below, so its listeners find the entries in their places.
    if (contentVerticalLayoutGroup) contentVerticalLayoutGroup->ArrangeChildren();
    if (questEntrySelectables.empty())
        engine::Log::Info(std::string("Quest diary ") + FilterName(type) + ": no quests");
    // Raised for an empty list too, so listeners also learn that the former entries are gone.
    OnQuestSelectablesChanged.Raise(questEntrySelectables);
}

void QuestUIController::OpenFullQuestEntry(engine::ui::Selectable* clickedSelectable, QuestStatus* status) {
    // Tested before clearing, so a call without a status leaves the present view open.
    if (!status) return;
    ClearFullView();
    engine::GameObject* view = engine::Instantiate(questFullEntryPrefab, {}, questEntryContentTransform.get());
    QuestFullItemUI* full = view ? view->GetComponent<QuestFullItemUI>() : nullptr;
    if (!full) {
        engine::Log::Error("QuestUIController: the full view template \"" + questFullEntryPrefab +
                           "\" has no QuestFullItemUI");
        // The old view is already cleared by now, so a broken template leaves the panel empty.
        if (view) engine::Destroy(view);
        return;
    }
    view->transform().SetLocalScale({1, 1, 1});
    full->Init(*status);
    // Left from the scrollbar returns to the entry that opened this view, so the link is set anew
    // for each view.
    if (engine::ui::Scrollbar* bar = fullQuestPanelScrollbar.get()) bar->navigation().selectOnLeft = clickedSelectable;
    LogFullView(*full);
}

// Scrolls the list just far enough to show the entry, at the top edge when moving up and at the
// bottom edge when moving down.
void QuestUIController::SnapToScrollView(engine::ui::Selectable* entry) {
    const auto found = std::find(questEntrySelectables.begin(), questEntrySelectables.end(), entry);
    // An entry outside the current list has no index to work from and is ignored.
    if (!entry || found == questEntrySelectables.end()) return;
    const auto index = static_cast<size_t>(found - questEntrySelectables.begin());
    const auto* rect = entry->GetComponent<engine::ui::RectTransform>();
    if (rect && scrollViewRectTransoform) {
        // Two points stand for the whole entry. With its position at y 200 and a height of 40, the
        // points tested are at 190 and 150.
        const engine::Vector3 position = entry->transform().position();
        const engine::Vector3 top{position.x, position.y - kEntryMargin, 0};
        const engine::Vector3 bottom{top.x, top.y - rect->height(), 0};
        // One point outside the view is enough to scroll; an entry with both inside leaves the
        // list where it is.
        if (!scrollViewRectTransoform->ContainsWorldPoint(top) ||
            !scrollViewRectTransoform->ContainsWorldPoint(bottom)) {
            // Heights only; the gaps between entries are added in the two branches below.
            float above = 0;
            for (size_t i = 0; i < index; ++i)
                if (const auto* before = questEntrySelectables[i]->GetComponent<engine::ui::RectTransform>())
                    above += before->height();
            const auto i = static_cast<float>(index);
            float y = 0;
            // A smaller index than last time means the selection moved up.
            if (static_cast<int>(index) < lastIndexOfEntry) {
                // For index 2 with entries 40 high this gives 80 + 20 + 10 = 110. The gaps are
                // counted with kEntryMargin here, not with the layout's spacing.
                y = above + kEntryMargin * i + kEntryMargin;
            } else {
                const float spacing = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->spacing() : 0;
                const float topPadding = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->padding().top : 0;
                // Brings the entry's lower end to the bottom of the view. For index 5, entries 40
                // high, spacing 10, top padding 5 and a view 200 high: 200 + 60 + 40 + 5 - 200 =
                // 105.
                y = above + spacing * (i + 1) + rect->height() + topPadding - scrollViewRectTransoform->height();
            }
            SetContentY(y);
        }
    }
    // Remembered even when nothing scrolled, so the next call compares with the entry selected
    // last.
    lastIndexOfEntry = static_cast<int>(index);
}

// Sets x to 0 as well, so any sideways offset of the content is dropped.
void QuestUIController::SetContentY(float y) {
    engine::GameObject* content = contentTransoform.get();
    if (auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, y});
}

HOLLOWMERE_REGISTER_COMPONENT(QuestUIController)

}  // namespace BrindleMark::Quest::UI
