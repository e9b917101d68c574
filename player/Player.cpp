#include "player/Player.h"

#include <string>

#include "core/constants/Attributes.h"
#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "core/text/TextCatalogManager.h"
#include "core/text/WordIDs.h"
#include "menus/states/MenuLocator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemSlotCollectionView.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPoolException.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "player/IPlayerCursor.h"
#include "player/animation/AnimationOverrides.h"
#include "player/animation/PlayerAnimatorLinker.h"
#include "player/dying/DyingBehaviour.h"
#include "player/fishing/FishingHandler.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/input/PlayerInventoryInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "player/movement/PlayerMovement.h"
#include "player/movement/SlowPlayerMovement.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "player/stats/CharacterStats.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolEffectInfo.h"
#include "player/tools/ToolLibrary.h"
#include "world/interactables/IItemInteractable.h"
#include "world/interactables/ItemInteractable.h"
#include "world/items/Magnet.h"
#include "world/items/SceneItemsManager.h"

namespace {

using BrindleMark::Attributes;
using BrindleMark::Constants;

// A drop of loose items is one object per unit; the force spreads them around the player.
constexpr float kDropForceMultiplier = 4;
// The carried template is drawn over the character's other instances.
constexpr int kCarrySortingOrderRaise = 1000;

const engine::InvCurrency* Currency(std::string_view name) {
    const engine::InvCurrency* currency = engine::InvRegistry::GetCurrency(name);
    if (!currency) engine::Log::Error("The item database has no currency " + std::string(name));
    return currency;
}

}  // namespace

void Player::Configure(const engine::ConfigNode& fields) {
    fields.Reference("equippedItemSpriteRenderer", equippedItemSpriteRenderer);
    fields.Reference("harvestSprite", harvestSprite);
    fields.Reference("playerItemMagnet", playerItemMagnet);
    fields.Reference("cursor", cursorObject);
    harvestAutoToolName = fields.String("harvestAutoTool");
    fields.Reference("characterStats", characterStats);
    fields.Reference("inputCategories", inputCategories);
    fields.Reference("playerInput", playerInput);
    fields.Reference("sittingBehaviour", sittingBehaviour);
    fields.Reference("sleepingBehavior", sleepingBehavior);
    fields.Reference("fishingHandler", fishingHandler);
    fields.Reference("dyingBehaviour", dyingBehaviour);
    fields.Reference("playerItemSlotCollectionView", playerItemSlotCollectionView);
    fields.Reference("messageQueue", messageQueue);
    fields.Reference("playerInventory", playerInventory);
    fields.Reference("playerMovement", playerMovement);
    fields.Reference("playerInventoryInput", playerInventoryInput);
}

void Player::Awake() {
    Singleton::Awake();
    if (!IsTheInstance()) return;
    wearableCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_Wearable);
    footWearCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_FootWear);
    bottomsCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_Bottoms);
    chestWearCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_ChestWear);
    headWearCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_HeadWear);
    shieldCategory = engine::InvRegistry::GetItemCategory(Attributes::Category_Shield);

    if (!sleepingBehavior) sleepingBehavior = GetComponent<BrindleMark::SleepingBehavior>();
    if (!dyingBehaviour) dyingBehaviour = GetComponent<DyingBehaviour>();
    if (!sittingBehaviour) sittingBehaviour = GetComponent<PlayerSittingBehaviour>();
    if (!playerInput) playerInput = GetComponent<PlayerInput>();
    if (!playerMovement) playerMovement = GetComponent<PlayerMovement>();
    if (!playerInventoryInput) playerInventoryInput = GetComponent<PlayerInventoryInput>();
    if (!playerInventory) playerInventory = GetComponent<engine::InvInventory>();
    if (!inputCategories) inputCategories = GetComponent<InputCategories>();
    if (!characterStats) characterStats = GetComponent<BrindleMark::Stats::CharacterStats>();
    if (!playerItemSlotCollectionView) playerItemSlotCollectionView = GetComponent<engine::InvItemSlotCollectionView>();
    currencyOwner = GetComponent<engine::InvCurrencyOwner>();

    // A new record is all zero; the input's first frame sets the action index.
    movementInfo = MovementInfo{};
    movementInfo.direction = Direction::None;
    movementInfo.actionIndex = 0;

    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    if (PlayerInput* input = playerInput.get())
        input->Init(this, playerMovement.get(), &movementInfo, playerInventoryInput.get(),
                    locator ? locator->MenuStateMachine() : nullptr);
    if (PlayerMovement* movement = playerMovement.get())
        movement->Init(GetComponent<engine::Rigidbody2D>(), &movementInfo, playerInput.get());
    if (PlayerSittingBehaviour* sitting = sittingBehaviour.get()) sitting->Init(this);
    animationOverrides = GetComponentInChildren<AnimationOverrides>(true);
    baseCharacterAttribute = {CharacterPartAnimator::Base, PartVariantType::None};
    toolCharacterAttribute = {CharacterPartAnimator::Tool, PartVariantType::None};
    if (const auto* box = GetComponent<engine::BoxCollider2D>())
        playerPivotOffset = {box->offset().x, box->offset().y, 0};
    if (InputCategories* categories = inputCategories.get()) {
        if (PlayerInput* input = playerInput.get())
            categories->Init(*input);
        else
            engine::Log::Error("The player has input categories but no input; its game mode stays unset");
    }
    Magnet* magnet = playerItemMagnet ? playerItemMagnet->GetComponent<Magnet>() : GetComponentInChildren<Magnet>();
    magnet_ = magnet;
    if (magnet && playerInventory) magnet->Init(*playerInventory);
    for (PlayerAnimatorLinker* linker : gameObject().GetComponentsInChildren<PlayerAnimatorLinker>(true))
        linker->Init(this);
}

void Player::Start() {
    if (!IsTheInstance() || playerInteractablesRegister) return;
    auto* scheduler = BrindleMark::Scheduler::MainSchedulerManager::Instance();
    if (engine::IsAlive(scheduler))
        playerInteractablesRegister = std::make_shared<PlayerInteractablesRegister>(scheduler, scheduler);
    else
        playerInteractablesRegister = std::make_shared<PlayerInteractablesRegister>();
}

void Player::FixedUpdate() {
    if (!IsTheInstance()) return;
    if (PlayerMovement* movement = playerMovement.get()) {
        const PlayerInput* input = playerInput.get();
        movement->UpdateMovement(engine::Time::fixedDeltaTime(), input ? input->MovementSpeed() : 0.0f);
    }
    if (Magnet* magnet = magnet_.get()) magnet->UpdateMagnet(transform().position());
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().GetComponent<SlowPlayerMovement>()) return;
    if (PlayerInput* input = playerInput.get()) input->SlowedDownByObject(&other.gameObject(), true);
}

void Player::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().GetComponent<SlowPlayerMovement>()) return;
    if (PlayerInput* input = playerInput.get()) input->SlowedDownByObject(&other.gameObject(), false);
}

void Player::OnEnable() {
    if (IsTheInstance()) Listen();
}

void Player::OnDisable() {
    Unlisten();
}

void Player::OnDestroy() {
    Unlisten();
    if (playerInteractablesRegister) playerInteractablesRegister->Release();
    Singleton::OnDestroy();
}

void Player::Listen() {
    if (listening_) return;
    listening_ = true;
    busHandles_.push_back(engine::InvEventBus::ListenGlobal<const engine::InvItemInfo&>(
        engine::InvEventNames::Inventory_OnItemSetSelected_ItemInfo,
        [this](const engine::InvItemInfo& info) { SetSelectedInInventoryItem(info); }));
    busHandles_.push_back(engine::InvEventBus::ListenGlobal<const engine::InvItemInfo&>(
        engine::InvEventNames::Inventory_OnItemSetDeselected_ItemInfo,
        [this](const engine::InvItemInfo& info) { SetDeselectedInInventoryItem(info); }));
    if (engine::InvInventory* inventory = playerInventory.get()) {
        if (engine::InvItemCollection* equipped =
                inventory->GetItemCollection(engine::InvItemCollectionPurpose::Equipped)) {
            listenedEquipped_ = equipped;
            busHandles_.push_back(engine::InvEventBus::Listen<>(equipped,
                                                                engine::InvEventNames::ItemCollection_OnUpdate,
                                                                [this, equipped] { EquippedItemUpdate(*equipped); }));
        }
        if (engine::InvItemCollection* main = inventory->GetItemCollection(engine::InvItemCollectionPurpose::Main)) {
            busHandles_.push_back(engine::InvEventBus::Listen<>(main, engine::InvEventNames::ItemCollection_OnUpdate,
                                                                [this] { HeldStackUpdate(); }));
        }
    }
    EventHandler::BeforeSceneUnloadFadeOutEvent.Subscribe(this, &Player::DisablePlayerInputAndResetMovement);
    EventHandler::AfterSceneLoadFadeInEvent.Subscribe(this, &Player::EnablePlayerInput);
}

void Player::Unlisten() {
    if (!listening_) return;
    listening_ = false;
    for (uint64_t handle : busHandles_) engine::InvEventBus::Unlisten(handle);
    busHandles_.clear();
    listenedEquipped_ = nullptr;
    EventHandler::BeforeSceneUnloadFadeOutEvent.Unsubscribe(this, &Player::DisablePlayerInputAndResetMovement);
    EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(this, &Player::EnablePlayerInput);
}

engine::Vector3 Player::GetCharacterPivotPosition() const {
    return transform().position() + playerPivotOffset;
}

InputCategories* Player::GetInputCategories() const {
    return inputCategories.get();
}

PlayerInput* Player::GetPlayerInput() const {
    return playerInput.get();
}

BrindleMark::Stats::CharacterStats* Player::GetCharacterStats() const {
    return characterStats.get();
}

engine::SpriteRenderer* Player::EquippedItemSpriteRenderer() const {
    return equippedItemSpriteRenderer.get();
}

engine::SpriteRenderer* Player::HarvestSprite() const {
    return harvestSprite.get();
}

engine::InvCurrencyOwner* Player::CurrencyOwner() const {
    return currencyOwner.get();
}

engine::InvItemSlotCollectionView* Player::ItemSlotCollectionView() const {
    return playerItemSlotCollectionView.get();
}

IPlayerCursor* Player::Cursor() const {
    if (engine::GameObject* object = cursorObject.get()) return object->GetComponent<IPlayerCursor>();
    return GetComponent<IPlayerCursor>();
}

std::shared_ptr<Tool> Player::HarvestAutoTool() const {
    return harvestAutoToolName.empty() ? std::shared_ptr<Tool>() : ToolLibrary::Find(harvestAutoToolName);
}

// ---- The item in hand ----

void Player::SetSelectedInInventoryItem(const engine::InvItemInfo& itemInfo) {
    if (itemInfo.IsNone() || !CheckCanEquipWearableToRightHandSlot(*itemInfo.Item())) return;
    ClearItemInfo();
    const engine::InvItem& item = *itemInfo.Item();
    bool canBeCarried = false;
    const bool hasCarryAttribute = item.TryGetAttributeValue(Attributes::CanBeCarriedInHand_Bool, canBeCarried);
    currentItemInfo = itemInfo;
    if (hasCarryAttribute && canBeCarried)
        ShowCarriedItem(itemInfo);
    else
        ClearCarriedItem();
    if (IPlayerCursor* cursor = Cursor()) cursor->SetCursorForItem(itemInfo);
    engine::InvAssetName toolName;
    currentTool =
        item.TryGetAttributeValue(Attributes::Tool_ToolData, toolName) ? ToolLibrary::Find(toolName.name) : nullptr;
    EventHandler::CallToolEquipped(currentTool.get(), &currentItemInfo);
    kickbackPower = item.GetAttributeValue<float>(Attributes::KickbackPower_Float, 0.0f);
}

void Player::SetDeselectedInInventoryItem(const engine::InvItemInfo& itemInfo) {
    RedrawEquipmentView();
    const engine::InvItemInfo rightHand = EquipmentSlot(Constants::ItemEquippedCollectionRightHandIndex);
    if (!itemInfo.IsNone() && !rightHand.IsNone() && rightHand.Item() == itemInfo.Item()) ClearItemInfo();
}

void Player::EquippedItemUpdate(engine::InvItemCollection& /*collection*/) {
    if (currentItemInfo.IsNone()) {
        RedrawEquipmentView();
        return;
    }
    engine::InvItemInfo found;
    if (engine::InvInventory* inventory = playerInventory.get()) {
        for (const auto& collection : inventory->ItemCollections()) {
            for (const auto& stack : collection->Stacks()) {
                if (stack->Item() != currentItemInfo.Item()) continue;
                found = engine::InvItemInfo::FromStack(stack);
                break;
            }
            if (!found.IsNone()) break;
        }
    }
    const engine::InvItemCollection* foundIn = found.ItemCollection();
    if (!foundIn || foundIn->Purpose() != engine::InvItemCollectionPurpose::Equipped) {
        const engine::InvItemCollection* remembered = currentItemInfo.ItemCollection();
        if (remembered && remembered->Purpose() == engine::InvItemCollectionPurpose::Main) return;
        ClearItemInfo();
        return;
    }
    SetSelectedInInventoryItem(found);
    RedrawEquipmentView();
}

void Player::HeldStackUpdate() {
    // A tool still working with the held item looks again when it has finished.
    if (currentItemInfo.IsNone() || playerToolUseDisabled) return;
    const engine::InvInventory* inventory = playerInventory.get();
    const engine::InvItemCollection* from = currentItemInfo.ItemCollection();
    if (!inventory || !from) return;
    bool fromTheBag = false;
    for (const auto& collection : inventory->ItemCollections()) {
        if (collection.get() == from) fromTheBag = true;
        for (const auto& stack : collection->Stacks())
            if (stack && stack->Item() == currentItemInfo.Item() && stack->Amount() > 0) return;
    }
    // The hand showed an item of the bag that is gone: its last unit was used or moved away.
    if (fromTheBag) ClearItemInfo();
}

engine::InvItemInfo Player::ClearItemInfo() {
    if (currentTool && currentTool->HasLongPressAction())
        currentTool->DoToCancelUseToolLongPressAnimation(movementInfo);
    currentTool = nullptr;
    engine::InvItemInfo previous = currentItemInfo;
    currentItemInfo = engine::InvItemInfo::None();
    kickbackPower = 0;
    if (IPlayerCursor* cursor = Cursor()) cursor->ClearItemInfo();
    ClearCarriedItem();
    RedrawEquipmentView();
    return previous;
}

void Player::ShowCarriedItem(const engine::InvItemInfo& itemInfo) {
    if (itemInfo.IsNone()) return;
    const engine::InvItem& item = *itemInfo.Item();
    engine::SpriteRef icon;
    if (!item.TryGetAttributeValue(Attributes::Icon_Sprite, icon) || !icon) return;
    engine::SpriteRenderer* hand = equippedItemSpriteRenderer.get();
    if (hand) hand->SetSprite(icon);
    baseCharacterAttribute.partVariantType = PartVariantType::Carry;
    ApplyCharacterAttribute(baseCharacterAttribute);
    movementInfo.isCarrying = true;
    engine::InvTemplateName carryTemplate;
    if (item.TryGetAttributeValue(Attributes::ItemPrefabCarry_Template, carryTemplate) && !carryTemplate.empty()) {
        if (carryItemInstance) engine::Destroy(carryItemInstance.get());
        if (hand) hand->SetSprite(nullptr);
        engine::GameObject* parent = hand ? &hand->gameObject() : &gameObject();
        carryItemInstance = engine::Instantiate(carryTemplate.name, parent->transform().position(), parent);
        if (engine::GameObject* instance = carryItemInstance.get()) {
            auto* group = instance->GetComponent<engine::SortingGroup>();
            if (group && group->sortingLayerName() == Constants::SortingLayer_Instances)
                group->SetSortingOrder(group->sortingOrder() + kCarrySortingOrderRaise);
        }
    }
    engine::InvItemInfo shown = itemInfo;
    EventHandler::CallPlayerNewItemInHand(&shown);
}

void Player::ClearCarriedItem() {
    if (engine::SpriteRenderer* hand = equippedItemSpriteRenderer.get()) hand->SetSprite(nullptr);
    baseCharacterAttribute.partVariantType = PartVariantType::None;
    ApplyCharacterAttribute(baseCharacterAttribute);
    movementInfo.isCarrying = false;
    if (carryItemInstance) engine::Destroy(carryItemInstance.get());
    carryItemInstance = nullptr;
    EventHandler::CallPlayerNoItemInHand();
}

bool Player::CheckCanEquipWearableToRightHandSlot(const engine::InvItem& item) const {
    if (!wearableCategory || !wearableCategory->InherentlyContains(item)) return true;
    const std::pair<const engine::InvItemCategory*, int> slots[] = {
        {headWearCategory, Constants::ItemEquippedCollectionHeadIndex},
        {shieldCategory, Constants::ItemEquippedCollectionLeftHandIndex},
        {chestWearCategory, Constants::ItemEquippedCollectionChestIndex},
        {bottomsCategory, Constants::ItemEquippedCollectionBottomsIndex},
        {footWearCategory, Constants::ItemEquippedCollectionFeetIndex},
    };
    for (const auto& [category, slot] : slots) {
        if (!category || !category->InherentlyContains(item)) continue;
        const engine::InvItemInfo worn = EquipmentSlot(slot);
        if (worn.IsNone()) return false;
        return worn.Item().get() != &item;
    }
    return true;
}

bool Player::CheckItemIsInRightHand(const engine::InvItemInfo& itemInfo) const {
    const engine::InvItemSlotCollectionView* view = playerItemSlotCollectionView.get();
    return view && itemInfo == view->GetItemInfoAt(Constants::ItemEquippedCollectionRightHandIndex);
}

engine::InvItemInfo Player::EquipmentSlot(int slot) const {
    const engine::InvInventory* inventory = playerInventory.get();
    const auto* equipped = inventory ? dynamic_cast<const engine::InvItemSlotCollection*>(
                                           inventory->GetItemCollection(engine::InvItemCollectionPurpose::Equipped))
                                     : nullptr;
    return equipped ? equipped->ItemInfoAtSlot(slot) : engine::InvItemInfo::None();
}

void Player::RedrawEquipmentView() {
    if (engine::InvItemSlotCollectionView* view = playerItemSlotCollectionView.get()) view->Draw();
}

// ---- Tool use ----

bool Player::CannotUseTool() const {
    return playerToolUseDisabled || movementInfo.dash;
}

void Player::PlayerButtonUpClickInteractUseTool() {
    if (CannotUseTool() || (currentTool && currentTool->UsesButtonDownClick())) return;
    IPlayerCursor* cursor = Cursor();
    const std::shared_ptr<Tool> harvest = HarvestAutoTool();
    const engine::Vector3 cursorPosition = cursor ? cursor->GetInputCursorPosition() : engine::Vector3{};
    const bool h = harvest && harvest->Validate(cursorPosition, nullptr, engine::InvItemInfo::None()).first;
    const bool cursorEnabled = cursor && cursor->IsEnabled();
    if (!h && !cursorEnabled) return;
    if (PlayerInput* input = playerInput.get()) input->ResetMovement();
    if (!h && !currentTool) return;
    engine::Vector3Int direction{};
    Cell cell;
    bool v = false, w = false;
    if (cursor) {
        v = cursor->IsValid(currentTool.get(), direction, cell);
        if (!v) w = cursor->CanWeUseInstrumentWithInvalidCursor(currentTool.get(), direction, cell);
    }
    const std::shared_ptr<Tool> tool = h ? harvest : (v || w) ? currentTool : nullptr;
    if (!tool) return;
    StartRoutine(UsingTool(tool, cell, direction));
}

void Player::PlayerButtonDownClickInteractUseTool() {
    IPlayerCursor* cursor = Cursor();
    if (!currentTool || !currentTool->UsesButtonDownClick() || CannotUseTool() || !cursor || !cursor->IsEnabled())
        return;
    if (PlayerInput* input = playerInput.get()) input->ResetMovement();
    engine::Vector3Int direction{};
    Cell cell;
    const bool v = cursor->IsValid(currentTool.get(), direction, cell);
    const bool w = !v && cursor->CanWeUseInstrumentWithInvalidCursor(currentTool.get(), direction, cell);
    if (v || w) StartRoutine(UsingTool(currentTool, cell, direction));
}

bool Player::LongPressOffsets(std::vector<engine::Vector2Int>& offsets) {
    offsets.clear();
    const engine::InvItem* item = currentItemInfo.Item().get();
    if (item) item->TryGetAttributeValue(Attributes::ListOfGridPropertyDetailOffsets_Vector2IntList, offsets);
    if (!offsets.empty()) return true;
    const std::string name = item ? item->name() : std::string("(nothing)");
    if (itemsWithoutOffsetsLogged_.insert(name).second)
        engine::Log::Error("Item " + name + " has a long-press tool but no \"" +
                           std::string(Attributes::ListOfGridPropertyDetailOffsets_Vector2IntList) +
                           "\"; its long press does nothing");
    return false;
}

void Player::PlayerInteractUseToolGoingToDoLongPress() {
    if (CannotUseTool() || !currentTool || !currentTool->HasLongPressAction()) return;
    IPlayerCursor* cursor = Cursor();
    if (cursor && cursor->IsEnabled()) {
        if (PlayerInput* input = playerInput.get()) input->ResetMovement();
        std::vector<engine::Vector2Int> offsets;
        if (!LongPressOffsets(offsets)) return;
        engine::Vector3Int direction{};
        Cells cells;
        if (cursor->IsValidGroup(currentTool.get(), offsets, direction, cells)) {
            SetupToolBeforeAnimation(*currentTool);
            currentTool->DoBeforeUseToolLongPressHoldingAnimation(cells, currentItemInfo, direction, movementInfo);
            SetupToolAfterUsing();
            return;
        }
    }
    currentTool->DoToCancelUseToolLongPressAnimation(movementInfo);
}

void Player::PlayerInteractUseToolLongPress() {
    if (CannotUseTool() || !currentTool) return;
    if (!currentTool->HasLongPressAction()) {
        PlayerButtonUpClickInteractUseTool();
        return;
    }
    IPlayerCursor* cursor = Cursor();
    if (!cursor || !cursor->IsEnabled()) return;
    if (PlayerInput* input = playerInput.get()) input->ResetMovement();
    std::vector<engine::Vector2Int> offsets;
    if (!LongPressOffsets(offsets)) return;
    engine::Vector3Int direction{};
    Cells cells;
    if (cursor->IsValidGroup(currentTool.get(), offsets, direction, cells))
        StartRoutine(UsingToolLongPress(currentTool, direction, cells));
}

engine::Routine Player::UsingTool(std::shared_ptr<Tool> tool, Cell cell, engine::Vector3Int direction) {
    SetupToolBeforeAnimation(*tool);
    tool->DoBeforeUseToolAnimation(cell, currentItemInfo, direction, movementInfo);
    SetupToolEffect(*tool);
    co_await engine::WaitForSeconds(tool->useToolAnimationPause);
    tool->DoAfterUseToolAnimation(cell, currentItemInfo, direction);
    co_await engine::WaitForSeconds(tool->afterUseToolAnimationPause);
    SetupToolAfterUsing();
}

engine::Routine Player::UsingToolLongPress(std::shared_ptr<Tool> tool, engine::Vector3Int direction, Cells cells) {
    SetupToolBeforeAnimation(*tool);
    tool->DoBeforeUseToolLongPressAnimation(cells, currentItemInfo, direction, movementInfo);
    SetupToolEffect(*tool);
    co_await engine::WaitForSeconds(tool->GetLongPressUseToolAnimationPause());
    tool->DoAfterUseToolLongPressAnimation(cells, currentItemInfo, direction);
    co_await engine::WaitForSeconds(tool->afterUseToolAnimationPause);
    SetupToolAfterUsing();
}

void Player::SetupToolBeforeAnimation(Tool& tool) {
    if (PlayerInput* input = playerInput.get()) input->DisablePlayerInput();
    playerToolUseDisabled = true;
    if (engine::SpriteRenderer* hand = equippedItemSpriteRenderer.get()) hand->SetEnabled(false);
    toolCharacterAttribute.partVariantType = tool.GetAnimationType();
    ApplyCharacterAttribute(toolCharacterAttribute);
}

void Player::ApplyCharacterAttribute(const CharacterAttribute& attribute) {
    if (AnimationOverrides* overrides = animationOverrides.get())
        overrides->ApplyCharacterCustomisationParameters({attribute});
}

void Player::SetupToolEffect(Tool& tool) {
    const ToolEffectInfo& effect = tool.GetToolEffectInfo();
    if (effect.effect.empty()) return;
    if (effect.timeDelay > 0)
        StartRoutine(DelayedToolEffect(effect.timeDelay, effect));
    else
        ApplyToolEffect(effect);
}

engine::Routine Player::DelayedToolEffect(float delay, ToolEffectInfo effect) {
    co_await engine::WaitForSeconds(delay);
    ApplyToolEffect(effect);
}

void Player::ApplyToolEffect(const ToolEffectInfo& effect) {
    try {
        ObjectPoolManager& pools = ObjectPoolManager::Instance();
        engine::GameObject* object =
            pools.Acquire(effect.effect, GetCharacterPivotPosition() + effect.offsetFromCharacterPivot, {});
        if (object) pools.Release(engine::Ref<engine::GameObject>(object), effect.ttl);
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error("Tool effect " + effect.effect + " could not be shown: " + error.what());
    }
}

void Player::SetupToolAfterUsing() {
    if (PlayerInput* input = playerInput.get()) input->EnablePlayerInput();
    playerToolUseDisabled = false;
    if (engine::SpriteRenderer* hand = equippedItemSpriteRenderer.get()) hand->SetEnabled(true);
    HeldStackUpdate();
}

void Player::PlayerClickInteractWithItem() {
    IPlayerCursor* cursor = Cursor();
    if (IItemInteractable* interactable = cursor ? cursor->GetInteractibleAtCursorPosition() : nullptr)
        interactable->Interact();
}

void Player::PlayerClickInteractWithItemUsingJoystick() {
    if (!playerInteractablesRegister) return;
    if (ItemInteractable* interactable = playerInteractablesRegister->Get()) interactable->Interact();
}

// ---- Gates ----

void Player::DisablePlayerInputAndResetMovement() {
    if (PlayerInput* input = playerInput.get()) {
        input->DisablePlayerInput();
        input->ResetMovement();
    }
    EventHandler::CallMovementEvent(movementInfo);
}

void Player::EnablePlayerInput() {
    if (PlayerInput* input = playerInput.get()) input->EnablePlayerInput();
}

void Player::EndFishing(bool success) {
    movementInfo.fishingStop = success;
    movementInfo.fishingFail = !success;
    movementInfo.fishingRod = false;
    EventHandler::CallMovementEvent(movementInfo);
}

// ---- Inventory and money ----

void Player::AddToInventoryOneByOne(const engine::InvItemDefinition& definition, int amount) {
    if (amount <= 0) {
        if (amount < 0) engine::Log::Error("Cannot add " + std::to_string(amount) + " " + definition.name());
        return;
    }
    engine::InvInventory* inventory = playerInventory.get();
    if (inventory && CanAddToInventory(definition, amount)) {
        inventory->AddItem(definition, amount);
        return;
    }
    SceneItemsManager* scene = SceneItemsManager::Instance();
    if (!scene) {
        engine::Log::Error("No room for " + std::to_string(amount) + " " + definition.name() +
                           " and no scene to drop them in");
        return;
    }
    const engine::Vector3 pivot = GetCharacterPivotPosition();
    for (int i = 0; i < amount; ++i) scene->InstantiateSceneItem(definition, 1, pivot, kDropForceMultiplier);
    if (BrindleMark::MessagesQueue* log = messageQueue.get())
        log->Write(BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::ErrorFullInventory));
}

bool Player::CanAddToInventory(const engine::InvItemInfo& itemInfo) const {
    const engine::InvInventory* inventory = playerInventory.get();
    if (!inventory || itemInfo.IsNone()) return false;
    const engine::InvItemInfo fits = inventory->AddCondition(itemInfo);
    return !fits.IsNone() && fits.Item() == itemInfo.Item() && fits.Amount() == itemInfo.Amount();
}

bool Player::CanAddToInventory(const engine::InvItemDefinition& definition, int amount) const {
    return CanAddToInventory(engine::InvItemInfo(engine::InvRegistry::CreateItem(definition), amount));
}

void Player::GiveMoney(int gold, int silver, int bronze, const std::string& rewardName) {
    engine::InvCurrencyOwner* owner = currencyOwner.get();
    if (!owner) {
        engine::Log::Error("The player has no currency owner; " + rewardName + " is not paid");
        return;
    }
    engine::InvCurrencyAmounts amounts;
    const std::pair<std::string_view, int> coins[] = {
        {Constants::Currency_Gold, gold}, {Constants::Currency_Silver, silver}, {Constants::Currency_Bronze, bronze}};
    for (const auto& [name, amount] : coins)
        if (const engine::InvCurrency* currency = Currency(name)) amounts.amounts.push_back({currency, amount});
    if (!owner->AddCurrency(amounts)) {
        engine::Log::Error("The reward " + rewardName + " could not be paid");
        return;
    }
    if (BrindleMark::MessagesQueue* log = messageQueue.get())
        log->Write(rewardName + " " + std::to_string(gold) + std::string(Constants::goldCoinEmoji) + " " +
                   std::to_string(silver) + std::string(Constants::silverCoinEmoji) + " " + std::to_string(bronze) +
                   std::string(Constants::bronzeCoinEmoji));
}

void Player::GetMoney(int bronze) {
    engine::InvCurrencyOwner* owner = currencyOwner.get();
    const engine::InvCurrency* root = Currency(Constants::Currency_Bronze);
    if (!owner || !root) return;
    if (bronze < 0) {
        engine::Log::Error("Cannot take " + std::to_string(bronze) + " Bronze");
        return;
    }
    if (!owner->RemoveCurrency(engine::InvCurrencyAmounts{{{root, bronze}}}))
        engine::Log::Warning("The player cannot pay " + std::to_string(bronze) + " Bronze");
}

bool Player::HasMoney(int bronze) const {
    const engine::InvCurrencyOwner* owner = currencyOwner.get();
    return owner && owner->TotalInRoot() >= static_cast<uint64_t>(bronze);
}

HOLLOWMERE_REGISTER_COMPONENT(Player)
