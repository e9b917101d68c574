#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "player/IPlayerCursor.h"
#include "world/buildables/IGridCursor.h"

class Plant;
namespace engine {
class CameraProjection;
class InvItemCategory;
class Transform;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

class CursorShowErrorUI;
class GeneralCursor;
class PlayerCursorDebug;
class PlayerInputCursor;
class PlayerInputGridCursor;

// The one component that knows where the player points: each frame it finds the input's
// screen point (the mouse, or a point in front of the character on a gamepad), tells whether
// it lies over the interface, and drives the highlight, grid and free cursors and the pointer
// image. It answers the player's validity questions, configures the cursors for the item in
// hand, and serves placing as its grid cursor.
// Content fields (paths): "inputPositionTransform", "cursor", "gridCursor", "generalCursor",
// "cursorDebug", "cursorImage", "cursorRectTransform", "m_mainCamera", "cursorShowErrorUI";
// sprite paths "highlightCursorSprite", "standartCursorSprite".
class CursorManager : public engine::Component, public IPlayerCursor, public IGridCursor {
public:
    static constexpr float JOYSTICK_SIZE_GRID_OFFSET_HORIZONTAL = 0.725f;
    static constexpr float JOYSTICK_SIZE_GRID_OFFSET_VERTICAL = 0.525f;
    static constexpr float JOYSTICK_SIZE_GRID_OFFSET_WHEN_LOOK_DOWN = 0.2f;
    static constexpr float JOYSTICK_SIZE_OFFSET_DUE_TO_EVEN_NUMBER = 1.0f;
    static constexpr const char* kTouchElementTag = "TouchElement";

    struct MulticellularInfo {
        engine::Vector2Int size;
        std::vector<engine::SpriteRef> sprites;
        std::vector<engine::Vector2> offsets;
    };

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // IPlayerCursor.
    bool IsEnabled() const override { return gridCursorIsEnabled || cursorIsEnabled; }
    engine::Vector3 GetInputCursorPosition() const override;
    bool IsValid(Tool* tool, engine::Vector3Int& direction, Cell& cell) override;
    bool CanWeUseInstrumentWithInvalidCursor(Tool* tool, const engine::Vector3Int& direction,
                                             const Cell& cell) override;
    bool IsValidGroup(Tool* tool, const std::vector<engine::Vector2Int>& offsets, engine::Vector3Int& direction,
                      Cells& cells) override;
    void SetCursorForItem(const engine::InvItemInfo& item) override;
    void ClearItemInfo() override;
    IItemInteractable* GetInteractibleAtCursorPosition() override;
    bool AboveUI() const override { return m_aboveUI; }
    void RotateGridDirection() override;

    // IGridCursor: the cell under the input, its corner, the rotation and the player's hand.
    engine::Vector3Int GetGridPositionForCursor() const override;
    engine::Vector3 GetWorldPositionForGridCursor() const override;
    Direction GridRotationDirection() const override;
    const engine::InvItem* HeldItem() const override;

    // customOffset moves the point down; Direction::None takes the player's facing.
    engine::Vector3 GetInputCursorPositionForJoystick(float customOffset, Direction direction);
    static engine::Vector3 GetInputCursorPositionForKeyboardAndMouse(const engine::InputMapper& mouse,
                                                                     const engine::CameraProjection* camera);
    // The gamepad point's offset from the character pivot for a facing, the tool's distance
    // factor k and the footprint (w, h) (world units).
    static engine::Vector3 JoystickOffset(Direction facing, float k, engine::Vector2Int footprint, float customOffset);

    static engine::Vector3Int GetPlayerClickDirection(const engine::Vector3& cursorWorld,
                                                      const engine::Vector3& playerPosition);
    static Direction GetDirection(const engine::Vector3& vector);
    static Direction GetDirection(const engine::Vector3Int& vector);
    // A long-press offset (authored facing Right) turned to the direction of use.
    static engine::Vector3Int GroupCellDelta(engine::Vector2Int offset, const engine::Vector3Int& direction);

    static bool CheckCursorAboveUI(const engine::Vector3& position, std::vector<engine::ui::RaycastResult>& hits);
    static bool CursorAboveInteractableUI(const std::vector<engine::ui::RaycastResult>& hits);

    Plant* HasHarvest();
    // The garden's decoy plant under the cursor, or null.
    engine::Component* HasPseudoPlant();
    bool IsBuildableRotatableMulticellular(const engine::InvItemInfo& item) const;
    MulticellularInfo GetInfoForBuildableRotatableMulticellular(const engine::InvItemInfo& item) const;

    bool GridCursorIsEnabled() const { return gridCursorIsEnabled; }
    bool CursorIsEnabled() const { return cursorIsEnabled; }
    engine::ControllerType CurrentControllerType() const { return m_currentControllerType; }
    engine::Vector2Int SizeGridCursorCached() const { return m_sizeGridCursorCached; }
    const std::vector<engine::ui::RaycastResult>& UiRaycastResults() const { return uiRaycastResults; }
    bool MouseKnown() const { return m_mouse; }
    bool GeneralCursorShown() const { return generalCursorShown_; }

    PlayerInputCursor* Cursor() const;
    PlayerInputGridCursor* GridCursor() const;
    GeneralCursor* GeneralCursorComponent() const;
    PlayerCursorDebug* CursorDebug() const;
    CursorShowErrorUI* ErrorDisplay() const;
    engine::ui::Image* CursorImage() const;
    engine::CameraProjection* MainCamera() const;

    static bool isMobile;

    std::string highlightCursorSprite;
    std::string standartCursorSprite;

private:
    void Initialise();
    Tool* CurrentTool() const;
    bool CheckCursorPositionValidity(Tool* tool, const engine::Vector3Int& cursorCell,
                                     const engine::Vector3Int& playerCell);
    engine::Vector3Int DirectionToCursor(const engine::Vector3& position) const;
    void UpdatePointerImage();
    engine::Routine HideCursorNextFrame();

    engine::Ref<engine::GameObject> inputPositionTransform;
    engine::Ref<PlayerInputCursor> cursor;
    engine::Ref<PlayerInputGridCursor> gridCursor;
    engine::Ref<GeneralCursor> generalCursor;
    engine::Ref<PlayerCursorDebug> cursorDebug;
    engine::Ref<engine::ui::Image> cursorImage;
    engine::Ref<engine::ui::RectTransform> cursorRectTransform;
    engine::Ref<engine::CameraProjection> m_mainCamera;
    engine::Ref<CursorShowErrorUI> cursorShowErrorUI;
    bool gridCursorIsEnabled = false;
    bool cursorIsEnabled = false;
    bool m_mouse = false;
    engine::ControllerType m_currentControllerType = engine::ControllerType::Keyboard;
    bool m_aboveUI = false;
    bool generalCursorShown_ = false;
    engine::Vector2Int m_sizeGridCursorCached{1, 1};
    std::vector<engine::ui::RaycastResult> uiRaycastResults;
    const engine::InvItemCategory* buildableRotatableCategory = nullptr;
    const engine::InvItemCategory* buildableRotatableMulticellularCategory = nullptr;
    engine::Vector3 lastPosition_{};
    int addedListener_ = -1;
    int removedListener_ = -1;
    bool initialised_ = false;
};

}  // namespace BrindleMark::UI
