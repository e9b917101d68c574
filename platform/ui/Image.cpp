#include "platform/ui/Image.h"

#include "platform/engine/Content.h"

namespace engine::ui {

void Image::Configure(const ConfigNode& fields) {
    Graphic::Configure(fields);
    sprite_ = fields.String("sprite");
    SetFillAmount(fields.Float("fillAmount", 1));
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

HOLLOWMERE_REGISTER_COMPONENT(Image)

}  // namespace engine::ui
