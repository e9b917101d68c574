/*
 * Turns the active controller's input into one screen point and uses it to run the cursors and the
 * pointer image. Update takes the controller type, computes the point, raycasts the interface,
 * then lets the highlight, grid and free cursors act in that order, each step depending on the
 * flags the earlier ones set. SetCursorForItem and ClearItemInfo decide which of the grid and free
 * cursors are enabled, and Update obeys those flags. Validity and query methods compute the point
 * afresh when called, but rely on the controller type stored by the last Update. Initialise must
 * run before any of this, and the item categories are available only after Start.
 */
#include "player/cursor/CursorManager.h"

#include <cmath>

#include "core/constants/Attributes.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "player/Player.h"
#include "player/cursor/CursorShowErrorUI.h"
#include "player/cursor/GeneralCursor.h"
#include "player/cursor/InteractableUIMark.h"
#include "player/cursor/PlayerCursorDebug.h"
#include "player/cursor/PlayerInputCursor.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "player/input/PlayerInput.h"
#include "player/tools/Tool.h"
#include "world/grid/GridPropertiesManager.h"

namespace BrindleMark::UI {

// Shared by all instances and written in Initialise. It is static because CheckCursorAboveUI, a
// static method, reads it.
bool CursorManager::isMobile = false;

namespace {

// Custom controllers are handled like joysticks: their point is derived from the character and not
// from a mouse.
bool IsGamepad(engine::ControllerType type) {
    return type == engine::ControllerType::Joystick || type == engine::ControllerType::Custom;
}

// Keyboard counts as a pointer because the mouse supplies the position while keys are in use.
// Callers also test m_mouse, since a keyboard may be active with no mouse attached.
bool IsPointer(engine::ControllerType type) {
    return type == engine::ControllerType::Keyboard || type == engine::ControllerType::Mouse;
}

}  // namespace

void CursorManager::Configure(const engine::ConfigNode& fields) {
    fields.Reference("inputPositionTransform", inputPositionTransform);
    fields.Reference("cursor", cursor);
    fields.Reference("gridCursor", gridCursor);
    fields.Reference("generalCursor", generalCursor);
    fields.Reference("cursorDebug", cursorDebug);
    fields.Reference("cursorImage", cursorImage);
    fields.Reference("cursorRectTransform", cursorRectTransform);
    fields.Reference("m_mainCamera", m_mainCamera);
    fields.Reference("cursorShowErrorUI", cursorShowErrorUI);
    highlightCursorSprite = fields.String("highlightCursorSprite");
    standartCursorSprite = fields.String("standartCursorSprite");
}

void CursorManager::Awake() {
    Initialise();
}

// Called from both Awake and OnEnable, so whichever comes first does the work and the flag turns
// the second call into a no-op.
void CursorManager::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    // The cursors receive this manager before DisableCursor is called on them below. The highlight
    // cursor also gets the grid cursor, which may be null.
    if (gridCursor) gridCursor->Init(this);
    if (generalCursor) generalCursor->Init(this, gridCursor.get());
    if (cursor) cursor->Init(this);
    if (cursorDebug) cursorDebug->Init(this);
    // The enabled flags store what the cursor's own call returns, so the manager and the cursor
    // agree on the starting state.
    gridCursorIsEnabled = gridCursor ? gridCursor->DisableCursor() : false;
    cursorIsEnabled = cursor ? cursor->DisableCursor() : false;
    isMobile = engine::Application::isMobilePlatform();
    engine::Application::SetCursorVisible(false);
    m_mouse = engine::InputMapper::Get().mousePresent();
    if (inputPositionTransform) inputPositionTransform->SetActive(false);
}

// Until these lookups have run both pointers are null, and SetCursorForItem then treats a
// rotatable item with a size as a plain sized one.
void CursorManager::Start() {
    buildableRotatableCategory = engine::InvRegistry::GetItemCategory("BuildableRotatable");
    buildableRotatableMulticellularCategory = engine::InvRegistry::GetItemCategory("BuildableRotatableMulticellular");
}

void CursorManager::OnEnable() {
    Initialise();
    engine::InputMapper& mapper = engine::InputMapper::Get();
    // A negative id means no listener is registered, which keeps repeated enabling from adding a
    // second one. The callbacks capture this, so OnDisable has to remove them.
    if (addedListener_ < 0)
        addedListener_ = mapper.AddControllerAddedListener([this](const engine::InputController& controller) {
            // Presence is read again from the mapper and not inferred from the event, so the added
            // and removed handlers can share the same line.
            if (controller.type == engine::ControllerType::Mouse) m_mouse = engine::InputMapper::Get().mousePresent();
        });
    if (removedListener_ < 0)
        removedListener_ = mapper.AddControllerRemovedListener([this](const engine::InputController& controller) {
            if (controller.type == engine::ControllerType::Mouse) m_mouse = engine::InputMapper::Get().mousePresent();
        });
}

void CursorManager::OnDisable() {
    engine::InputMapper& mapper = engine::InputMapper::Get();
    if (addedListener_ >= 0) mapper.RemoveControllerListener(addedListener_);
    if (removedListener_ >= 0) mapper.RemoveControllerListener(removedListener_);
    // Resetting the ids lets the next OnEnable register again.
    addedListener_ = removedListener_ = -1;
}

// Only gaining focus matters; losing it leaves the system cursor setting as it is.
void CursorManager::OnApplicationFocus(bool focused) {
    if (focused) StartRoutine(HideCursorNextFrame());
}

// The hide is applied one frame after focus returns, not inside the focus callback.
engine::Routine CursorManager::HideCursorNextFrame() {
    co_await engine::NextFrame();
    engine::Application::SetCursorVisible(false);
}

Tool* CursorManager::CurrentTool() const {
    const Player* player = Player::Instance();
    return player ? player->CurrentTool() : nullptr;
}

// ---- Where the input points ----

engine::Vector3 CursorManager::GetInputCursorPositionForKeyboardAndMouse(const engine::InputMapper& mouse,
                                                                         const engine::CameraProjection* camera) {
    const engine::Vector2 point = mouse.mousePosition();
    // The z value is the camera's negated z, the distance to the plane z = 0: a camera at z = -10
    // gives 10. DirectionToCursor passes the whole vector to ScreenToWorldPoint, so the depth
    // matters there. Without a camera it is 0.
    return {point.x, point.y, camera ? -camera->transform().position().z : 0};
}

engine::Vector3 CursorManager::GetInputCursorPosition() const {
    // Applies the same choice of source as Update, so queries and drawing agree. A pointer type
    // without a mouse falls through to the zero vector at the end.
    if (IsPointer(m_currentControllerType) && m_mouse)
        return GetInputCursorPositionForKeyboardAndMouse(engine::InputMapper::Get(), m_mainCamera.get());
    // The cast is needed because the gamepad path moves the inputPositionTransform object. This
    // const query therefore has a visible side effect.
    if (IsGamepad(m_currentControllerType))
        return const_cast<CursorManager*>(this)->GetInputCursorPositionForJoystick(0, Direction::None);
    return {};
}

engine::Vector3 CursorManager::JoystickOffset(Direction facing, float k, engine::Vector2Int footprint,
                                              float customOffset) {
    // Only w affects left and right, and only h affects down; facing up ignores the footprint.
    const int w = footprint.x, h = footprint.y;
    engine::Vector3 offset{};
    switch (facing) {
        case Direction::Left:
            offset.x = -JOYSTICK_SIZE_GRID_OFFSET_HORIZONTAL * k;
            if (w > 1) {
                // Integer division gives the whole cells to step away. For k = 1 and w = 3 the
                // result is -0.725 - 1 = -1.725. An even width gets one cell back, so w = 2 gives
                // -0.725 - 1 + 1 = -0.725 and w = 4 gives -1.725.
                offset.x -= static_cast<float>(w / 2);
                if (w % 2 == 0) offset.x += JOYSTICK_SIZE_OFFSET_DUE_TO_EVEN_NUMBER;
            }
            break;
        case Direction::Up:
            offset.y = JOYSTICK_SIZE_GRID_OFFSET_VERTICAL * k;
            break;
        case Direction::Right:
            offset.x = JOYSTICK_SIZE_GRID_OFFSET_HORIZONTAL * k;
            // No even-width correction on this side: for k = 1, w = 2 and w = 3 both give 0.725 +
            // 1 = 1.725.
            if (w > 1) offset.x += static_cast<float>(w / 2);
            break;
        // Handles Down and also None, which is what remains when there is no player to supply a
        // facing.
        default:
            offset.y =
                -JOYSTICK_SIZE_GRID_OFFSET_VERTICAL * k - JOYSTICK_SIZE_GRID_OFFSET_WHEN_LOOK_DOWN + customOffset;
            // Every row beyond the first pushes the point one unit further down. With k = 1, h = 2
            // and customOffset 0 the offset is -0.525 - 0.2 - 1 = -1.725.
            if (h > 1) offset.y -= static_cast<float>(h - 1);
            break;
    }
    return offset;
}

engine::Vector3 CursorManager::GetInputCursorPositionForJoystick(float customOffset, Direction direction) {
    const Player* player = Player::Instance();
    // An explicit direction wins; only None is replaced by the player's facing.
    if (direction == Direction::None && player && player->GetPlayerInput())
        direction = player->GetPlayerInput()->PlayerDirection();
    const Tool* tool = CurrentTool();
    const float k = tool ? tool->joystickDistanceModifierForSizeOne : 1;
    const engine::Vector3 pivot = player ? player->GetCharacterPivotPosition() : engine::Vector3{};
    // Uses the footprint cached by SetCursorForItem, so a large item is aimed further from the
    // character than a single-cell one.
    const engine::Vector3 point = pivot + JoystickOffset(direction, k, m_sizeGridCursorCached, customOffset);
    // The marker is moved before the camera check, so it follows the point even when no screen
    // position can be returned.
    if (inputPositionTransform) inputPositionTransform->transform().SetPosition(point);
    if (!m_mainCamera) return {};
    return m_mainCamera->WorldToScreenPoint(point);
}

// ---- Over the interface ----

bool CursorManager::CheckCursorAboveUI(const engine::Vector3& position, std::vector<engine::ui::RaycastResult>& hits) {
    // Emptied first so that hits from an earlier frame cannot mix with this raycast. The caller
    // keeps the list for CursorAboveInteractableUI.
    hits = {};
    engine::ui::EventSystem::current().RaycastAll({position.x, position.y}, hits);
    for (const auto& hit : hits) {
        engine::GameObject* object = hit.gameObject.get();
        // Hits without a RectTransform are not interface elements and are passed over; the first
        // one that has it decides the answer.
        if (!object || !object->GetComponent<engine::ui::RectTransform>()) continue;
        if (!isMobile) return true;
        // On mobile, an element tagged as a touch element does not block the world beneath it.
        // Later hits are not examined, so the first element settles it either way.
        return !object->CompareTag(kTouchElementTag);
    }
    return false;
}

// Any hit will do, not just the topmost. Either a Selectable or an InteractableUIMark makes the
// pointer highlight.
bool CursorManager::CursorAboveInteractableUI(const std::vector<engine::ui::RaycastResult>& hits) {
    for (const auto& hit : hits)
        if (hit.gameObject && hit.gameObject->GetComponent<engine::ui::Selectable>()) return true;
    for (const auto& hit : hits)
        if (hit.gameObject && hit.gameObject->GetComponent<InteractableUIMark>()) return true;
    return false;
}

// ---- The frame ----

void CursorManager::Update() {
    // This is the only place the type is refreshed, so queries made between frames use the value
    // of the last Update.
    m_currentControllerType = static_cast<engine::ControllerType>(PlayerInput::LastActiveControllerType());
    engine::Vector3 position{};
    m_aboveUI = false;
    bool general = false;
    bool above = false;
    // If neither branch runs, position stays zero and above stays false, so the frame counts as
    // not being over the interface.
    if (IsPointer(m_currentControllerType) && m_mouse) {
        position = GetInputCursorPositionForKeyboardAndMouse(engine::InputMapper::Get(), m_mainCamera.get());
        above = CheckCursorAboveUI(position, uiRaycastResults);
    } else if (IsGamepad(m_currentControllerType)) {
        position = GetInputCursorPositionForJoystick(0, Direction::None);
        above = CheckCursorAboveUI(position, uiRaycastResults);
    }
    // Kept for UpdatePointerImage, which places the image at this frame's point.
    lastPosition_ = position;
    if (above) {
        m_aboveUI = true;
        if (generalCursor) generalCursor->Hide();
    } else if (gridCursorIsEnabled) {
        if (generalCursor) generalCursor->Hide();
    } else if (generalCursor) {
        general = generalCursor->UpdateCursor(position, m_currentControllerType);
    }
    generalCursorShown_ = general;
    Tool* tool = CurrentTool();
    if (gridCursor) {
        if (!m_aboveUI && !general && gridCursorIsEnabled) {
            // The error goes to the display every frame the grid cursor is active. Show ignores
            // None, so a valid cell does not cut a running message short.
            const CursorValidityErrorEnum error = gridCursor->UpdateCursor(position, tool);
            if (cursorShowErrorUI) cursorShowErrorUI->Show(error);
        } else {
            gridCursor->Hide();
        }
    }
    if (cursor) {
        // Over an interactable the hand stands in for the free cursor, but a click there still
        // uses the tool in hand: its validity is kept up to date, only its image hidden.
        if (!m_aboveUI && cursorIsEnabled) cursor->UpdateCursor(position, tool);
        // Must follow UpdateCursor, so that hiding has the last word on the image.
        if (m_aboveUI || general || !cursorIsEnabled) cursor->Hide();
    }
    // Reads m_aboveUI, generalCursorShown_ and lastPosition_, so it has to come after they are set
    // above.
    UpdatePointerImage();
    // On a gamepad neither the free cursor's image nor the pointer image is shown. This comes last
    // to override UpdatePointerImage, while the free cursor has already been updated for IsValid
    // to consult.
    if (IsGamepad(m_currentControllerType)) {
        if (cursor) cursor->Hide();
        if (cursorImage) cursorImage->SetColor(engine::Color::clear());
    }
}

void CursorManager::UpdatePointerImage() {
    if (!cursorImage) return;
    // The hit list may be left over from an earlier frame when no raycast was made, but the result
    // is used only together with m_aboveUI, which requires a raycast in this frame.
    const bool interactive = CursorAboveInteractableUI(uiRaycastResults);
    const auto moveTo = [this] {
        if (cursorRectTransform) cursorRectTransform->transform().SetPosition({lastPosition_.x, lastPosition_.y, 0});
    };
    if (m_aboveUI && interactive) {
        if (isMobile) {
            cursorImage->SetColor(engine::Color::clear());
        } else {
            cursorImage->SetSprite(highlightCursorSprite);
            cursorImage->SetColor(engine::Color::white());
        }
        // The image is moved even when it is transparent on mobile.
        moveTo();
    } else if (!m_aboveUI && (gridCursorIsEnabled || generalCursorShown_ || cursorIsEnabled)) {
        // In the world, another cursor is already in charge, so the pointer image is made
        // transparent and its position is left alone.
        cursorImage->SetColor(engine::Color::clear());
    } else {
        if (isMobile) {
            cursorImage->SetColor(engine::Color::clear());
        } else {
            cursorImage->SetSprite(standartCursorSprite);
            cursorImage->SetColor(engine::Color::white());
        }
        moveTo();
    }
}

// ---- The item in hand ----

bool CursorManager::IsBuildableRotatableMulticellular(const engine::InvItemInfo& item) const {
    // IsNone is tested before Item() is dereferenced, and a category not yet looked up gives
    // false.
    if (item.IsNone() || !buildableRotatableMulticellularCategory) return false;
    const engine::InvItemCategory* category = item.Item()->GetCategory();
    return category && category->IsOrDescendsFrom(*buildableRotatableMulticellularCategory);
}

CursorManager::MulticellularInfo CursorManager::GetInfoForBuildableRotatableMulticellular(
    const engine::InvItemInfo& item) const {
    MulticellularInfo info;
    if (item.IsNone()) return info;
    const engine::InvItem& held = *item.Item();
    held.TryGetAttributeValue(Attributes::BuildableRotatableBeforeBuildSpriteDownLeftUpRight_Sprites, info.sprites);
    held.TryGetAttributeValue(Attributes::PreviewBuildableSpriteOffsetsDownLeftUpRight_Vector2Array, info.offsets);
    const Direction rotation = gridCursor ? gridCursor->GridRotationDirection() : Direction::None;
    // A quarter turn swaps the footprint, so left and right read a different size attribute from
    // up and down. With no grid cursor the rotation is None and the up/down size is used.
    const bool sideways = rotation == Direction::Left || rotation == Direction::Right;
    held.TryGetAttributeValue(sideways ? Attributes::SizeLeftRight_Vector2Int : Attributes::SizeUpDown_Vector2Int,
                              info.size);
    return info;
}

// Chooses the grid and free cursors independently from the item's attributes, so an item with a
// grid radius of 2 and a use radius of 1.5 asks for both. Passing an empty item disables both.
void CursorManager::SetCursorForItem(const engine::InvItemInfo& item) {
    if (gridCursor) gridCursor->SetCurrentItemInfo(item);
    if (cursor) cursor->SetCurrentItemInfo(item);
    // Reset for every item; only the plain sized branch below replaces it, so rotatable items are
    // aimed on a gamepad as 1 by 1.
    m_sizeGridCursorCached = {1, 1};
    const engine::InvItem* held = item.IsNone() ? nullptr : item.Item().get();
    bool grid = false;
    int32_t radius = -1;
    // Zero is a valid grid radius, while a missing attribute or a negative value means the item
    // does not use the grid.
    if (gridCursor && held && held->TryGetAttributeValue(Attributes::ItemUseGridRadius_Int, radius) && radius >= 0) {
        engine::Vector2Int size;
        const engine::InvItemCategory* category = held->GetCategory();
        if (!held->TryGetAttributeValue(Attributes::Size_Vector2Int, size)) {
            // An item without a size attribute uses the grid cursor's default form.
            grid = gridCursor->EnableCursor();
        } else if (category && buildableRotatableMulticellularCategory &&
                   category->IsOrDescendsFrom(*buildableRotatableMulticellularCategory)) {
            // The rotation has to be reset first, because
            // GetInfoForBuildableRotatableMulticellular picks the size by the current rotation.
            // Facing Down yields the up/down size.
            gridCursor->SetGridRotationDirection(Direction::Down);
            const MulticellularInfo info = GetInfoForBuildableRotatableMulticellular(item);
            grid = gridCursor->EnableCursor(info.size, info.sprites, info.offsets, true);
        } else if (category && buildableRotatableCategory && category->IsOrDescendsFrom(*buildableRotatableCategory)) {
            gridCursor->SetGridRotationDirection(Direction::Down);
            std::vector<engine::SpriteRef> sprites;
            std::vector<engine::Vector2> offsets;
            held->TryGetAttributeValue(Attributes::BuildableRotatableBeforeBuildSpriteDownLeftUpRight_Sprites, sprites);
            held->TryGetAttributeValue(Attributes::PreviewBuildableSpriteOffsetsDownLeftUpRight_Vector2Array, offsets);
            grid = gridCursor->EnableCursor(size, sprites, offsets, false);
        } else {
            m_sizeGridCursorCached = size;
            engine::SpriteRef sprite;
            held->TryGetAttributeValue(Attributes::BuildableBeforeBuildSprite_Sprite, sprite);
            engine::Vector2 offset;
            // A missing offset is passed as nullopt, which keeps it distinct from an authored
            // offset of zero.
            const bool hasOffset = held->TryGetAttributeValue(Attributes::PreviewBuildableSpriteOffset_Vector2, offset);
            grid = gridCursor->EnableCursor(size, sprite, hasOffset ? std::optional(offset) : std::nullopt);
        }
    } else if (gridCursor) {
        grid = gridCursor->DisableCursor();
    }
    gridCursorIsEnabled = grid;
    float useRadius = 0;
    // Unlike the grid radius, a free radius of zero does not enable the cursor.
    const bool free =
        cursor && held && held->TryGetAttributeValue(Attributes::ItemUseRadius_Float, useRadius) && useRadius > 0;
    cursorIsEnabled = free ? cursor->EnableCursor() : (cursor ? cursor->DisableCursor() : false);
}

void CursorManager::ClearItemInfo() {
    // Both cursors are disabled before their item is replaced by None.
    gridCursorIsEnabled = gridCursor ? gridCursor->DisableCursor() : false;
    cursorIsEnabled = cursor ? cursor->DisableCursor() : false;
    if (gridCursor) gridCursor->SetCurrentItemInfo(engine::InvItemInfo::None());
    if (cursor) cursor->SetCurrentItemInfo(engine::InvItemInfo::None());
}

void CursorManager::RotateGridDirection() {
    if (gridCursor) gridCursor->RotateGridDirection();
}

// ---- Directions ----

engine::Vector3Int CursorManager::GetPlayerClickDirection(const engine::Vector3& cursorWorld,
                                                          const engine::Vector3& playerPosition) {
    engine::Vector3 v = cursorWorld - playerPosition;
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Normalising is skipped for a near-zero vector to avoid dividing by zero. With the cursor on
    // the player the vector is zero and the comparisons below give right, {1, 0, 0}.
    v = length > 0.00001f ? engine::Vector3{v.x / length, v.y / length, v.z / length} : engine::Vector3{};
    if (std::abs(v.x) >= std::abs(v.y)) return v.x >= v.y ? engine::Vector3Int{1, 0, 0} : engine::Vector3Int{-1, 0, 0};
    return v.y > 0 ? engine::Vector3Int{0, 1, 0} : engine::Vector3Int{0, -1, 0};
}

// The longer axis wins and a tie goes to the horizontal: (2, -3) is Down, (3, -3) is Right. A zero
// vector gives Left.
Direction CursorManager::GetDirection(const engine::Vector3& vector) {
    if (std::abs(vector.x) >= std::abs(vector.y)) return vector.x > 0 ? Direction::Right : Direction::Left;
    return vector.y > 0 ? Direction::Up : Direction::Down;
}

Direction CursorManager::GetDirection(const engine::Vector3Int& vector) {
    if (std::abs(vector.x) < std::abs(vector.y)) return vector.y > 0 ? Direction::Up : Direction::Down;
    return vector.x > 0 ? Direction::Right : Direction::Left;
}

// For offset (2, 1), right gives (2, 1), left mirrors x to (-2, 1), up swaps the axes to (1, 2),
// and down gives (1, -2). The input's y becomes the sideways step when facing up or down.
engine::Vector3Int CursorManager::GroupCellDelta(engine::Vector2Int offset, const engine::Vector3Int& direction) {
    const int x = direction.x == -1 ? -offset.x : offset.x;
    if (direction.y == 1) return {offset.y, x, 0};
    if (direction.y == -1) return {offset.y, -x, 0};
    return {x, offset.y, 0};
}

// ---- Validity ----

engine::Vector3Int CursorManager::DirectionToCursor(const engine::Vector3& position) const {
    const Player* player = Player::Instance();
    const engine::Vector3 world = m_mainCamera ? m_mainCamera->ScreenToWorldPoint(position) : engine::Vector3{};
    return GetPlayerClickDirection(world, player ? player->GetCharacterPivotPosition() : engine::Vector3{});
}

bool CursorManager::CheckCursorPositionValidity(Tool* tool, const engine::Vector3Int& cursorCell,
                                                const engine::Vector3Int& playerCell) {
    if (!gridCursor) return cursor && cursor->CursorPositionIsValid();
    // Validity is recomputed for these cells before it is read below, so the answer does not
    // depend on the last drawn frame.
    gridCursor->SetCursorValidity(tool, cursorCell, playerCell);
    // A negative grid radius means the item is not bound to the grid, so the free cursor decides.
    // With no free cursor the answer is false.
    if (gridCursor->ItemUseGridRadius() < 0) return cursor && cursor->CursorPositionIsValid();
    return gridCursor->CursorPositionIsValid();
}

// The outputs direction and cell are filled whatever the result, so a caller can pass the cell on
// to CanWeUseInstrumentWithInvalidCursor after a false return. The cell is null when there is no
// grid manager.
bool CursorManager::IsValid(Tool* tool, engine::Vector3Int& direction, Cell& cell) {
    const engine::Vector3 position = GetInputCursorPosition();
    const engine::Vector3Int cursorCell =
        gridCursor ? gridCursor->GetGridPositionForCursor(position) : engine::Vector3Int{};
    const engine::Vector3Int playerCell = gridCursor ? gridCursor->GetGridPositionForPlayer() : engine::Vector3Int{};
    direction = DirectionToCursor(position);
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    cell = grid ? grid->GetGridPropertyDetails(cursorCell.x, cursorCell.y) : nullptr;
    return CheckCursorPositionValidity(tool, cursorCell, playerCell);
}

bool CursorManager::IsValidGroup(Tool* tool, const std::vector<engine::Vector2Int>& offsets,
                                 engine::Vector3Int& direction, Cells& cells) {
    const engine::Vector3 position = GetInputCursorPosition();
    const engine::Vector3Int cursorCell =
        gridCursor ? gridCursor->GetGridPositionForCursor(position) : engine::Vector3Int{};
    const engine::Vector3Int playerCell = gridCursor ? gridCursor->GetGridPositionForPlayer() : engine::Vector3Int{};
    direction = DirectionToCursor(position);
    // Old contents are dropped, so the list holds only records found by this call.
    cells = {};
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    for (const engine::Vector2Int& offset : offsets) {
        const engine::Vector3Int target = cursorCell + GroupCellDelta(offset, direction);
        // Offsets without a grid record are skipped, so cells can be shorter than offsets and its
        // indexes need not match them.
        if (auto record = grid ? grid->GetGridPropertyDetails(target.x, target.y) : nullptr)
            cells.push_back(std::move(record));
    }
    // The verdict concerns the cursor's own cell only; the other cells of the group do not affect
    // it.
    return CheckCursorPositionValidity(tool, cursorCell, playerCell);
}

bool CursorManager::CanWeUseInstrumentWithInvalidCursor(Tool* tool, const engine::Vector3Int& /*direction*/,
                                                        const Cell& cell) {
    // The exception is offered only while the grid cursor is enabled; the direction plays no part.
    if (!gridCursorIsEnabled || !gridCursor) return false;
    return gridCursor->CanWeUseInstrumentWithInvalidCursor(tool, cell);
}

// ---- Queries ----

Plant* CursorManager::HasHarvest() {
    // Looks up the present input point and not lastPosition_, so the answer can differ from what
    // was last drawn. Null also covers a missing highlight cursor.
    return generalCursor ? generalCursor->GetPlantAtCursorPosition(GetInputCursorPosition()) : nullptr;
}

engine::Component* CursorManager::HasPseudoPlant() {
    return generalCursor ? generalCursor->GetPseudoPlantAtCursorPosition(GetInputCursorPosition()) : nullptr;
}

IItemInteractable* CursorManager::GetInteractibleAtCursorPosition() {
    return generalCursor ? generalCursor->GetInteractableAtCursorPosition(GetInputCursorPosition()) : nullptr;
}

engine::Vector3Int CursorManager::GetGridPositionForCursor() const {
    return gridCursor ? gridCursor->GetGridPositionForCursor(GetInputCursorPosition()) : engine::Vector3Int{};
}

engine::Vector3 CursorManager::GetWorldPositionForGridCursor() const {
    // Goes from screen point to cell and from cell to world, so the result is tied to the cell and
    // not to the exact pointer position.
    return gridCursor ? gridCursor->GetWorldPositionForCursor(GetGridPositionForCursor()) : engine::Vector3{};
}

Direction CursorManager::GridRotationDirection() const {
    return gridCursor ? gridCursor->GridRotationDirection() : Direction::None;
}

const engine::InvItem* CursorManager::HeldItem() const {
    const Player* player = Player::Instance();
    // The item is read from the player and not from the cursors, and is null for a missing player
    // or an empty hand.
    return player && !player->CurrentItemInfo().IsNone() ? player->CurrentItemInfo().Item().get() : nullptr;
}

// This getter and the ones after it expose the pointer inside the reference without passing
// ownership. The rest of the class tests these references before use, and callers need to do the
// same.
PlayerInputCursor* CursorManager::Cursor() const {
    return cursor.get();
}
PlayerInputGridCursor* CursorManager::GridCursor() const {
    return gridCursor.get();
}
GeneralCursor* CursorManager::GeneralCursorComponent() const {
    return generalCursor.get();
}
PlayerCursorDebug* CursorManager::CursorDebug() const {
    return cursorDebug.get();
}
CursorShowErrorUI* CursorManager::ErrorDisplay() const {
    return cursorShowErrorUI.get();
}
engine::ui::Image* CursorManager::CursorImage() const {
    return cursorImage.get();
}
engine::CameraProjection* CursorManager::MainCamera() const {
    return m_mainCamera.get();
}

HOLLOWMERE_REGISTER_COMPONENT(CursorManager)

}  // namespace BrindleMark::UI
