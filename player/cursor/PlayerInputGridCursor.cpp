/*
 * Snaps a cursor to the grid cell under the input and colours it by whether the current item can
 * be used there. An EnableCursor overload first chooses between the one-cell image and a sized
 * frame with a preview sprite. UpdateCursor then turns the input into a cell, lets
 * SetCursorValidity judge it and moves the cursor onto it. The work relies on currentItemInfo and
 * on the grid found after a scene load. For items that turn, gridRotationDirection selects among
 * the stored sprites and offsets, and RotateGridDirection advances it.
 */
#include "player/cursor/PlayerInputGridCursor.h"

#include <cstdlib>

#include "core/constants/Attributes.h"
#include "core/events/EventHandler.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/FindObjects.inl"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItem.h"
#include "platform/render/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "player/cursor/CursorManager.h"
#include "player/tools/Tool.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertiesManager.h"

namespace BrindleMark::UI {

namespace {

// The preview sprite is tinted by the verdict, while the cursor images swap their sprite instead.
constexpr engine::Color kPreviewGreen{0, 1, 0, 1};
constexpr engine::Color kPreviewRed{1, 0, 0, 1};

// Joins sheet and name, so sheet "chairs" and name "oak" give "chairs/oak". A sprite without a
// sheet gives its bare name, and null gives an empty path.
std::string SpritePath(const engine::SpriteRef& sprite) {
    if (!sprite) return {};
    return sprite->sheet().empty() ? sprite->name() : sprite->sheet() + "/" + sprite->name();
}

// Accepts null, as Show does, so callers can pass references that the content left unset.
void Tint(engine::ui::Image* image, const engine::Color& colour) {
    if (image) image->SetColor(colour);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PlayerInputGridCursor::Configure(const engine::ConfigNode& fields) {
    fields.Reference("cursorRectTransform", cursorRectTransform);
    fields.Reference("mainCamera", mainCamera);
    fields.Reference("cursorImage", cursorImage);
    fields.Reference("cursorSizeImage", cursorSizeImage);
    fields.Reference("spriteOnGridCursor", spriteOnGridCursor);
    fields.Reference("spriteOnGridCursorRectTransform", spriteOnGridCursorRectTransform);
    fields.Reference("cursorSizeRectTransform", cursorSizeRectTransform);
    fields.Reference("gridCursorControlElementRotate", gridCursorControlElementRotate);
    fields.Reference("mobileButtonRotate", mobileButtonRotate);
    greenCursorSprite = fields.String("greenCursorSprite");
    redCursorSprite = fields.String("redCursorSprite");
}

void PlayerInputGridCursor::OnEnable() {
    if (subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &PlayerInputGridCursor::OnAfterSceneLoad);
    EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &PlayerInputGridCursor::OnBeforeSceneUnload);
    subscribed_ = true;
}

void PlayerInputGridCursor::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &PlayerInputGridCursor::OnAfterSceneLoad);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &PlayerInputGridCursor::OnBeforeSceneUnload);
    subscribed_ = false;
}

void PlayerInputGridCursor::OnAfterSceneLoad(const std::string& /*scene*/) {
    // The grid is looked up anew after a scene load, because the previous reference was dropped at
    // unload.
    grid = engine::FindObjectOfType<engine::Grid>(false);
}

void PlayerInputGridCursor::OnBeforeSceneUnload() {
    // From here until the next load, UpdateCursor stops before any cell work and the cell getters
    // return their fallbacks.
    grid = nullptr;
}

engine::Grid* PlayerInputGridCursor::GridObject() const {
    return grid.get();
}

void PlayerInputGridCursor::SetGrid(engine::Grid* value) {
    grid = value;
}

engine::CameraProjection* PlayerInputGridCursor::MainCamera() const {
    return mainCamera.get();
}

void PlayerInputGridCursor::Init(CursorManager* manager) {
    cursorManager = manager;
    isMobile = engine::Application::isMobilePlatform();
    Show(mobileButtonRotate.get(), false);
}

// Returns -1 without an item or without the attribute. Distances are never below 0, so -1 puts
// even the player's own cell out of range.
int32_t PlayerInputGridCursor::ItemUseGridRadius() const {
    if (currentItemInfo.IsNone()) return -1;
    int32_t radius = -1;
    return currentItemInfo.Item()->TryGetAttributeValue(Attributes::ItemUseGridRadius_Int, radius) ? radius : -1;
}

// Also forgets the rotation: with the direction back at None, RotateGridDirection does nothing
// until a direction is set again. Hide, in contrast, keeps that state.
bool PlayerInputGridCursor::DisableCursor() {
    Tint(cursorImage.get(), engine::Color::clear());
    if (spriteOnGridCursor) spriteOnGridCursor->SetEnabled(false);
    spritesRotationDirection.clear();
    offsetsRotationDirection.clear();
    gridRotationDirection = Direction::None;
    useRotation = false;
    ShowRotateHint(false);
    return false;
}

bool PlayerInputGridCursor::EnableCursor() {
    Tint(cursorImage.get(), engine::Color::white());
    Tint(cursorSizeImage.get(), engine::Color::clear());
    // UpdateCursor reads this flag to decide which image to show, so it has to change together
    // with the colours above.
    enabledSizeCursor = false;
    if (spriteOnGridCursor) spriteOnGridCursor->SetEnabled(false);
    return true;
}

// For an item that does not turn: multicellular is false, so the shift comes from the plain size
// attribute whatever the direction.
bool PlayerInputGridCursor::EnableCursor(engine::Vector2Int size, const engine::SpriteRef& sprite,
                                         const std::optional<engine::Vector2>& offset) {
    SetCursorImage(size, false);
    SetSprite(sprite, offset, false);
    return true;
}

// Both lists are ordered Down, Left, Up, Right and are kept for later turns. The direction should
// be set before this call, since with None no preview sprite is chosen.
bool PlayerInputGridCursor::EnableCursor(engine::Vector2Int size, const std::vector<engine::SpriteRef>& sprites,
                                         const std::vector<engine::Vector2>& offsets, bool multicellular) {
    useRotation = true;
    Show(gridCursorControlElementRotate.get(), true);
    if (isMobile) Show(mobileButtonRotate.get(), true);
    SetCursorImage(size, multicellular);
    spritesRotationDirection = sprites;
    offsetsRotationDirection = offsets;
    SetSpriteForCurrentGridDirection(spritesRotationDirection, offsetsRotationDirection);
    return true;
}

// Removes the visuals alone. The mode, direction and stored sprites stay, so the next UpdateCursor
// brings the same cursor back.
void PlayerInputGridCursor::Hide() {
    Tint(cursorImage.get(), engine::Color::clear());
    Tint(cursorSizeImage.get(), engine::Color::clear());
    if (spriteOnGridCursor) spriteOnGridCursor->SetEnabled(false);
    ShowRotateHint(false);
}

void PlayerInputGridCursor::ShowRotateHint(bool shown) {
    Show(gridCursorControlElementRotate.get(), shown);
    // The touch button needs both conditions, so off phones this call turns it off even when the
    // hint is shown.
    Show(mobileButtonRotate.get(), shown && isMobile);
}

CursorValidityErrorEnum PlayerInputGridCursor::UpdateCursor(const engine::Vector3& position, Tool* tool) {
    if (enabledSizeCursor) {
        Tint(cursorSizeImage.get(), engine::Color::white());
        // Hide disables the preview but keeps its path, so it can return here; an empty path means
        // there is no preview to show.
        if (spriteOnGridCursor) spriteOnGridCursor->SetEnabled(!spriteOnGridCursor->sprite().empty());
        Show(gridCursorControlElementRotate.get(), useRotation);
        if (isMobile) Show(mobileButtonRotate.get(), useRotation);
    } else {
        Tint(cursorImage.get(), engine::Color::white());
        if (spriteOnGridCursor) spriteOnGridCursor->SetEnabled(false);
    }
    // With no grid there is no cell to judge: the position and verdict stay as last set, and no
    // reason is reported.
    if (!grid) return CursorValidityErrorEnum::None;
    const engine::Vector3Int cell = GetGridPositionForCursor(position);
    const CursorValidityErrorEnum error = SetCursorValidity(tool, cell, GetGridPositionForPlayer());
    if (cursorRectTransform && mainCamera) {
        // Going from the cell back to the screen is what makes the cursor jump from cell to cell
        // instead of following the input.
        engine::Vector3 screen = mainCamera->WorldToScreenPoint(GetWorldPositionForCursor(cell));
        screen.z = 0;
        cursorRectTransform->transform().SetPosition(screen);
    }
    return error;
}

void PlayerInputGridCursor::SetValid() {
    if (cursorImage) cursorImage->SetSprite(greenCursorSprite);
    if (cursorSizeImage) cursorSizeImage->SetSprite(greenCursorSprite);
    Tint(spriteOnGridCursor.get(), kPreviewGreen);
    cursorPositionIsValid = true;
}

void PlayerInputGridCursor::SetInvalid() {
    if (cursorImage) cursorImage->SetSprite(redCursorSprite);
    if (cursorSizeImage) cursorSizeImage->SetSprite(redCursorSprite);
    Tint(spriteOnGridCursor.get(), kPreviewRed);
    cursorPositionIsValid = false;
}

// Assumes a valid target, then runs the checks in order: grid record, range, tool. The record
// comes first because the tool is given it, and the range comes before the tool so that the tool
// is asked last.
CursorValidityErrorEnum PlayerInputGridCursor::SetCursorValidity(Tool* tool, const engine::Vector3Int& cell,
                                                                 const engine::Vector3Int& playerCell) {
    SetValid();
    GridPropertiesManager* gridProperties = GridPropertiesManager::Instance();
    const auto record = gridProperties ? gridProperties->GetGridPropertyDetails(cell.x, cell.y) : nullptr;
    // A cell without a record, or a missing grid manager, is invalid with no reason to display.
    if (!record) {
        SetInvalid();
        return CursorValidityErrorEnum::None;
    }
    const int32_t radius = ItemUseGridRadius();
    // Each axis is compared on its own, so the range is a square. With radius 2 and the player at
    // (5, 5), cell (7, 7) is in range, while (8, 5) is not, because 2 < 3.
    const auto outOfRange = [radius, &playerCell](const engine::Vector3Int& c) {
        return radius < std::abs(c.x - playerCell.x) || radius < std::abs(c.y - playerCell.y);
    };
    if (outOfRange(cell)) {
        if (currentItemInfo.IsNone()) return CursorValidityErrorEnum::TooFar;
        const BuildableItemManager* buildables = BuildableItemManager::Instance();
        // A distant target can still pass through the cell the manager names as closest to the
        // player. With radius 2, the player at (5, 5) and the cursor at (8, 5), an answer of (7,
        // 5) is in range and the tool is asked next. No manager or no answer means too far.
        const auto nearest = buildables
                                 ? buildables->GetClosestCellGridPositionToPlayer(currentItemInfo, cell, playerCell)
                                 : std::nullopt;
        if (!nearest || outOfRange(*nearest)) {
            SetInvalid();
            return CursorValidityErrorEnum::TooFar;
        }
    }
    // An item with a range but no tool (or a kind not built yet) has nothing to ask: the
    // target cannot be used, and there is no reason to show.
    if (!tool) {
        SetInvalid();
        return CursorValidityErrorEnum::None;
    }
    // The tool gets the grid record and a default point here, the reverse of PlayerInputCursor,
    // which passes a world point and no record.
    const auto [valid, error] = tool->Validate({}, record, currentItemInfo);
    if (valid) return CursorValidityErrorEnum::None;
    SetInvalid();
    return error;
}

// Separate from the verdict: a red cursor may still allow use if the tool says so. Without an item
// or a tool the answer is false.
bool PlayerInputGridCursor::CanWeUseInstrumentWithInvalidCursor(Tool* tool,
                                                                const std::shared_ptr<GridPropertyDetails>& cell) {
    if (currentItemInfo.IsNone() || !tool) return false;
    return tool->CanCursorBeUsedInInvalidState({}, cell, currentItemInfo);
}

engine::Vector3Int PlayerInputGridCursor::GetGridPositionForCursor(const engine::Vector3& screenPosition) const {
    // The fallback (0, 0, 0) can also be a real cell, so callers that must tell them apart check
    // the grid and camera first, as GeneralCursor does.
    if (!grid || !mainCamera) return {};
    return grid->WorldToCell(mainCamera->ScreenToWorldPoint(screenPosition));
}

engine::Vector3Int PlayerInputGridCursor::GetGridPositionForPlayer() const {
    const Player* player = Player::Instance();
    if (!grid || !player) return {};
    return grid->WorldToCell(player->transform().position());
}

engine::Vector3 PlayerInputGridCursor::GetWorldPositionForCursor(const engine::Vector3Int& cell) const {
    // Without a grid the cell numbers themselves serve as world coordinates.
    if (!grid) return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
    return grid->CellToWorld(cell);
}

// Returns twice the shift in cells, which callers halve. Widths 2 and 3 both give 2, a shift of
// one cell; widths 4 and 5 give 4, a shift of two; width 1 gives none.
engine::Vector3 PlayerInputGridCursor::SizeOffsetForWidth(int width) {
    if (width == 1) return {};
    if (width % 2 != 0) return {static_cast<float>(width - 1), 0, 0};
    return {static_cast<float>(width), 0, 0};
}

engine::Vector3 PlayerInputGridCursor::GetSizeOffset(bool multicellular) const {
    if (currentItemInfo.IsNone()) return {};
    // An item covering several cells has one size for left and right and another for up and down;
    // direction None reads the up and down one.
    std::string_view attribute = Attributes::Size_Vector2Int;
    if (multicellular)
        attribute = gridRotationDirection == Direction::Left || gridRotationDirection == Direction::Right
                        ? Attributes::SizeLeftRight_Vector2Int
                        : Attributes::SizeUpDown_Vector2Int;
    engine::Vector2Int size;
    if (!currentItemInfo.Item()->TryGetAttributeValue(attribute, size)) return {};
    // Only the width matters, so the shift is horizontal and its y stays 0.
    return SizeOffsetForWidth(size.x);
}

void PlayerInputGridCursor::SetCursorImage(engine::Vector2Int size, bool multicellular) {
    Tint(cursorImage.get(), engine::Color::clear());
    if (cursorSizeRectTransform) {
        cursorSizeRectTransform->SetSizeDelta({kUiPixelSize * size.x, kUiPixelSize * size.y});
        // The shift is read from the current item, not from the size argument, so currentItemInfo
        // must be set before the cursor is enabled.
        const engine::Vector3 offset = GetSizeOffset(multicellular);
        // Undoes the doubling: a width of 3 gives offset 2, and the frame moves by one
        // kUiPixelSize towards negative x.
        cursorSizeRectTransform->SetAnchoredPosition({-kUiPixelSize / 2 * offset.x, -kUiPixelSize / 2 * offset.y});
    }
    Tint(cursorSizeImage.get(), engine::Color::white());
    enabledSizeCursor = true;
}

void PlayerInputGridCursor::SetSprite(const engine::SpriteRef& sprite, const std::optional<engine::Vector2>& offset,
                                      bool multicellular) {
    if (!spriteOnGridCursor) return;
    if (!sprite) {
        // The path is emptied as well, or UpdateCursor would enable the old preview again.
        spriteOnGridCursor->SetSprite({});
        spriteOnGridCursor->SetEnabled(false);
        return;
    }
    spriteOnGridCursor->SetSprite(SpritePath(sprite));
    spriteOnGridCursor->SetEnabled(true);
    if (!spriteOnGridCursorRectTransform) return;
    spriteOnGridCursorRectTransform->SetSizeDelta(
        {kUiPixelSizePerTilePixelSize * sprite->rect().width, kUiPixelSizePerTilePixelSize * sprite->rect().height});
    const engine::Vector3 shift = GetSizeOffset(multicellular);
    engine::Vector2 anchored{-kUiPixelSize / 2 * shift.x, -kUiPixelSize / 2 * shift.y};
    // The content offset is in cells and adds to the shift that the frame also has: 0.5 on x moves
    // the preview by half of kUiPixelSize.
    if (offset) anchored = anchored + engine::Vector2{kUiPixelSize * offset->x, kUiPixelSize * offset->y};
    spriteOnGridCursorRectTransform->SetAnchoredPosition(anchored);
}

void PlayerInputGridCursor::SetSpriteForCurrentGridDirection(const std::vector<engine::SpriteRef>& sprites,
                                                             const std::vector<engine::Vector2>& offsets) {
    // The index follows the order in which RotateGridDirection turns, so one turn steps to the
    // next entry.
    size_t index = 0;
    switch (gridRotationDirection) {
        case Direction::Down:
            index = 0;
            break;
        case Direction::Left:
            index = 1;
            break;
        case Direction::Up:
            index = 2;
            break;
        case Direction::Right:
            index = 3;
            break;
        default:
            // With no direction the current preview is left as it is.
            return;
    }
    // A list too short for the index gives a null sprite, which makes SetSprite clear the preview;
    // a missing offset just adds nothing.
    const engine::SpriteRef sprite = index < sprites.size() ? sprites[index] : nullptr;
    const std::optional<engine::Vector2> offset =
        index < offsets.size() ? std::optional<engine::Vector2>(offsets[index]) : std::nullopt;
    SetSprite(sprite, offset, true);
}

// Steps Down, Left, Up, Right and back to Down, so four turns restore the start. None stays None,
// as nothing is being turned.
void PlayerInputGridCursor::RotateGridDirection() {
    switch (gridRotationDirection) {
        case Direction::None:
            return;
        case Direction::Down:
            gridRotationDirection = Direction::Left;
            break;
        case Direction::Left:
            gridRotationDirection = Direction::Up;
            break;
        case Direction::Up:
            gridRotationDirection = Direction::Right;
            break;
        default:
            gridRotationDirection = Direction::Down;
            break;
    }
    // A turn can change the size of such an item, so size, sprites and offsets are fetched again
    // and the frame is rebuilt. The direction must already be updated, because GetSizeOffset reads
    // it.
    if (cursorManager && cursorManager->IsBuildableRotatableMulticellular(currentItemInfo)) {
        const auto info = cursorManager->GetInfoForBuildableRotatableMulticellular(currentItemInfo);
        EnableCursor(info.size, info.sprites, info.offsets, true);
        return;
    }
    // Other items keep their frame and need just the stored sprite for the new direction.
    SetSpriteForCurrentGridDirection(spritesRotationDirection, offsetsRotationDirection);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInputGridCursor)

}  // namespace BrindleMark::UI
