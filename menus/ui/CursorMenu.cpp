/*
 * Drives an image as the menu pointer. Each Update turns the mouse position into a cursor
 * position, checks what UI lies under it, then sets the sprite and moves the image. Awake fills in
 * the references that the configuration left empty, so Configure has to run before it. Regaining
 * focus starts a routine that hides the system pointer.
 */
#include "menus/ui/CursorMenu.h"

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/cursor/CursorManager.h"

namespace BrindleMark::UI {

void CursorMenu::Configure(const engine::ConfigNode& fields) {
    fields.Reference("cursorImage", cursorImage);
    highlightCursorSprite = fields.String("highlightCursorSprite");
    standartCursorSprite = fields.String("standartCursorSprite");
    fields.Reference("cursorRectTransform", cursorRectTransform);
    fields.Reference("m_camera", m_camera);
}

void CursorMenu::Awake() {
    // A configured rect transform wins; the image's own one is only the fallback, and without an
    // image the reference stays empty and UseDefaultCursor skips the move.
    if (!cursorRectTransform && cursorImage)
        cursorRectTransform = cursorImage->GetComponent<engine::ui::RectTransform>();
    if (!m_camera) m_camera = engine::FindObjectOfType<engine::CameraProjection>();
}

engine::InputMapper& CursorMenu::Player() const {
    if (!player_) player_ = &engine::InputMapper::Get();
    return *player_;
}

void CursorMenu::Update() {
    const engine::Vector3 position = CursorManager::GetInputCursorPositionForKeyboardAndMouse(Player(), m_camera.get());
    // Both calls share uiRaycastResults: the check for this position has to come first, or the
    // highlight would be chosen from the previous frame's results.
    CursorManager::CheckCursorAboveUI(position, uiRaycastResults);
    UseDefaultCursor(position, CursorManager::CursorAboveInteractableUI(uiRaycastResults));
}

void CursorMenu::UseDefaultCursor(const engine::Vector3& position, bool highlight) {
    if (cursorImage) cursorImage->SetSprite(highlight ? highlightCursorSprite : standartCursorSprite);
    if (cursorRectTransform) cursorRectTransform->transform().SetPosition({position.x, position.y, 0});
}

void CursorMenu::OnApplicationFocus(bool focused) {
    if (focused) StartRoutine(HideCursor());
}

engine::Routine CursorMenu::HideCursor() {
    co_await engine::NextFrame{};
    engine::Application::SetCursorVisible(false);
}

HOLLOWMERE_REGISTER_COMPONENT(CursorMenu)

}  // namespace BrindleMark::UI
