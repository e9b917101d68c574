#include "core/utils/TwitterButton.h"

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::Utils {

void TwitterButton::Configure(const engine::ConfigNode& fields) {
    fields.Reference("twitterButton", twitterButton);
}

void TwitterButton::Start() {
    if (twitterButton) SetUpButton(*twitterButton, TWITTER_REF);
}

void TwitterButton::SetUpButton(engine::ui::Button& button, const std::string& url) {
    button.onClick.AddListener([url] { engine::Application::OpenURL(url); });
}

HOLLOWMERE_REGISTER_COMPONENT(TwitterButton)

}  // namespace BrindleMark::Utils
