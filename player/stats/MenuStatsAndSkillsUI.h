#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/types/SkillName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "player/stats/CharacterStatName.h"

namespace engine {
class GameObject;
class InvActionButton;
namespace ui {
class RectTransform;
class Scrollbar;
class ScrollRect;
class Selectable;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::Stats {

class CharacterStats;
class SkillUI;
class StatUI;

// The stats-and-skills page of the main menu: one row per stat and one per skill, made the
// first time the page is shown and refreshed each time after; the skill list scrolls so that
// the row selected with a gamepad stays in view.
class MenuStatsAndSkillsUI : public engine::Component {
public:
    static constexpr float kMobileRightPadding = 150;

    // "statUIPrefab", "skillUIPrefab" (template names); object paths "contentStatsTransoform",
    // "contentSkillsTransoform" (row parents), "skillsScrollbar", "scrollViewRectTransoform"
    // (the visible window, with a ScrollRect when the list scrolls through one),
    // "contentVerticalLayoutGroup", "contentSkillsRectTransoform", "characterStats".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnEnable() override;

    engine::ui::Scrollbar* SkillsScrollbar() const { return skillsScrollbar.get(); }
    const std::vector<engine::ui::Selectable*>& SkillList() const { return skillList; }

    void SpawnSkills();
    void SpawnStats();
    void SpawnStat(int32_t current, int32_t max, CharacterStatName name);
    void UpdateSkills();
    void UpdateStats();
    void UpdateStat(int32_t current, int32_t max, CharacterStatName name);
    // Scrolls the skill list so that the row of this button is in view; nothing for another
    // button.
    void SnapToScrollView(engine::InvActionButton* rowButton);

    SkillUI* SkillRow(SkillName name) const;
    StatUI* StatRow(CharacterStatName name) const;
    bool Initialized() const { return initialized; }
    int LastIndexOfEntry() const { return lastIndexOfEntry; }

private:
    CharacterStats* Stats();
    void ArrangeSkillRows();
    // One line per row as the player sees it, for headless runs.
    void LogRows() const;
    void SetContentY(float y);

    std::string statUIPrefab, skillUIPrefab;
    engine::Ref<engine::GameObject> contentStatsTransoform, contentSkillsTransoform;
    engine::Ref<engine::ui::Scrollbar> skillsScrollbar;
    engine::Ref<engine::ui::RectTransform> scrollViewRectTransoform;
    engine::Ref<engine::ui::VerticalLayoutGroup> contentVerticalLayoutGroup;
    engine::Ref<engine::ui::RectTransform> contentSkillsRectTransoform;
    std::vector<engine::ui::Selectable*> skillList;
    std::vector<engine::Ref<SkillUI>> skillRows_;
    std::map<SkillName, engine::Ref<SkillUI>> skillsSpawnedUI;
    std::map<CharacterStatName, engine::Ref<StatUI>> statsSpawnedUI;
    engine::Ref<CharacterStats> characterStats;
    bool initialized = false;
    int lastIndexOfEntry = 0;
};

}  // namespace BrindleMark::Stats
