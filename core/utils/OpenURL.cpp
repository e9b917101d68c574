#include "core/utils/OpenURL.h"

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Utils {

void OpenURL::Configure(const engine::ConfigNode& fields) {
    url = fields.String("url");
    urlIOS = fields.String("urlIOS");
    fields.Reference("button", button);
}

void OpenURL::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (!button) return;
    const engine::Ref<OpenURL> self(this);
    button->onClick.AddListener([self] {
        if (self) engine::Application::OpenURL(self->url);
    });
}

HOLLOWMERE_REGISTER_COMPONENT(OpenURL)

}  // namespace BrindleMark::Utils
