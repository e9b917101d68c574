#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Tilemap.h"

// A scene's weather and light set-up. Outdoor scenes use the global weather light and show
// precipitation over the bounds tilemap's area; interiors unset useGlobalLightSettings, stay
// dry and light themselves with their own gradient and curve.
class WeatherSettings : public engine::Component {
public:
    // "useGlobalLightSettings", the tilemap paths "precipitationDropsTilemap",
    // "precipitationsTilemap", "boundsOfPrecipitationTilemap", and "lightGradient", "lightIntensityCurve"
    // (each inline or a resource name).
    void Configure(const engine::ConfigNode& fields) override;

    bool useGlobalLightSettings = true;
    engine::Ref<engine::Tilemap> precipitationDropsTilemap;
    engine::Ref<engine::Tilemap> precipitationsTilemap;
    engine::Ref<engine::Tilemap> boundsOfPrecipitationTilemap;
    engine::Gradient lightGradient;
    engine::AnimationCurve lightIntensityCurve;
};
