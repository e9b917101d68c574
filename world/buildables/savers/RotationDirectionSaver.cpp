/*
 * Saves the facing of the first rotatable item found on the object or below it and turns that item
 * back on load.
 */
#include "world/buildables/savers/RotationDirectionSaver.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "world/buildables/IRotatableInteractableItem.h"

namespace {

// The interface is not a component, so the object's components (and then its children's) are
// asked in add order.
IRotatableInteractableItem* FindRotatable(const engine::GameObject& root) {
    // The dynamic_cast crosses from Component to an interface unrelated to it, which works because
    // it looks at the object's real type.
    for (engine::Component* c : root.GetComponents<engine::Component>())
        if (auto* item = dynamic_cast<IRotatableInteractableItem*>(c)) return item;
    // Depth first: a child's whole subtree is searched before the next child.
    for (engine::GameObject* child : root.children())
        if (child)
            if (IRotatableInteractableItem* item = FindRotatable(*child)) return item;
    return nullptr;
}

}  // namespace

void RotationDirectionSaver::Awake() {
    BuildableInfoSaver::Awake();
    // Overwrites the pointer even with null, so one handed over by a caller lasts only if it is
    // set after this.
    rotatableBuildableItem = FindRotatable(gameObject());
}

IRotatableInteractableItem* RotationDirectionSaver::Item() const {
    return rotatableBuildableItem ? rotatableBuildableItem : FindRotatable(gameObject());
}

RotationDirectionSaver::SaveData RotationDirectionSaver::GetSaveData() const {
    const IRotatableInteractableItem* item = Item();
    // Without an item, None is recorded.
    return SaveData{item ? item->RotationDirection() : Direction::None};
}

void RotationDirectionSaver::LoadData(const SaveData& deserializedData) {
    if (IRotatableInteractableItem* item = Item()) item->SetRotationDirection(deserializedData.rotationDirection);
}

HOLLOWMERE_REGISTER_COMPONENT(RotationDirectionSaver)
