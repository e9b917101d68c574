/*
 * Opens a container's storage menu with its own header and slot count, and remembers which
 * container was opened last. Start gathers what the opener needs, namely the player's inventory
 * and the storage menu; Interact then marks this container as current before opening.
 */
#include "world/interactables/ContainerItemInteractable.h"

#include "core/text/TextCatalogManager.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvMenuOpener.h"
#include "platform/inventory/StorageMenu.h"
#include "world/buildables/kinds/StorageBuildableItem.h"
#include "world/interactables/InteractableServices.h"

namespace {
// The one slot behind current and SetCurrent, shared by all containers and created on first use.
engine::Ref<ContainerItemInteractable>& CurrentContainer() {
    static engine::Ref<ContainerItemInteractable> current;
    return current;
}
}  // namespace

ContainerItemInteractable* ContainerItemInteractable::current() {
    return CurrentContainer().get();
}

void ContainerItemInteractable::SetCurrent(ContainerItemInteractable* container) {
    CurrentContainer() = container;
}

void ContainerItemInteractable::Configure(const engine::ConfigNode& fields) {
    ItemInteractableWithTriggerSensor::Configure(fields);
    if (fields.Has("headerLocalization")) {
        const std::string name = fields.String("headerLocalization");
        // An unknown name is logged and the key set before stays, so the menu still has a header.
        if (const auto key = BrindleMark::WordIDFromMemberName(name, true))
            headerLocalization = *key;
        else
            engine::Log::Error("ContainerItemInteractable: unknown header key \"" + name + "\"; it keeps " +
                               std::string(BrindleMark::WordIDName(headerLocalization)));
    }
    countOfSlotsInStorage = fields.Int("countOfSlotsInStorage", countOfSlotsInStorage);
}

// A storage buildable on this object or above it decides the slot count, overriding the value read
// in Configure.
void ContainerItemInteractable::Start() {
    if (const auto* storage = GetComponentInParent<StorageBuildableItem>())
        countOfSlotsInStorage = storage->CountOfSlotsInStorage();
    storageMenuOpener = GetComponent<engine::InvStorageMenuOpener>();
    if (!storageMenuOpener) {
        engine::Log::Error("ContainerItemInteractable: " + gameObject().name() + " has no storage menu opener");
        return;
    }
    if (auto* inventory = interactables::PlayerInventory()) storageMenuOpener->SetClientInventory(inventory);
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (engine::IsAlive(locator) && locator->storageMenu) storageMenuOpener->SetMenu(locator->storageMenu.get());
}

void ContainerItemInteractable::OnDestroy() {
    // Clears the slot only if it holds this container, so destroying one container does not make
    // the game forget another that was opened after it.
    if (current() == this) SetCurrent(nullptr);
}

void ContainerItemInteractable::Interact() {
    if (!IconShown()) return;
    // Set before the menu is opened and requested, so code that runs during either step already
    // finds this container through current.
    SetCurrent(this);
    engine::Log::Info("Open Container");
    if (storageMenuOpener) {
        // The text is looked up at each opening, not stored in Start, so the header follows what
        // the catalog returns at that moment.
        storageMenuOpener->SetHeader(BrindleMark::TextCatalog::Manager::GetText(headerLocalization));
        storageMenuOpener->OpenWithSlotsCount(countOfSlotsInStorage);
    } else {
        engine::Log::Error("ContainerItemInteractable: " + gameObject().name() + " has no storage menu opener");
    }
    interactables::RequestMenu(BrindleMark::Menu::Menu::Storage);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

HOLLOWMERE_REGISTER_COMPONENT(ContainerItemInteractable)
