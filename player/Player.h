#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/messages/MessagesQueue.h"
#include "core/types/ICharacterPivot.h"
#include "core/types/IHitter.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/inventory/InvItemInfo.h"
#include "player/animation/CharacterAttribute.h"
#include "player/movement/MovementInfo.h"
#include "player/sleeping/SleepingBehavior.h"

class AnimationOverrides;
class DyingBehaviour;
class FishingHandler;
class GridPropertyDetails;
class InputCategories;
class IPlayerCursor;
class Magnet;
class PlayerInteractablesRegister;
class PlayerInput;
class PlayerInventoryInput;
class PlayerMovement;
class PlayerSittingBehaviour;
class Tool;
struct ToolEffectInfo;
namespace engine {
class Collider2D;
class GameObject;
class InvCurrencyOwner;
class InvInventory;
class InvItem;
class InvItemCategory;
class InvItemCollection;
class InvItemDefinition;
class InvItemSlotCollectionView;
class SpriteRenderer;
}  // namespace engine
namespace BrindleMark::Stats {
class CharacterStats;
}

// The player character's hub: it holds the references to the character's other components,
// keeps the item in hand with its tool, runs the tool-use sequences the input asks for, shows
// the carried item, and offers the small services the rest of the game calls on the player:
// the pivot, money in Bronze, and adding items with a drop to the ground when the bag is full.
class Player : public BrindleMark::Utils::Singleton<Player>, public ICharacterPivot, public IHitter {
public:
    using Cell = std::shared_ptr<GridPropertyDetails>;
    using Cells = std::vector<Cell>;

    // References are paths of objects; each defaults to the component on this object.
    // "equippedItemSpriteRenderer", "harvestSprite", "playerItemMagnet" (object with the Magnet),
    // "harvestAutoTool" (a tool asset's name), "cursor" (the object with the cursor), "characterStats",
    // "inputCategories", "playerInput", "sittingBehaviour", "sleepingBehavior", "dyingBehaviour",
    // "playerItemSlotCollectionView", "messageQueue", "playerInventory", "playerMovement", "playerInventoryInput",
    // "fishingHandler" (on the fishing interface).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Moves the body from the record, then the pickup magnet with it.
    void FixedUpdate() override;
    // Slow zones.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // ICharacterPivot, IHitter: the object's position plus the pivot offset.
    engine::Vector3 GetCharacterPivotPosition() const override;
    float GetKickbackPower() const override { return kickbackPower; }
    engine::Vector3 HitterPosition() const override { return GetCharacterPivotPosition(); }
    Direction GetDirection() const { return movementInfo.direction; }

    // The item in hand.
    void SetSelectedInInventoryItem(const engine::InvItemInfo& itemInfo);
    void SetDeselectedInInventoryItem(const engine::InvItemInfo& itemInfo);
    void EquippedItemUpdate(engine::InvItemCollection& collection);
    engine::InvItemInfo ClearItemInfo();
    void ShowCarriedItem(const engine::InvItemInfo& itemInfo);
    void ClearCarriedItem();
    bool CheckCanEquipWearableToRightHandSlot(const engine::InvItem& item) const;
    bool CheckItemIsInRightHand(const engine::InvItemInfo& itemInfo) const;

    // Tool use, as the input asks for it in the Default mode.
    void PlayerButtonUpClickInteractUseTool();
    void PlayerButtonDownClickInteractUseTool();
    void PlayerInteractUseToolGoingToDoLongPress();
    void PlayerInteractUseToolLongPress();
    bool CannotUseTool() const;
    void PlayerClickInteractWithItem();
    void PlayerClickInteractWithItemUsingJoystick();

    // Input gates, also handlers of the scene fades.
    void DisablePlayerInputAndResetMovement();
    void EnablePlayerInput();
    void EndFishing(bool success);

    // Inventory and money.
    void AddToInventoryOneByOne(const engine::InvItemDefinition& definition, int amount);
    bool CanAddToInventory(const engine::InvItemInfo& itemInfo) const;
    bool CanAddToInventory(const engine::InvItemDefinition& definition, int amount) const;
    void GiveMoney(int gold, int silver, int bronze, const std::string& rewardName);
    void GetMoney(int bronze);
    bool HasMoney(int bronze) const;

    // Read access, as the rest of the game reaches the character's parts.
    const engine::InvItemInfo& CurrentItemInfo() const { return currentItemInfo; }
    Tool* CurrentTool() const { return currentTool.get(); }
    InputCategories* GetInputCategories() const;
    PlayerInput* GetPlayerInput() const;
    BrindleMark::Stats::CharacterStats* GetCharacterStats() const;
    engine::SpriteRenderer* EquippedItemSpriteRenderer() const;
    engine::SpriteRenderer* HarvestSprite() const;
    engine::InvCurrencyOwner* CurrencyOwner() const;
    engine::InvItemSlotCollectionView* ItemSlotCollectionView() const;
    IPlayerCursor* Cursor() const;
    engine::GameObject* CarryItemInstance() const { return carryItemInstance.get(); }
    bool ToolUseDisabled() const { return playerToolUseDisabled; }

    engine::Ref<BrindleMark::MessagesQueue> messageQueue;
    engine::Ref<BrindleMark::SleepingBehavior> sleepingBehavior;
    // The fishing attempt's controller; none where the scene has no fishing interface.
    engine::Ref<FishingHandler> fishingHandler;
    engine::Ref<DyingBehaviour> dyingBehaviour;
    engine::Ref<PlayerSittingBehaviour> sittingBehaviour;
    engine::Ref<PlayerInput> playerInput;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PlayerInventoryInput> playerInventoryInput;
    engine::Ref<engine::InvInventory> playerInventory;
    // The usable objects in reach; made when the player is created.
    std::shared_ptr<PlayerInteractablesRegister> playerInteractablesRegister;
    // The pivot's offset from the object's position: the box collider's offset, z 0.
    engine::Vector3 playerPivotOffset;
    // The one movement and animation record, shared with the input, the movement and the tools.
    MovementInfo movementInfo;
    CharacterAttribute baseCharacterAttribute{CharacterPartAnimator::Base, PartVariantType::None};
    CharacterAttribute toolCharacterAttribute{CharacterPartAnimator::Tool, PartVariantType::None};
    // The clip swapper among the character's children, found when the player is created.
    engine::Ref<AnimationOverrides> animationOverrides;

private:
    engine::Routine UsingTool(std::shared_ptr<Tool> tool, Cell cell, engine::Vector3Int direction);
    engine::Routine UsingToolLongPress(std::shared_ptr<Tool> tool, engine::Vector3Int direction, Cells cells);
    engine::Routine DelayedToolEffect(float delay, ToolEffectInfo effect);
    void SetupToolBeforeAnimation(Tool& tool);
    void ApplyCharacterAttribute(const CharacterAttribute& attribute);
    void SetupToolEffect(Tool& tool);
    void ApplyToolEffect(const ToolEffectInfo& effect);
    void SetupToolAfterUsing();
    // The harvesting tool that every click release tries first, when the content names one.
    std::shared_ptr<Tool> HarvestAutoTool() const;
    // The item's long-press cell offsets; false (logged once per item kind) when it has none.
    bool LongPressOffsets(std::vector<engine::Vector2Int>& offsets);
    engine::InvItemInfo EquipmentSlot(int slot) const;
    void RedrawEquipmentView();
    void Listen();
    void Unlisten();

    engine::Ref<engine::SpriteRenderer> equippedItemSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> harvestSprite;
    engine::Ref<engine::GameObject> playerItemMagnet;
    engine::Ref<engine::GameObject> cursorObject;
    engine::Ref<Magnet> magnet_;
    std::string harvestAutoToolName;
    engine::Ref<BrindleMark::Stats::CharacterStats> characterStats;
    engine::Ref<InputCategories> inputCategories;
    engine::Ref<engine::InvItemSlotCollectionView> playerItemSlotCollectionView;
    engine::Ref<engine::InvCurrencyOwner> currencyOwner;

    engine::InvItemInfo currentItemInfo;
    bool playerToolUseDisabled = false;
    std::shared_ptr<Tool> currentTool;
    engine::Ref<engine::GameObject> carryItemInstance;
    const engine::InvItemCategory* wearableCategory = nullptr;
    const engine::InvItemCategory* footWearCategory = nullptr;
    const engine::InvItemCategory* bottomsCategory = nullptr;
    const engine::InvItemCategory* chestWearCategory = nullptr;
    const engine::InvItemCategory* headWearCategory = nullptr;
    const engine::InvItemCategory* shieldCategory = nullptr;
    float kickbackPower = 0;

    std::set<std::string> itemsWithoutOffsetsLogged_;
    std::vector<uint64_t> busHandles_;
    engine::InvItemCollection* listenedEquipped_ = nullptr;
    bool listening_ = false;
};
