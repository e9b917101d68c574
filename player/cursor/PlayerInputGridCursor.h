/*
 * Declares the component that holds the grid cursor's state and the entry points that drive it. A
 * cursor is enabled either with one sprite or with lists of sprites and offsets, and UpdateCursor
 * then takes a position and a tool and returns a validity code. Callers read the validity flag,
 * the size and rotation flags, the direction and the item through small accessors that report
 * stored values without working anything out. The widget references are public fields, while the
 * grid, the manager and the rotation lists are private.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/types/CursorValidityErrorEnum.h"
#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/render/Sprite.h"

// These types appear below only as pointers or template arguments, so declarations are enough
// here. A source file that uses their members must include their headers itself.
class GridPropertyDetails;
class Tool;
namespace engine {
class CameraProjection;
class GameObject;
class Grid;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

class CursorManager;

// The cursor that snaps to the cell under the input: it checks the item's range in cells and
// the tool's verdict, turns green or red, and for buildables shows the footprint and a
// preview sprite that may rotate. Content fields (paths): "cursorRectTransform", "mainCamera",
// "cursorImage", "cursorSizeImage", "spriteOnGridCursor", "spriteOnGridCursorRectTransform",
// "cursorSizeRectTransform", "gridCursorControlElementRotate", "mobileButtonRotate"; sprite
// paths "greenCursorSprite", "redCursorSprite".
class PlayerInputGridCursor : public engine::Component {
public:
    static constexpr float kUiPixelSize = 32;
    static constexpr float kUiPixelSizePerTilePixelSize = 2;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(CursorManager* manager);
    bool DisableCursor();
    bool EnableCursor();
    // The optional offset keeps "no offset given" distinct from an offset of zero.
    bool EnableCursor(engine::Vector2Int size, const engine::SpriteRef& sprite,
                      const std::optional<engine::Vector2>& offset);
    // Sprites and offsets arrive as separate vectors, and the signature does not tie their lengths
    // together.
    bool EnableCursor(engine::Vector2Int size, const std::vector<engine::SpriteRef>& sprites,
                      const std::vector<engine::Vector2>& offsets, bool multicellular);
    CursorValidityErrorEnum UpdateCursor(const engine::Vector3& position, Tool* tool);
    void Hide();
    // Both cells have the same type, so swapping the target cell and the player's cell would
    // compile without a warning.
    CursorValidityErrorEnum SetCursorValidity(Tool* tool, const engine::Vector3Int& cell,
                                              const engine::Vector3Int& playerCell);
    bool CanWeUseInstrumentWithInvalidCursor(Tool* tool, const std::shared_ptr<GridPropertyDetails>& cell);
    engine::Vector3Int GetGridPositionForCursor(const engine::Vector3& screenPosition) const;
    engine::Vector3Int GetGridPositionForPlayer() const;
    engine::Vector3 GetWorldPositionForCursor(const engine::Vector3Int& cell) const;
    void RotateGridDirection();

    // The footprint's shift in half cells for the item's width: 1 none, odd x - 1, even x.
    static engine::Vector3 SizeOffsetForWidth(int width);
    engine::Vector3 GetSizeOffset(bool multicellular) const;

    // -1 without an item or without the attribute.
    int32_t ItemUseGridRadius() const;
    Direction GridRotationDirection() const { return gridRotationDirection; }
    // Only stores the direction; a sprite already on show is not changed by this call.
    void SetGridRotationDirection(Direction direction) { gridRotationDirection = direction; }
    // Reports the stored flag and does not test the position again. It is false on a new cursor.
    bool CursorPositionIsValid() const { return cursorPositionIsValid; }
    // Returns a reference to the member, so a caller that keeps it sees the next item after
    // SetCurrentItemInfo. Copy the value to hold on to the old one.
    const engine::InvItemInfo& CurrentItemInfo() const { return currentItemInfo; }
    // Replaces the item alone; the validity flag and the images are left as they were.
    void SetCurrentItemInfo(const engine::InvItemInfo& item) { currentItemInfo = item; }
    bool EnabledSizeCursor() const { return enabledSizeCursor; }
    bool UseRotation() const { return useRotation; }
    engine::Grid* GridObject() const;
    void SetGrid(engine::Grid* grid);
    engine::CameraProjection* MainCamera() const;

    engine::Ref<engine::ui::RectTransform> cursorRectTransform;
    engine::Ref<engine::CameraProjection> mainCamera;
    engine::Ref<engine::ui::Image> cursorImage;
    engine::Ref<engine::ui::Image> cursorSizeImage;
    engine::Ref<engine::ui::Image> spriteOnGridCursor;
    engine::Ref<engine::ui::RectTransform> spriteOnGridCursorRectTransform;
    engine::Ref<engine::ui::RectTransform> cursorSizeRectTransform;
    std::string greenCursorSprite;
    std::string redCursorSprite;
    engine::Ref<engine::GameObject> gridCursorControlElementRotate;
    engine::Ref<engine::GameObject> mobileButtonRotate;

private:
    void SetValid();
    void SetInvalid();
    void SetCursorImage(engine::Vector2Int size, bool multicellular);
    void SetSprite(const engine::SpriteRef& sprite, const std::optional<engine::Vector2>& offset, bool multicellular);
    void SetSpriteForCurrentGridDirection(const std::vector<engine::SpriteRef>& sprites,
                                          const std::vector<engine::Vector2>& offsets);
    void ShowRotateHint(bool shown);
    void OnAfterSceneLoad(const std::string& scene);
    void OnBeforeSceneUnload();

    // A plain pointer, null on a new object, that does not keep the manager alive.
    CursorManager* cursorManager = nullptr;
    engine::Ref<engine::Grid> grid;
    bool enabledSizeCursor = false;
    bool useRotation = false;
    Direction gridRotationDirection = Direction::None;
    // This list and the offsets below hold their own elements, so they do not depend on the
    // lifetime of lists passed in by a caller.
    std::vector<engine::SpriteRef> spritesRotationDirection;
    std::vector<engine::Vector2> offsetsRotationDirection;
    bool isMobile = false;
    bool cursorPositionIsValid = false;
    engine::InvItemInfo currentItemInfo;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::UI
