#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Content.h"

namespace engine::ui {

void LayoutGroup::Configure(const ConfigNode& fields) {
    spacing_ = fields.Float("spacing");
    const ConfigNode padding = fields.Child("padding");
    padding_ = {padding.Float("left"), padding.Float("right"), padding.Float("top"), padding.Float("bottom")};
}

}  // namespace engine::ui
