#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Menu {

// The confirmation dialog's parts: a message, a red (back) and a green (go ahead) button with
// their labels. Data only; each user wires the copy it makes.
class AreUsureMenu : public engine::Component {
public:
    // "text", "redButtonText", "greenButtonText", "redButton", "greenButton".
    void Configure(const engine::ConfigNode& fields) override;

    engine::Ref<engine::ui::TextLabel> text;
    engine::Ref<engine::ui::TextLabel> redButtonText;
    engine::Ref<engine::ui::TextLabel> greenButtonText;
    engine::Ref<engine::ui::Button> redButton;
    engine::Ref<engine::ui::Button> greenButton;
};

}  // namespace BrindleMark::Menu
