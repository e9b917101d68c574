#include "platform/camera/CameraProjection.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void CameraProjection::Configure(const ConfigNode& fields) {
    SetOrthographicSize(fields.Float("orthographicSize", kDefaultOrthographicSize));
    SetScreenSize(fields.Vec2("screenSize", kDefaultScreenSize));
}

void CameraProjection::SetOrthographicSize(float size) {
    if (!(size > 0)) {
        Log::Error("CameraProjection on " + gameObject().name() + ": the orthographic size must be positive");
        return;
    }
    orthographicSize_ = size;
}

void CameraProjection::SetScreenSize(Vector2 pixels) {
    if (!(pixels.x > 0) || !(pixels.y > 0)) {
        Log::Error("CameraProjection on " + gameObject().name() + ": the screen size must be positive");
        return;
    }
    screenSize_ = pixels;
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreenPoint(world, transform().position(), orthographicSize_, screenSize_);
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world, const Vector3& cameraPosition,
                                             float orthographicSize, Vector2 screenSize) {
    const float pixelsPerUnit = screenSize.y / (2 * orthographicSize);
    return {screenSize.x / 2 + (world.x - cameraPosition.x) * pixelsPerUnit,
            screenSize.y / 2 + (world.y - cameraPosition.y) * pixelsPerUnit, world.z - cameraPosition.z};
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector3 camera = transform().position();
    const float unitsPerPixel = 2 * orthographicSize_ / screenSize_.y;
    return {camera.x + (screen.x - screenSize_.x / 2) * unitsPerPixel,
            camera.y + (screen.y - screenSize_.y / 2) * unitsPerPixel, camera.z + screen.z};
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    return {screen.x / screenSize_.x, screen.y / screenSize_.y, screen.z};
}

HOLLOWMERE_REGISTER_COMPONENT(CameraProjection)

}  // namespace engine
