#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A 2D light: the global light tints the whole scene, a point light a circle around it.
// A light shines while it is active and enabled.
class Light2D : public Component {
public:
    enum class LightType { Freeform, Sprite, Point, Global };

    // "lightType" ("Global", "Point", "Freeform", "Sprite"), "color", "intensity",
    // "pointLightInnerRadius", "pointLightOuterRadius".
    void Configure(const ConfigNode& fields) override;

    LightType lightType() const { return lightType_; }
    void SetLightType(LightType type) { lightType_ = type; }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Negative intensities are kept at 0.
    void SetIntensity(float intensity);
    float pointLightInnerRadius() const { return innerRadius_; }
    void SetPointLightInnerRadius(float radius);
    float pointLightOuterRadius() const { return outerRadius_; }
    void SetPointLightOuterRadius(float radius);

    bool isLit() const { return isActiveAndEnabled(); }

private:
    LightType lightType_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float innerRadius_ = 0;
    float outerRadius_ = 1;
};

}  // namespace engine
