#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/ITriggerListener.h"
#include "platform/engine/Object.h"
#include "world/interactables/ItemInteractable.h"

namespace engine {
class GameObject;
class InvInventory;
class InvItemDefinition;
class InvLockedChest;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

// An authored amount of one item put into a chest.
struct ItemDefitiontionAndAmount {
    const engine::InvItemDefinition* itemDefinition = nullptr;
    int32_t amount = 0;
};

// A chest that may need a key. Its authored contents go in only when the chest was not
// rebuilt from a record: a saved chest already holds what is left of them.
// Content fields: "fillChestWithItems" ([{"itemDefinition": name, "amount": n}]),
// "playerTriggerSensor", "lockedIconInteractable", "chestIconInteractable" (paths).
class LockedChestItemInteractable : public ItemInteractable, public BrindleMark::Utils::ITriggerListener {
public:
    static constexpr const char* NO_KEY_MESSAGE = "You can't open the chest without a key";
    static constexpr const char* HAS_KEY_MESSAGE = "You use the key to open the chest";

    std::vector<ItemDefitiontionAndAmount> fillChestWithItems;
    engine::Ref<BrindleMark::Utils::TriggerSensor> playerTriggerSensor;
    engine::Ref<engine::GameObject> lockedIconInteractable;
    engine::Ref<engine::GameObject> chestIconInteractable;
    engine::Ref<engine::SpriteRenderer> lockedIconSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> chestIconSpriteRenderer;
    engine::Ref<engine::InvLockedChest> lockedChest;
    bool inTrigger = false;

    // Called by whoever restores the chest's saved contents (before the chest starts), so the
    // authored items are not added on top of them. Without the call the chest still skips them
    // when its scene's buildable record holds its saved state.
    void MarkLoadedFromRecord() { loadedFromRecord_ = true; }
    bool LoadedFromRecord() const { return loadedFromRecord_ || InSceneRecord(); }
    // Whether the authored items were put in (at most once per chest object).
    bool AuthoredItemsAdded() const { return authoredItemsAdded_; }

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Interact() override;
    void OnSensorTriggerEnter2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(BrindleMark::Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    void OnNoKey(engine::InvInventory& inventory);
    void HasKey(engine::InvInventory& inventory);

private:
    void ResolveAuthoredItems();
    void AddAuthoredItems();
    bool InSceneRecord() const;
    void ShowIcons(bool locked);

    std::vector<std::pair<std::string, int32_t>> authoredNames_;
    bool loadedFromRecord_ = false;
    bool authoredItemsAdded_ = false;
    int noKeyHandle_ = 0;
    int hasKeyHandle_ = 0;
};
