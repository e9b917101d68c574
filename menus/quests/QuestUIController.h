#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/translation/TranslationTable.h"

namespace engine {
class GameObject;
namespace ui {
class Dropdown;
class HorizontalLayoutGroup;
class RectTransform;
class Scrollbar;
class Selectable;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::Quest {
class QuestStatus;
}

namespace BrindleMark::Quest::UI {

// The quest diary, a page of the main menu: the player's quests of one filter (active or
// finished) on the left, the selected quest in full on the right. Rebuilt from the quest book
// each time the page is shown (always on the active filter) and when the filter changes; after
// every rebuild of the list it publishes the list's controls for the page's gamepad links.
// Content: {"type": "QuestUIController", "questPrefab", "questFullEntryPrefab" (template names),
//   "contentTransoform", "questEntryContentTransform" (parents of the list and of the full view),
//   "questStateDropdown", "fullQuestPanelScrollbar", "scrollViewRectTransoform" (the list's
//   visible area), "contentVerticalLayoutGroup" (the list's layout, on its content),
//   "questDiaryLayoutGroup" (the page's layout)}
class QuestUIController : public engine::Component, public engine::ILocalizable {
public:
    enum class QuestType { Active = 0, Finished = 1 };

    static constexpr float kMobileListPaddingRight = 20;
    static constexpr float kMobileListPaddingLeft = 80;
    static constexpr float kMobilePagePaddingLeft = 80;
    static constexpr float kMobilePagePaddingRight = 80;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnQuests(QuestType type);
    // Rebuilds only when a quest changed since the last rebuild.
    void RebuildQuestUI(QuestType type);
    void ForceToRebuildQuestUI(QuestType type);
    // Shows the quest in the full view; moving left from the view's scroll bar then leads back
    // to the clicked entry.
    void OpenFullQuestEntry(engine::ui::Selectable* clickedSelectable, QuestStatus* status);
    // Scrolls the list so that the entry stands inside its visible area; an entry not in the
    // list scrolls nothing.
    void SnapToScrollView(engine::ui::Selectable* entry);
    void SetQuestUIDirty(QuestStatus* status);
    // Fills the filter's options again in the current language.
    void Refresh() override;

    engine::ui::Scrollbar* FullQuestPanelScrollbar() const { return fullQuestPanelScrollbar.get(); }
    const std::vector<engine::ui::Selectable*>& QuestEntrySelectables() const { return questEntrySelectables; }
    QuestType CurrentQuestFilter() const { return currentQuestFilter; }
    bool IsDirty() const { return uiQuestsDirtyFlag; }
    int LastIndexOfEntry() const { return lastIndexOfEntry; }

    // Raised after every rebuild of the list, also with an empty list.
    Event<const std::vector<engine::ui::Selectable*>&> OnQuestSelectablesChanged;

    std::string questPrefab;
    std::string questFullEntryPrefab;
    engine::Ref<engine::GameObject> contentTransoform;
    engine::Ref<engine::GameObject> questEntryContentTransform;
    engine::Ref<engine::ui::Dropdown> questStateDropdown;
    engine::Ref<engine::ui::Scrollbar> fullQuestPanelScrollbar;
    engine::Ref<engine::ui::RectTransform> scrollViewRectTransoform;
    engine::Ref<engine::ui::VerticalLayoutGroup> contentVerticalLayoutGroup;
    engine::Ref<engine::ui::HorizontalLayoutGroup> questDiaryLayoutGroup;

private:
    void FillFilter();
    void ClearFullView();
    void ClearList();
    // Shows the filter's quests afresh: used by the page's opening and the filter's change.
    void ShowFilter(QuestType type);
    void OnFilterChanged(int option);
    void ApplyMobilePaddings();
    void SetContentY(float y);

    // One per entry, in list order; the entries live until the next clearing of the list.
    std::vector<engine::ui::Selectable*> questEntrySelectables;
    bool uiQuestsDirtyFlag = false;
    QuestType currentQuestFilter = QuestType::Active;
    int lastIndexOfEntry = 0;
    int filterListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Quest::UI
