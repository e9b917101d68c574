#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"

namespace engine {
class CameraProjection;
class InputMapper;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

// The menus' own mouse cursor: an image that follows the mouse and shows the highlight sprite
// over anything the player can press (a control, or an element marked InteractableUIMark).
// The system pointer is hidden a frame after the game regains focus.
class CursorMenu : public engine::Component {
public:
    // "cursorImage", "highlightCursorSprite", "standartCursorSprite" (sprite names),
    // "cursorRectTransform" (default the image's), "m_camera" (default the first camera).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Player 0 of the input mapper, looked up once.
    engine::InputMapper& Player() const;
    // Shows the highlight or the standard sprite and puts the cursor at the position.
    void UseDefaultCursor(const engine::Vector3& position, bool highlight);
    engine::Routine HideCursor();

    engine::Ref<engine::ui::Image> cursorImage;
    std::string highlightCursorSprite;
    std::string standartCursorSprite;
    engine::Ref<engine::ui::RectTransform> cursorRectTransform;
    std::vector<engine::ui::RaycastResult> uiRaycastResults;

private:
    mutable engine::InputMapper* player_ = nullptr;
    engine::Ref<engine::CameraProjection> m_camera;
};

}  // namespace BrindleMark::UI
