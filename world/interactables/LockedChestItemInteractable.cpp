/*
 * Runs a chest that may be locked: the sensor reports drive the icons, Interact opens the chest
 * with the player's inventory, and the chest's key events become player messages. Awake sets up
 * the sensor and icons; Start then finds the chest, subscribes, passes it the menu objects and
 * puts in the authored items. Restored contents must be marked before Start, or be found in the
 * scene's record, for the authored items to stay out.
 */
#include "world/interactables/LockedChestItemInteractable.h"

#include "core/save/GenerateGUID.h"
#include "core/utils/TriggerSensor.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvPanelManager.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/interactables/InteractableServices.h"

using BrindleMark::Utils::TriggerSensor;

namespace {
const std::string kPrefix = "LockedChestItemInteractable: ";

engine::SpriteRenderer* RendererOf(const engine::Ref<engine::GameObject>& icon) {
    return icon ? icon->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void SetOpaque(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    engine::Color color = renderer->color();
    color.a = 1.0f;
    renderer->SetColor(color);
}

void SetShown(const engine::Ref<engine::GameObject>& icon, bool shown) {
    if (icon) icon->SetActive(shown);
}
}  // namespace

void LockedChestItemInteractable::Configure(const engine::ConfigNode& fields) {
    // Only names and amounts are kept here; Start turns them into item definitions.
    for (const engine::ConfigNode& entry : fields.List("fillChestWithItems"))
        authoredNames_.emplace_back(entry.String("itemDefinition"), entry.Int("amount"));
    fields.Reference("playerTriggerSensor", playerTriggerSensor);
    fields.Reference("lockedIconInteractable", lockedIconInteractable);
    fields.Reference("chestIconInteractable", chestIconInteractable);
}

void LockedChestItemInteractable::Awake() {
    if (!playerTriggerSensor) playerTriggerSensor = GetComponentInChildren<TriggerSensor>(true);
    if (playerTriggerSensor)
        playerTriggerSensor->Init(this, interactables::kPlayerTag);
    else
        engine::Log::Error(kPrefix + gameObject().name() + " has no trigger sensor, so the player can never open it");
    lockedIconSpriteRenderer = RendererOf(lockedIconInteractable);
    chestIconSpriteRenderer = RendererOf(chestIconInteractable);
}

void LockedChestItemInteractable::Start() {
    if (!lockedChest) lockedChest = GetComponent<engine::InvLockedChest>();
    if (!lockedChest) {
        engine::Log::Error(kPrefix + gameObject().name() + " has no locked chest");
        return;
    }
    // Both callbacks capture this, so the handles are kept for OnDestroy to unsubscribe with.
    noKeyHandle_ = lockedChest->OnKeyMissing.Add([this](engine::InvInventory& inventory) { OnNoKey(inventory); });
    hasKeyHandle_ = lockedChest->OnKeyPresent.Add([this](engine::InvInventory& inventory) { HasKey(inventory); });
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (engine::IsAlive(locator))
        lockedChest->InjectDependencies(locator->displayPanelManager.get(), locator->chestMenu.get());
    // Resolving comes first because adding reads only the resolved list.
    ResolveAuthoredItems();
    AddAuthoredItems();
}

// Moves the authored names into fillChestWithItems, dropping unknown items and amounts below 1. A
// known item listed with amount 3 and again with 0 gives one entry of 3 and one logged error. The
// names are cleared at the end, so a repeated call appends nothing twice.
void LockedChestItemInteractable::ResolveAuthoredItems() {
    for (const auto& [name, amount] : authoredNames_) {
        const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(name);
        if (!definition) {
            engine::Log::Error(kPrefix + gameObject().name() + " names the unknown item \"" + name + "\"; skipped");
            continue;
        }
        if (amount <= 0) {
            engine::Log::Error(kPrefix + gameObject().name() + " gives \"" + name + "\" the amount " +
                               std::to_string(amount) + "; skipped");
            continue;
        }
        fillChestWithItems.push_back({definition, amount});
    }
    authoredNames_.clear();
}

// Finds the chest's building record by scene name and GUID, the GUID coming from this object or a
// parent. Only a non-empty second data entry counts as saved state: a record with one entry, or
// with an empty second one, yields false and does not hold the authored items back.
bool LockedChestItemInteractable::InSceneRecord() const {
    auto* manager = BuildableItemManager::Instance();
    const auto* id = GetComponentInParent<GenerateGUID>();
    if (!engine::IsAlive(manager) || !id || id->GUID().empty()) return false;
    const BuildableItemInfo* record = manager->StoredBuilding(gameObject().scene().name(), id->GUID());
    return record && record->data.size() > 1 && !record->data[1].empty();
}

// Three separate facts hold the fill back: it already ran, a restorer called MarkLoadedFromRecord,
// or the scene's record holds saved state. Dropping one of these checks could put the same items
// in twice.
void LockedChestItemInteractable::AddAuthoredItems() {
    // A chest rebuilt from its record already holds what is left of its authored items.
    if (authoredItemsAdded_ || loadedFromRecord_ || InSceneRecord()) return;
    authoredItemsAdded_ = true;
    engine::InvInventory* inventory = lockedChest->Inventory();
    // The locked chest's own inventory wins; one on this object is the fallback.
    if (!inventory) inventory = GetComponent<engine::InvInventory>();
    if (!inventory) {
        if (!fillChestWithItems.empty())
            engine::Log::Error(kPrefix + gameObject().name() + " has no inventory for its authored items");
        return;
    }
    for (const ItemDefitiontionAndAmount& entry : fillChestWithItems)
        if (entry.itemDefinition) inventory->AddItem(*entry.itemDefinition, entry.amount);
}

void LockedChestItemInteractable::OnDestroy() {
    // No chest means that Start subscribed to nothing, so there is nothing to remove.
    if (!lockedChest) return;
    lockedChest->OnKeyMissing.Remove(noKeyHandle_);
    lockedChest->OnKeyPresent.Remove(hasKeyHandle_);
}

// The two icons exclude each other: showing one hides the other.
void LockedChestItemInteractable::ShowIcons(bool locked) {
    SetShown(lockedIconInteractable, locked);
    SetShown(chestIconInteractable, !locked);
}

void LockedChestItemInteractable::OnSensorTriggerEnter2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = true;
    SetOpaque(lockedIconSpriteRenderer.get());
    SetOpaque(chestIconSpriteRenderer.get());
    // Without a locked chest this passes false, so the chest icon appears and not the locked one.
    ShowIcons(lockedChest && lockedChest->IsLocked());
    interactables::RegisterWithPlayer(*this);
}

void LockedChestItemInteractable::OnSensorTriggerExit2D(TriggerSensor&, engine::Collider2D&) {
    inTrigger = false;
    SetShown(lockedIconInteractable, false);
    SetShown(chestIconInteractable, false);
    interactables::UnregisterFromPlayer(*this);
}

void LockedChestItemInteractable::Interact() {
    // The guard is the trigger area and not an icon, since either of two icons may be showing.
    if (!inTrigger) return;
    if (!lockedChest) {
        engine::Log::Error(kPrefix + gameObject().name() + " has no locked chest to open");
        return;
    }
    engine::InvInventory* player = interactables::PlayerInventory();
    if (!player) {
        engine::Log::Error(kPrefix + "the player has no inventory to open " + gameObject().name() + " with");
        return;
    }
    // The menu comes from the shared locator and may still point at another chest, so it is aimed
    // at this one before opening.
    if (auto* menu = lockedChest->ChestMenu()) menu->SetChest(lockedChest.get());
    lockedChest->Open(*player);
    // The lock is read again after the attempt: a chest still locked gets no menu and no rumble,
    // and its locked icon stays in place.
    if (lockedChest->IsLocked()) return;
    ShowIcons(false);
    interactables::RequestMenu(BrindleMark::Menu::Menu::Chest);
    SetVibration(kVibrationLevel, kVibrationSeconds);
}

void LockedChestItemInteractable::OnNoKey(engine::InvInventory&) {
    interactables::WriteMessage(NO_KEY_MESSAGE);
}

void LockedChestItemInteractable::HasKey(engine::InvInventory&) {
    interactables::WriteMessage(HAS_KEY_MESSAGE);
}

HOLLOWMERE_REGISTER_COMPONENT(LockedChestItemInteractable)
