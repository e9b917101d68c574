#include "world/weather/WeatherSettings.h"

#include "platform/engine/Content.h"
#include "world/light/LightCurves.h"

HOLLOWMERE_REGISTER_COMPONENT(WeatherSettings)

void WeatherSettings::Configure(const engine::ConfigNode& fields) {
    useGlobalLightSettings = fields.Bool("useGlobalLightSettings", true);
    fields.Reference("precipitationDropsTilemap", precipitationDropsTilemap);
    fields.Reference("precipitationsTilemap", precipitationsTilemap);
    fields.Reference("boundsOfPrecipitationTilemap", boundsOfPrecipitationTilemap);
    lightGradient = LightCurves::ReadGradient(fields, "lightGradient");
    lightIntensityCurve = LightCurves::ReadCurve(fields, "lightIntensityCurve");
}
