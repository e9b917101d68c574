#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "player/customisation/CustomisationSection.h"

namespace BrindleMark::Customisation {

// A section button of the character screen and the body section it opens.
struct SectionUI {
    engine::Ref<engine::ui::Button> button;
    CustomisationSection type = CustomisationSection::None;
};

}  // namespace BrindleMark::Customisation
