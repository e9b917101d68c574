#include "platform/ui/Graphic.h"

#include "platform/engine/Content.h"

namespace engine::ui {

void Graphic::Configure(const ConfigNode& fields) {
    color_ = fields.Colour("color", Color::white());
    raycastTarget_ = fields.Bool("raycastTarget", true);
}

}  // namespace engine::ui
