#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// What an orthographic camera shows: the world around its object's position, orthographicSize
// world units above and below the centre, stretched over a screen of the given pixels.
// The game's cameras never rotate, so the object's rotation plays no part.
class CameraProjection : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;
    static constexpr Vector2 kDefaultScreenSize{1920, 1080};

    // Fields: "orthographicSize", "screenSize" ([width, height] in pixels).
    void Configure(const ConfigNode& fields) override;

    float orthographicSize() const { return orthographicSize_; }
    // Non-positive sizes are refused: the projection divides by them.
    void SetOrthographicSize(float size);
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 pixels);

    // Pixels from the screen's bottom-left corner; z is the point's depth in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    static Vector3 WorldToScreenPoint(const Vector3& world, const Vector3& cameraPosition, float orthographicSize,
                                      Vector2 screenSize);
    // The inverse: pixels from the bottom-left corner and a depth in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The screen point as fractions of the screen (0..1 on screen); z is the depth.
    Vector3 WorldToViewportPoint(const Vector3& world) const;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Vector2 screenSize_ = kDefaultScreenSize;
};

}  // namespace engine
