/*
 * Builds the menu page that lists the player's stats and skills, one spawned row each, and scrolls
 * the skill list to a chosen row. The first enabling with stats at hand spawns the rows; later
 * ones only refresh their contents from the current values. Maps from name to row serve the
 * refresh, while two lists in spawn order, one of rows and one of their buttons, serve the
 * scrolling. Scrolling also remembers the last chosen index, because the direction of travel
 * decides at which edge the row lands.
 */
#include "player/stats/MenuStatsAndSkillsUI.h"

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "player/stats/CharacterStats.h"
#include "player/stats/SkillUI.h"
#include "player/stats/StatUI.h"

namespace BrindleMark::Stats {

namespace {
// The margin the visibility test keeps below a row's top, and the up-scroll's spacing.
constexpr float kRowMargin = 10;
}  // namespace

void MenuStatsAndSkillsUI::Configure(const engine::ConfigNode& fields) {
    statUIPrefab = fields.String("statUIPrefab");
    skillUIPrefab = fields.String("skillUIPrefab");
    fields.Reference("contentStatsTransoform", contentStatsTransoform);
    fields.Reference("contentSkillsTransoform", contentSkillsTransoform);
    fields.Reference("skillsScrollbar", skillsScrollbar);
    fields.Reference("scrollViewRectTransoform", scrollViewRectTransoform);
    fields.Reference("contentVerticalLayoutGroup", contentVerticalLayoutGroup);
    fields.Reference("contentSkillsRectTransoform", contentSkillsRectTransoform);
    fields.Reference("characterStats", characterStats);
}

void MenuStatsAndSkillsUI::Start() {
    if (engine::Application::isMobilePlatform() && contentVerticalLayoutGroup) {
        // The padding is read, changed and set back whole, so the other three sides keep their
        // authored values.
        auto padding = contentVerticalLayoutGroup->padding();
        padding.right = kMobileRightPadding;
        contentVerticalLayoutGroup->SetPadding(padding);
    }
}

CharacterStats* MenuStatsAndSkillsUI::Stats() {
    if (!characterStats) characterStats = CharacterStats::OfPlayer();
    return characterStats.get();
}

// Without stats the page stays uninitialized, so the next enabling tries to spawn the rows again.
void MenuStatsAndSkillsUI::OnEnable() {
    if (!Stats()) {
        engine::Log::Error("MenuStatsAndSkillsUI on " + gameObject().name() + ": no player stats to show");
        return;
    }
    if (!initialized) {
        SpawnSkills();
        SpawnStats();
        initialized = true;
    } else {
        UpdateSkills();
        UpdateStats();
    }
    LogRows();
}

void MenuStatsAndSkillsUI::LogRows() const {
    // A label that is not set is logged as empty text.
    auto text = [](const engine::Ref<engine::ui::TextLabel>& label) { return label ? label->text() : std::string(); };
    for (CharacterStatName name : {CharacterStatName::Health, CharacterStatName::Energy})
        if (StatUI* row = StatRow(name))
            engine::Log::Info("Stats page: " + text(row->statName) + " " + text(row->value));
    for (const auto& row : skillRows_)
        if (row)
            engine::Log::Info("Stats page skill: " + text(row->skillName) + " level " + text(row->level) + " " +
                              text(row->expText) + " " + text(row->expValueText));
}

void MenuStatsAndSkillsUI::SpawnSkills() {
    CharacterStats* stats = Stats();
    if (!stats || !contentSkillsTransoform) return;
    for (const SkillInfo& info : stats->GetAllSkillInfo()) {
        engine::GameObject* row = engine::Instantiate(skillUIPrefab, {}, contentSkillsTransoform.get());
        SkillUI* ui = row ? row->GetComponent<SkillUI>() : nullptr;
        // A row without its SkillUI is destroyed, so no blank entry stays in the list, and the
        // remaining skills still get theirs.
        if (!ui) {
            engine::Log::Error("MenuStatsAndSkillsUI: the skill row \"" + skillUIPrefab + "\" has no SkillUI");
            if (row) engine::Destroy(row);
            continue;
        }
        row->transform().SetLocalScale({1, 1, 1});
        skillsSpawnedUI[info.name] = ui;
        // Rows and buttons are added in the same pass because SnapToScrollView applies an index
        // found in skillList to skillRows_, and so relies on both having the same order.
        skillRows_.push_back(ui);
        if (ui->ActionButton()) skillList.push_back(ui->ActionButton());
    }
    ArrangeSkillRows();
    // Finds the rows through skillsSpawnedUI, so it has to follow the loop that fills the map.
    UpdateSkills();
}

// Lays out the rows and gives the content their total height, unless the layout group sits on the
// content object itself. The current scroll offset is then applied again, unchanged, after the
// height has been set.
void MenuStatsAndSkillsUI::ArrangeSkillRows() {
    const float height = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->ArrangeChildren() : 0;
    if (contentSkillsRectTransoform && contentVerticalLayoutGroup &&
        &contentVerticalLayoutGroup->gameObject() != &contentSkillsRectTransoform->gameObject())
        contentSkillsRectTransoform->SetHeight(height);
    SetContentY(contentSkillsRectTransoform ? contentSkillsRectTransoform->anchoredPosition().y : 0);
}

void MenuStatsAndSkillsUI::SpawnStats() {
    CharacterStats* stats = Stats();
    if (!stats) return;
    SpawnStat(stats->CurrentHealth(), stats->MaxHealth(), CharacterStatName::Health);
    SpawnStat(stats->CurrentEnergy(), stats->MaxEnergy(), CharacterStatName::Energy);
}

void MenuStatsAndSkillsUI::SpawnStat(int32_t current, int32_t max, CharacterStatName name) {
    if (!contentStatsTransoform) return;
    engine::GameObject* row = engine::Instantiate(statUIPrefab, {}, contentStatsTransoform.get());
    StatUI* ui = row ? row->GetComponent<StatUI>() : nullptr;
    if (!ui) {
        engine::Log::Error("MenuStatsAndSkillsUI: the stat row \"" + statUIPrefab + "\" has no StatUI");
        if (row) engine::Destroy(row);
        return;
    }
    row->transform().SetLocalScale({1, 1, 1});
    // Must be stored before UpdateStat below, which looks the row up in this map and would
    // otherwise leave it unfilled.
    statsSpawnedUI[name] = ui;
    if (auto* layout = contentStatsTransoform->GetComponent<engine::ui::VerticalLayoutGroup>())
        layout->ArrangeChildren();
    UpdateStat(current, max, name);
}

void MenuStatsAndSkillsUI::UpdateSkills() {
    CharacterStats* stats = Stats();
    if (!stats) return;
    for (const SkillInfo& info : stats->GetAllSkillInfo()) {
        const auto it = skillsSpawnedUI.find(info.name);
        const auto data = stats->GetSkillData(info.name);
        // Skips a skill whose row could not be spawned or no longer exists, and one without data,
        // as UpdateInfo takes the data by reference.
        if (it == skillsSpawnedUI.end() || !it->second || !data) continue;
        it->second->UpdateInfo(this, info.name, info.level, info.exp, *data);
    }
}

void MenuStatsAndSkillsUI::UpdateStats() {
    CharacterStats* stats = Stats();
    if (!stats) return;
    UpdateStat(stats->CurrentHealth(), stats->MaxHealth(), CharacterStatName::Health);
    UpdateStat(stats->CurrentEnergy(), stats->MaxEnergy(), CharacterStatName::Energy);
}

// Does nothing for a stat without a row; a stat the base stats do not author leaves its row as it
// was.
void MenuStatsAndSkillsUI::UpdateStat(int32_t current, int32_t max, CharacterStatName name) {
    CharacterStats* stats = Stats();
    const auto it = statsSpawnedUI.find(name);
    if (!stats || it == statsSpawnedUI.end() || !it->second) return;
    if (const SO_CharacterStat* stat = stats->GetStatByName(name)) it->second->UpdateInfo(current, max, *stat);
}

SkillUI* MenuStatsAndSkillsUI::SkillRow(SkillName name) const {
    const auto it = skillsSpawnedUI.find(name);
    return it == skillsSpawnedUI.end() ? nullptr : it->second.get();
}

StatUI* MenuStatsAndSkillsUI::StatRow(CharacterStatName name) const {
    const auto it = statsSpawnedUI.find(name);
    return it == statsSpawnedUI.end() ? nullptr : it->second.get();
}

// Goes through the scroll rect when there is one; only without it is the content moved directly,
// with x put at 0.
void MenuStatsAndSkillsUI::SetContentY(float y) {
    auto* scroll =
        scrollViewRectTransoform ? scrollViewRectTransoform->GetComponent<engine::ui::ScrollRect>() : nullptr;
    if (scroll) {
        scroll->SetContentY(y);
    } else if (contentSkillsRectTransoform) {
        contentSkillsRectTransoform->SetAnchoredPosition({0, y});
    }
}

// Brings the row of the given button into view and leaves the scroll offset alone when it is
// visible already. A button that belongs to no spawned row is ignored, and so is any call without
// a scroll view.
void MenuStatsAndSkillsUI::SnapToScrollView(engine::InvActionButton* rowButton) {
    const auto it = std::find(skillList.begin(), skillList.end(), static_cast<engine::ui::Selectable*>(rowButton));
    if (!rowButton || it == skillList.end() || !scrollViewRectTransoform) return;
    const auto index = static_cast<size_t>(it - skillList.begin());
    SkillUI* rowUI = nullptr;
    for (const auto& row : skillRows_)
        if (row && row->ActionButton() == rowButton) rowUI = row.get();
    auto* row = rowUI ? rowUI->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!row) return;

    const engine::Vector3 top = row->GetWorldCorners()[1];
    const float h = row->height();
    // Takes the smaller and larger of two corners, so the test does not depend on their order, and
    // allows a small slack so that rounding does not push a point on the edge outside.
    auto inside = [this](const engine::Vector3& point) {
        const auto corners = scrollViewRectTransoform->GetWorldCorners();
        const float yMin = std::min(corners[0].y, corners[1].y), yMax = std::max(corners[0].y, corners[1].y);
        const float xMin = std::min(corners[0].x, corners[2].x), xMax = std::max(corners[0].x, corners[2].x);
        constexpr float kSlack = 1e-3f;
        return point.x >= xMin - kSlack && point.x <= xMax + kSlack && point.y >= yMin - kSlack &&
               point.y <= yMax + kSlack;
    };
    // Tests two points, kRowMargin below the row's top and its bottom. In a view from 0 to 300, a
    // row 40 high with its top at 200 gives 190 and 150 and is visible; with its top at 45 it
    // gives 35 and -5, so the list scrolls.
    const bool visible = inside({top.x, top.y - kRowMargin, 0}) && inside({top.x, top.y - kRowMargin - h, 0});
    if (!visible) {
        // The heights are summed row by row, so rows may differ in height; a row that is gone adds
        // nothing.
        float above = 0;
        for (size_t i = 0; i < index && i < skillRows_.size(); ++i)
            if (auto* r = skillRows_[i] ? skillRows_[i]->GetComponent<engine::ui::RectTransform>() : nullptr)
                above += r->height();
        const auto i = static_cast<float>(index);
        float y = 0;
        if (static_cast<int>(index) < lastIndexOfEntry) {
            // Moving up: for index 2 with rows 40 high, above is 80 and y becomes 80 + 20 + 10 =
            // 110.
            y = above + kRowMargin * i + kRowMargin;
        } else {
            const float spacing = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->spacing() : 0;
            const float topPadding = contentVerticalLayoutGroup ? contentVerticalLayoutGroup->padding().top : 0;
            // Moving down, or the same row again: aligns the row with the lower edge, one spacing
            // above it. For index 5 with rows 40 high, spacing 10, top padding 5 and a view 200
            // high, y is 200 + 60 + 40 + 5 - 200 = 105; the row ends at 295 and the view at 305.
            y = above + spacing * (i + 1) + h + topPadding - scrollViewRectTransoform->height();
        }
        SetContentY(y);
    }
    // Updated even when nothing scrolled, so the next call judges the direction from the row last
    // chosen rather than the row last scrolled to.
    lastIndexOfEntry = static_cast<int>(index);
}

HOLLOWMERE_REGISTER_COMPONENT(MenuStatsAndSkillsUI)

}  // namespace BrindleMark::Stats
