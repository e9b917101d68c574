#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

// Anything an interface draws: it has a colour (tint) and may take pointer hits.
class Graphic : public Component {
public:
    void Configure(const ConfigNode& fields) override;

    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
