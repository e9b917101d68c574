#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace BrindleMark::Utils {

// A button that opens an address in the system's browser.
class OpenURL : public engine::Component {
public:
    // "url", "urlIOS", "button" (a path; else the button on this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    std::string url;
    std::string urlIOS;
    engine::Ref<engine::ui::Button> button;
};

}  // namespace BrindleMark::Utils
