/*
 * Places a cursor image at the raw input position and picks its sprite from the tool's verdict on
 * the world point below. The current item must be set before UpdateCursor, since without one the
 * verdict is invalid whatever the tool. The sprite and cursorPositionIsValid are worked out
 * together but can disagree, so callers should read the flag and not infer it from the image.
 */
#include "player/cursor/PlayerInputCursor.h"

#include "platform/camera/CameraProjection.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/tools/Tool.h"

namespace BrindleMark::UI {

void PlayerInputCursor::Configure(const engine::ConfigNode& fields) {
    fields.Reference("mainCamera", mainCamera);
    fields.Reference("cursorImage", cursorImage);
    fields.Reference("cursorRectTransform", cursorRectTransform);
    standartCursorSprite = fields.String("standartCursorSprite");
    greenCursorSprite = fields.String("greenCursorSprite");
}

bool PlayerInputCursor::EnableCursor() {
    if (cursorImage) cursorImage->SetColor(engine::Color::white());
    return true;
}

bool PlayerInputCursor::DisableCursor() {
    Hide();
    return false;
}

// Changes the colour alone: the item and cursorPositionIsValid keep their last values.
void PlayerInputCursor::Hide() {
    if (cursorImage) cursorImage->SetColor(engine::Color::clear());
}

void PlayerInputCursor::UpdateCursor(const engine::Vector3& position, Tool* tool) {
    if (cursorImage) cursorImage->SetColor(engine::Color::white());
    const engine::Vector3 world =
        mainCamera ? mainCamera->ScreenToWorldPoint({position.x, position.y, 0}) : engine::Vector3{};
    std::string sprite = greenCursorSprite;
    bool valid = true;
    if (currentItemInfo.IsNone()) {
        sprite = standartCursorSprite;
        valid = false;
    } else if (!tool) {
        // A radius without a tool has nothing to act with.
        sprite = standartCursorSprite;
        valid = false;
    } else if (!tool->Validate(world, nullptr, currentItemInfo).first) {
        sprite = standartCursorSprite;
        // Some tools may act on a target they refuse. If Validate fails but this call answers
        // true, the standard sprite is shown while the position counts as valid.
        valid = tool->CanCursorBeUsedInInvalidState(world, nullptr, currentItemInfo);
    }
    cursorPositionIsValid = valid;
    if (cursorImage) cursorImage->SetSprite(sprite);
    if (cursorRectTransform) cursorRectTransform->transform().SetPosition({position.x, position.y, 0});
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInputCursor)

}  // namespace BrindleMark::UI
