/*
 * Tints a highlight image over a crop or a usable object under the input and clears it elsewhere.
 * UpdateCursor starts from hidden, then asks the grid cursor for the cell and its plant, and if no
 * living plant is there, probes the interactable layer with a physics ray. Init must hand over the
 * grid cursor and Configure the camera first, or the matching lookup finds nothing. The scene
 * events taken in OnEnable switch sceneLoaded, and while it is false no lookup runs.
 */
#include "player/cursor/GeneralCursor.h"

#include "core/constants/Layers.h"
#include "core/events/EventHandler.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "villagers/extras/OyaPseudoPlant.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/Plant.h"
#include "world/interactables/IItemInteractable.h"

namespace BrindleMark::UI {

void GeneralCursor::Configure(const engine::ConfigNode& fields) {
    fields.Reference("mainCamera", mainCamera);
    fields.Reference("cursorImage", cursorImage);
    fields.Reference("cursorRectTransform", cursorRectTransform);
    greenCursorSprite = fields.String("greenCursorSprite");
    visibleColor = fields.Colour("visibleColor", engine::Color::white());
}

void GeneralCursor::OnEnable() {
    KeepInteractableLayerOutOfCollisions();
    isMobile = engine::Application::isMobilePlatform();
    // Guards against a second OnEnable adding the handlers twice; OnDisable uses the same flag to
    // remove them once.
    if (subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &GeneralCursor::OnAfterSceneLoad);
    EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &GeneralCursor::OnBeforeSceneUnload);
    subscribed_ = true;
}

void GeneralCursor::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &GeneralCursor::OnAfterSceneLoad);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &GeneralCursor::OnBeforeSceneUnload);
    subscribed_ = false;
}

void GeneralCursor::OnAfterSceneLoad(const std::string& /*scene*/) {
    sceneLoaded = true;
}

void GeneralCursor::OnBeforeSceneUnload() {
    sceneLoaded = false;
}

void GeneralCursor::Init(CursorManager* manager, PlayerInputGridCursor* grid) {
    cursorManager = manager;
    gridCursor = grid;
}

bool GeneralCursor::Hide() {
    // The image object stays active and is merely made transparent, so showing it again takes no
    // more than a colour.
    if (cursorImage) cursorImage->SetColor(engine::Color::clear());
    return false;
}

bool GeneralCursor::UpdateCursor(const engine::Vector3& position, engine::ControllerType controllerType) {
    // Clearing first lets the early returns below leave no highlight behind from the previous
    // target.
    Hide();
    if (!sceneLoaded) return false;
    const Plant* plant = GetPlantAtCursorPosition(position);
    // A withered plant counts as no plant, but a usable object at the same point still gives a
    // target.
    if ((!plant || plant->Withered()) && !GetInteractableAtCursorPosition(position)) return false;
    if (cursorRectTransform) cursorRectTransform->transform().SetPosition({position.x, position.y, 0});
    // The controller decides the colouring alone: with a gamepad the position is still updated and
    // the result is still true.
    if (controllerType != engine::ControllerType::Joystick && !isMobile && cursorImage) {
        cursorImage->SetColor(visibleColor);
        cursorImage->SetSprite(greenCursorSprite);
    }
    return true;
}

Plant* GeneralCursor::GetPlantAtCursorPosition(const engine::Vector3& position) const {
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    // Without a grid or camera the grid cursor would answer cell (0, 0, 0), and a plant growing
    // there would be taken for the target.
    if (!gridCursor || !gridCursor->GridObject() || !gridCursor->MainCamera() || !grid) return nullptr;
    return grid->GetPlantObjectAtPos(gridCursor->GetGridPositionForCursor(position));
}

IItemInteractable* GeneralCursor::GetInteractableAtCursorPosition(const engine::Vector3& position) const {
    if (!mainCamera) return nullptr;
    const engine::Vector3 world = mainCamera->ScreenToWorldPoint(position);
    return GetInteractableAtWorldPoint({world.x, world.y});
}

IItemInteractable* GeneralCursor::GetInteractableAtWorldPoint(engine::Vector2 point) {
    // The direction is zero, so the ray tests the point itself. The collider may sit on a child,
    // hence the search up through the parents.
    const auto hit = engine::Physics2D::Raycast(point, {0, 0}, kInteractableRayDistance, Layers::InteractableMask);
    return hit ? hit.collider->gameObject().GetComponentInParent<IItemInteractable>() : nullptr;
}

void GeneralCursor::KeepInteractableLayerOutOfCollisions() {
    // Runs over layers 0 to 31, the interactable layer included, so pointer colliders ignore each
    // other too.
    for (int layer = 0; layer < 32; ++layer) engine::Physics2D::IgnoreLayerCollision(Layers::Interactable, layer);
}

engine::Component* GeneralCursor::GetPseudoPlantAtCursorPosition(const engine::Vector3& position) const {
    return dynamic_cast<BrindleMark::NPC::OyaPseudoPlant*>(GetInteractableAtCursorPosition(position));
}

HOLLOWMERE_REGISTER_COMPONENT(GeneralCursor)

}  // namespace BrindleMark::UI
