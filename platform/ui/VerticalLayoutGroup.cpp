#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/Content.h"

namespace engine::ui {

void VerticalLayoutGroup::Configure(const ConfigNode& fields) {
    spacing_ = fields.Float("spacing");
    const ConfigNode padding = fields.Child("padding");
    padding_ = {padding.Float("left"), padding.Float("right"), padding.Float("top"), padding.Float("bottom")};
}

HOLLOWMERE_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace engine::ui
