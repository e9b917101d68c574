/*
 * Sets up one form button of a customisation section: shows the variant's icon and passes the
 * variant and its index to the screen when clicked.
 */
#include "player/customisation/VariantFormUI.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "player/customisation/PlayerCustomisationUI.h"

namespace BrindleMark::Customisation {

void VariantFormUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("icon", icon);
    fields.Reference("button", button);
}

void VariantFormUI::Init(PlayerCustomisationUI* screen, CustomisationSection section, const Variant* variant,
                         int variantIndex) {
    if (!icon) icon = GetComponentInChildren<engine::ui::Image>(true);
    if (!button) button = GetComponent<engine::ui::Button>();
    variantIndex_ = variantIndex;
    if (icon && variant) icon->SetSprite(variant->iconPath);
    if (!button) return;
    const engine::Ref<PlayerCustomisationUI> owner(screen);
    // The raw variant pointer is kept until the click, so the variant must outlive the button; the
    // screen is checked at click time and may be gone.
    button->onClick.AddListener([owner, section, variant, variantIndex] {
        if (owner) owner->VariantFormChosen(section, variant, variantIndex);
    });
}

HOLLOWMERE_REGISTER_COMPONENT(VariantFormUI)

}  // namespace BrindleMark::Customisation
