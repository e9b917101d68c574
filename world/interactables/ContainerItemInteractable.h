#pragma once

#include <cstdint>

#include "core/text/WordIDs.h"
#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractableWithTriggerSensor.h"

namespace engine {
class InvStorageMenuOpener;
}

// A storage container: opens the shared storage menu on the container's inventory.
// Content fields: those of the base, "headerLocalization" (WordIDs key name, default
// "Storage"), "countOfSlotsInStorage" (used when no StorageBuildableItem gives one).
class ContainerItemInteractable : public ItemInteractableWithTriggerSensor {
public:
    // The container last opened; the storage saver reads it to know whose slots the shared
    // menu shows. Null before any container was opened or once it is destroyed.
    static ContainerItemInteractable* current();
    static void SetCurrent(ContainerItemInteractable* container);

    BrindleMark::WordIDs headerLocalization = BrindleMark::WordIDs::Storage;
    int32_t countOfSlotsInStorage = 0;
    engine::Ref<engine::InvStorageMenuOpener> storageMenuOpener;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;
    void Interact() override;
};
