#include "core/utils/WebURLbutton.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Utils {

void WebURLbutton::Configure(const engine::ConfigNode& fields) {
    url = fields.String("url");
}

void WebURLbutton::OnPointerDown(engine::ui::PointerEventData&) {}

HOLLOWMERE_REGISTER_COMPONENT(WebURLbutton)

}  // namespace BrindleMark::Utils
