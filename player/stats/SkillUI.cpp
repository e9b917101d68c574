/*
 * Fills one skill row from a level, an experience value and the skill's definition, and ties the
 * row's button to the page's scrolling. UpdateInfo can be called repeatedly: each call replaces
 * the select listener and redraws the texts, marks and bar. When the button is selected,
 * SnapOnSelect passes it to the page given in the latest UpdateInfo. A widget that is not set is
 * skipped, and the rest of the row is still drawn.
 */
#include "player/stats/SkillUI.h"

#include <algorithm>
#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/MenuStatsAndSkillsUI.h"
#include "player/stats/SO_SkillData.h"

namespace BrindleMark::Stats {

void SkillUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("icon", icon);
    fields.Reference("skillName", skillName);
    fields.Reference("skillDescription", skillDescription);
    fields.Reference("level", level);
    fields.Reference("skillImageRectTr", skillImageRectTr);
    fields.Reference("skillImage", skillImage);
    fields.Reference("skillParentObject", skillParentObject);
    fields.ReferenceList("allLevelSlots", allLevelSlots);
    fields.Reference("expValueText", expValueText);
    fields.Reference("expText", expText);
    fields.Reference("actionButton", actionButton);
}

// The listener captures this row, so it must not outlive it on the button.
void SkillUI::OnDestroy() {
    Unsnap();
}

void SkillUI::Unsnap() {
    if (actionButton && selectListener_) actionButton->onSelect.RemoveListener(selectListener_);
    // Zero stands for no listener, which makes a second call harmless.
    selectListener_ = 0;
}

void SkillUI::UpdateInfo(MenuStatsAndSkillsUI* page, SkillName, int32_t levelReached, int32_t experience,
                         const SO_SkillData& data) {
    // Drops the listener of the previous refresh first; otherwise each refresh would add another
    // and one selection would scroll several times.
    Unsnap();
    if (actionButton) selectListener_ = actionButton->onSelect.AddListener([this] { SnapOnSelect(); });
    controller = page;
    // The icon is set on the first call only, so a row reused for another skill would keep its old
    // icon.
    if (!initialized) {
        initialized = true;
        if (icon) icon->SetSprite(data.Icon());
    }
    if (skillName) skillName->SetText(TextCatalog::Manager::GetText(std::string_view(data.LocalizationKeyName())));
    if (skillDescription)
        skillDescription->SetText(TextCatalog::Manager::GetText(std::string_view(data.LocalizationKeyDescription())));

    const int32_t top = data.LevelsCount();
    // The marks, the level text and the threshold all use this clamped level, so they agree with
    // each other.
    const int32_t shown = std::clamp(levelReached, 0, top);
    if (level) level->SetText(std::to_string(shown) + "/" + std::to_string(top));
    for (size_t i = 0; i < allLevelSlots.size(); ++i) {
        engine::ui::Image* mark = allLevelSlots[i].get();
        if (!mark) continue;
        // Slots count from 0: at level 2, slots 0 and 1 are lit. The others are switched off, so a
        // lower level also shows correctly.
        const bool reached = static_cast<int32_t>(i) < shown;
        mark->gameObject().SetActive(reached);
        if (reached) mark->SetColor(data.SkillColor());
    }
    if (skillImage) skillImage->SetColor(data.SkillColor());

    const int32_t threshold = data.GetXpForLevel(shown);
    // A table may end on 0: the top level then shows a full bar rather than dividing by it.
    const float fraction =
        threshold > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(threshold), 0.0f, 1.0f) : 1.0f;
    // The frame's border is taken off before scaling. With a parent 204 wide, 5 experience of 20
    // gives (204 - 4) * 0.25 = 50.
    if (skillImageRectTr && skillParentObject)
        skillImageRectTr->SetWidth((skillParentObject->width() - kFrameBorder) * fraction);

    if (expText) expText->SetText(TextCatalog::Manager::GetText(std::string_view("ExpShortening")));
    // At the top level there is nothing left to reach, so a dash replaces the threshold, as in
    // "45/-".
    if (expValueText)
        expValueText->SetText(std::to_string(experience) + "/" +
                              (shown < top ? std::to_string(threshold) : std::string("-")));
}

void SkillUI::SnapOnSelect() {
    if (controller && actionButton) controller->SnapToScrollView(actionButton.get());
}

HOLLOWMERE_REGISTER_COMPONENT(SkillUI)

}  // namespace BrindleMark::Stats
