#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/InputMapper.h"

class IItemInteractable;
class Plant;
class GridPropertiesManager;
namespace engine {
class CameraProjection;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

class CursorManager;
class PlayerInputGridCursor;

// The highlight over a crop or a usable object under the input, shown when no grid cursor is.
// Content fields (paths): "mainCamera", "cursorImage", "cursorRectTransform"; sprite path
// "greenCursorSprite"; colour "visibleColor".
class GeneralCursor : public engine::Component {
public:
    static constexpr float kInteractableRayDistance = 100;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(CursorManager* manager, PlayerInputGridCursor* grid);
    bool Hide();
    // True over a growing or ripe crop or a usable object, also when the highlight stays
    // transparent (gamepad, phone).
    bool UpdateCursor(const engine::Vector3& position, engine::ControllerType controllerType);
    Plant* GetPlantAtCursorPosition(const engine::Vector3& position) const;
    IItemInteractable* GetInteractableAtCursorPosition(const engine::Vector3& position) const;
    // The usable object whose pointer collider (on the interactable layer, on the object or one of
    // its children) holds the world point.
    static IItemInteractable* GetInteractableAtWorldPoint(engine::Vector2 point);
    // Pointer colliders only answer the cursor's ray: they touch no body or trigger of any layer.
    static void KeepInteractableLayerOutOfCollisions();
    // The garden's decoy plants are not in the game yet: there is never one.
    engine::Component* GetPseudoPlantAtCursorPosition(const engine::Vector3& position) const;

    bool SceneLoaded() const { return sceneLoaded; }
    void SetSceneLoaded(bool loaded) { sceneLoaded = loaded; }

    engine::Ref<engine::CameraProjection> mainCamera;
    engine::Ref<engine::ui::Image> cursorImage;
    engine::Ref<engine::ui::RectTransform> cursorRectTransform;
    std::string greenCursorSprite;
    engine::Color visibleColor = engine::Color::white();

private:
    void OnAfterSceneLoad(const std::string& scene);
    void OnBeforeSceneUnload();

    CursorManager* cursorManager = nullptr;
    PlayerInputGridCursor* gridCursor = nullptr;
    bool sceneLoaded = false;
    bool isMobile = false;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::UI
