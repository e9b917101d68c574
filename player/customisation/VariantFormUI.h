#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/customisation/CustomisationSection.h"
#include "player/customisation/Variant.h"

class PlayerCustomisationUI;

namespace BrindleMark::Customisation {

// A form button of the character screen: shows the form's icon, picks it when clicked.
class VariantFormUI : public engine::Component {
public:
    // "icon" (image path), "button" (path); both default to this object's.
    void Configure(const engine::ConfigNode& fields) override;
    void Init(PlayerCustomisationUI* screen, CustomisationSection section, const Variant* variant, int variantIndex);

    int variantIndex() const { return variantIndex_; }

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> button;

private:
    int variantIndex_ = -1;
};

}  // namespace BrindleMark::Customisation
