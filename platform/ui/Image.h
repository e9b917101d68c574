#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

// A sprite drawn in a rectangle, optionally only partly filled (bars, timers).
class Image : public Graphic {
public:
    void Configure(const ConfigNode& fields) override;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    std::string sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine::ui
