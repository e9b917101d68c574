#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

namespace BrindleMark::Utils {

// A link control whose press does nothing; it keeps its address for content.
class WebURLbutton : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;

    std::string url;
};

}  // namespace BrindleMark::Utils
