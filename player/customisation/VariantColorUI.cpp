/*
 * Sets up one colour button of a customisation section: paints its icon from the section's colour
 * set and, on a click or a selection, hands the colour index to the screen.
 */
#include "player/customisation/VariantColorUI.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "player/customisation/PlayerCustomisationUI.h"

namespace BrindleMark::Customisation {

void VariantColorUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("icon", icon);
    fields.Reference("button", button);
}

void VariantColorUI::Init(PlayerCustomisationUI* screen, CustomisationSection section, int colorIndex,
                          const CustomisationSectionInfo& info, bool centerOnSelect) {
    if (!icon) icon = GetComponentInChildren<engine::ui::Image>(true);
    if (!button) button = GetComponent<engine::ui::Button>();
    controller = screen;
    centerOnSelect_ = centerOnSelect;
    index_ = colorIndex;
    // An index outside the colour set, such as -1 or 4 in a set of four, leaves the icon's colour
    // as it was.
    if (icon && info.colorSet && colorIndex >= 0 &&
        static_cast<size_t>(colorIndex) < info.colorSet->colorVariants.size())
        icon->SetColor(info.colorSet->colorVariants[static_cast<size_t>(colorIndex)].iconColor);
    if (!button) return;
    const engine::Ref<PlayerCustomisationUI> owner(screen);
    // Each Init adds another listener, so call it once per button; a screen gone by the time of
    // the click is skipped.
    button->onClick.AddListener([owner, section, colorIndex] {
        if (owner) owner->VariantColorChosen(section, colorIndex);
    });
}

void VariantColorUI::OnSelect(engine::ui::BaseEventData&) {
    if (centerOnSelect_ && controller) controller->ColorScrollbarCenterOnPosition(index_);
}

HOLLOWMERE_REGISTER_COMPONENT(VariantColorUI)

}  // namespace BrindleMark::Customisation
