#include "platform/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(Light2D)

namespace {

float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

}  // namespace

void Light2D::Configure(const ConfigNode& fields) {
    const std::string type = fields.String("lightType", "Point");
    if (type == "Global")
        lightType_ = LightType::Global;
    else if (type == "Point")
        lightType_ = LightType::Point;
    else if (type == "Freeform")
        lightType_ = LightType::Freeform;
    else if (type == "Sprite")
        lightType_ = LightType::Sprite;
    else
        Log::Error("Light2D '" + gameObject().name() + "': unknown light type '" + type + "'");
    color_ = fields.Colour("color", color_);
    SetIntensity(fields.Float("intensity", intensity_));
    SetPointLightOuterRadius(fields.Float("pointLightOuterRadius", outerRadius_));
    SetPointLightInnerRadius(fields.Float("pointLightInnerRadius", innerRadius_));
}

void Light2D::SetIntensity(float intensity) {
    intensity_ = NonNegative(intensity);
}

void Light2D::SetPointLightInnerRadius(float radius) {
    innerRadius_ = std::min(NonNegative(radius), outerRadius_);
}

void Light2D::SetPointLightOuterRadius(float radius) {
    outerRadius_ = NonNegative(radius);
    innerRadius_ = std::min(innerRadius_, outerRadius_);
}

}  // namespace engine
