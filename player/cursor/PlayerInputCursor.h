#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

class Tool;
namespace engine {
class CameraProjection;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

class CursorManager;

// The cursor that follows the input exactly, for items acting within a radius; it shows the
// tool's verdict at the world point under it. Content fields (paths): "mainCamera",
// "cursorImage", "cursorRectTransform"; sprite paths "standartCursorSprite", "greenCursorSprite".
class PlayerInputCursor : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;

    void Init(CursorManager* manager) { cursorManager = manager; }
    bool EnableCursor();
    bool DisableCursor();
    void Hide();
    void UpdateCursor(const engine::Vector3& position, Tool* tool);

    bool CursorPositionIsValid() const { return cursorPositionIsValid; }
    const engine::InvItemInfo& CurrentItemInfo() const { return currentItemInfo; }
    void SetCurrentItemInfo(const engine::InvItemInfo& item) { currentItemInfo = item; }

    engine::Ref<engine::CameraProjection> mainCamera;
    engine::Ref<engine::ui::Image> cursorImage;
    engine::Ref<engine::ui::RectTransform> cursorRectTransform;
    std::string standartCursorSprite;
    std::string greenCursorSprite;

private:
    CursorManager* cursorManager = nullptr;
    bool cursorPositionIsValid = false;
    engine::InvItemInfo currentItemInfo;
};

}  // namespace BrindleMark::UI
