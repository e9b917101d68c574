/*
 * Runs one input handler per frame, chosen by the game mode, and turns buttons and axes into
 * movement data, player actions and menu commands. The hub's mode event sets InputAction; Update
 * resets the shared MovementInfo, lets that handler fill it, and sends it out as the movement
 * event. No handler runs while input is switched off or an ad holds it. Init must come first,
 * since it supplies the pointers and the subscriptions; OnDisable and OnEnable then drop and renew
 * those subscriptions. Menu handlers tolerate a menu that cannot be found.
 */
#include "player/input/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "items/cooking/CookingManager.h"
#include "menus/services/AdController.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/PianoMenuState.h"
#include "menus/states/PlayerCustomisationMenuState.h"
#include "menus/states/TutorialMenuState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvCraftingMenu.h"
#include "platform/inventory/InvInteractor.h"
#include "platform/inventory/InvLockedChest.h"
#include "platform/inventory/InvShopMenu.h"
#include "platform/inventory/StorageMenu.h"
#include "platform/inventory/UpgradeMenu.h"
#include "platform/ui/Button.h"
#include "player/IPlayerCursor.h"
#include "player/Player.h"
#include "player/dying/DyingBehaviour.h"
#include "player/input/PlayerInventoryInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "player/movement/MovementInfo.h"
#include "player/movement/PlayerMovement.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "story/dialogue/DialogueUI.h"
#include "story/dialogue/PlayerConversant.h"
#include "world/interactables/ItemInteractable.h"

namespace {

using BrindleMark::Constants;
using engine::ControllerType;

// Both axes must move by more than this for the diagonal adjustment.
constexpr float kDiagonalDeadZone = 0.01f;

}  // namespace

// These references may stay unset. The shop, storage, crafting and chest handlers then ask
// MenuLocator each frame, while the upgrade and dialogue handlers search the scene and keep what
// they find.
void PlayerInput::Configure(const engine::ConfigNode& fields) {
    fields.Reference("shopMenu", shopMenu);
    fields.Reference("upgradeMenu", upgradeMenu);
    fields.Reference("storageMenu", storageMenu);
    fields.Reference("craftingMenu", craftingMenu);
    fields.Reference("chestMenu", chestMenu);
    fields.Reference("dialogueUIMenu", dialogueUIMenu);
}

BrindleMark::Menu::MenuStateMachine* PlayerInput::MenuMachine() {
    // The menus may wake after the player, so the machine is found on first use.
    if (!m_menuStateMachine.get())
        if (auto* locator = BrindleMark::Menu::MenuLocator::Instance())
            m_menuStateMachine = locator->MenuStateMachine();
    // Null until MenuLocator exists and has a machine to give, so callers check the result.
    return m_menuStateMachine.get();
}

void PlayerInput::Init(Player* player, PlayerMovement* playerMovement, MovementInfo* movementInfo,
                       PlayerInventoryInput* playerInventoryInput,
                       BrindleMark::Menu::MenuStateMachine* menuStateMachine) {
    m_player = player;
    m_playerMovement = playerMovement;
    m_movementInfo = movementInfo;
    m_playerInputInventory = playerInventoryInput;
    m_menuStateMachine = menuStateMachine;
    inventoryInteractor = GetComponent<engine::InvInteractor>();
    // OnEnable subscribes only once this is set, so a component enabled before Init hears no
    // events until the pointers above are in place.
    initialised_ = true;
    Subscribe();
    m_listOfGameobjectsWhichSlowsCharacter.clear();
    m_slowedDownByObject = false;
    // Read by PianoMenuInput; starting from Keyboard means no joystick release is sent before a
    // joystick has been used.
    previousFrameActiveControllerType_ = static_cast<int>(ControllerType::Keyboard);
}

// subscribed_ keeps the three hub subscriptions single when Init and OnEnable both come through
// here. ListenToAds sits outside that check, so each call gives an ad controller that was missing
// before another chance.
void PlayerInput::Subscribe() {
    if (!subscribed_) {
        subscribed_ = true;
        EventHandler::OnGameModeChanged.Subscribe(this, &PlayerInput::OnGameModeChanged);
        EventHandler::AfterSceneLoadEvent.Subscribe(this, &PlayerInput::OnAfterSceneLoad);
        EventHandler::BeforeSceneUnloadEvent.Subscribe(this, &PlayerInput::OnBeforeSceneUnload);
    }
    ListenToAds();
}

void PlayerInput::OnEnable() {
    // Re-enabled after Init: the subscriptions that disabling removed come back.
    if (initialised_) Subscribe();
}

// Both OnDisable and OnDestroy end here, and the flag makes the second call return at once. The ad
// events are dropped from the controller stored in adsListened_, the one subscribed to, and not
// from whatever Instance() would return now.
void PlayerInput::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventHandler::OnGameModeChanged.Unsubscribe(this, &PlayerInput::OnGameModeChanged);
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &PlayerInput::OnAfterSceneLoad);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(this, &PlayerInput::OnBeforeSceneUnload);
    if (BrindleMark::Ad::AdController* ads = adsListened_.get()) {
        ads->AdBreakStarted.Unsubscribe(this, &PlayerInput::DisablePlayerInputDueToAd);
        ads->AdBreakFinished.Unsubscribe(this, &PlayerInput::EnablePlayerInputDueToAd);
    }
    adsListened_.reset();
}

void PlayerInput::ListenToAds() {
    // The reference stops a second subscription when Init and Start both find the controller. The
    // flag matters because Unsubscribe returns early while subscribed_ is false: ad events added
    // in that state would not be taken off again.
    if (adsListened_ || !subscribed_) return;
    BrindleMark::Ad::AdController* ads = BrindleMark::Ad::AdController::Instance();
    if (!engine::IsAlive(ads)) return;
    ads->AdBreakStarted.Subscribe(this, &PlayerInput::DisablePlayerInputDueToAd);
    ads->AdBreakFinished.Subscribe(this, &PlayerInput::EnablePlayerInputDueToAd);
    adsListened_ = ads;
}

void PlayerInput::Start() {
    // The ad front may wake after the player.
    ListenToAds();
}

void PlayerInput::OnDisable() {
    Unsubscribe();
}

void PlayerInput::OnDestroy() {
    Unsubscribe();
}

engine::InputMapper& PlayerInput::MapperPlayer() {
    if (!m_mapperPlayer) m_mapperPlayer = &engine::InputMapper::Get();
    return *m_mapperPlayer;
}

int PlayerInput::LastActiveControllerType() {
    return static_cast<int>(engine::InputMapper::Get().GetLastActiveControllerType());
}

Direction PlayerInput::PlayerDirection() const {
    return m_movementInfo ? m_movementInfo->direction : Direction::None;
}

bool PlayerInput::IsReeling() const {
    return m_movementInfo && m_movementInfo->reel;
}

// ---- The frame ----

void PlayerInput::Update() {
    // Read before the handler runs but stored only after it, so during the handler
    // previousFrameActiveControllerType_ still holds the last frame's type. PianoMenuInput relies
    // on this to notice that the player has left the joystick.
    const int controller = LastActiveControllerType();
    // A press counts for the frame it was seen in; a frame without a handler sees none, so a
    // press from before the input went off is not handed to the physics steps for ever.
    dashUpdateCached = false;
    // The handlers for movement, sitting, fishing and scripted walking use m_movementInfo without
    // a check of their own, so this test is their guard. Both gates must be open; while either is
    // closed, Update sends no movement event.
    if (m_movementInfo && !m_playerInputIsDisabled && !playerInputDiabledDueToAd) {
        // PlayerFishingInput sets reel but does not clear it, so the flag has to be cleared here
        // for reeling to stop on release. The facing must survive, because SetMovementInfo writes
        // it only on a frame with movement.
        m_movementInfo->ResetKeepingDirection();
        if (InputAction) (this->*InputAction)();
        EventHandler::CallMovementEvent(*m_movementInfo);
    }
    previousFrameActiveControllerType_ = controller;
}

// A mode without a case keeps the previous mode's handler running, so a new GameMode value needs a
// case of its own. The pointer is swapped at once, but a handler that caused the switch still runs
// to its end, and the new one starts with the next Update.
void PlayerInput::OnGameModeChanged(GameMode mode) {
    currentGameMode = mode;
    switch (mode) {
        case GameMode::Default:
            InputAction = &PlayerInput::PlayerDefaultInput;
            break;
        case GameMode::Fishing:
            InputAction = &PlayerInput::PlayerFishingInput;
            break;
        case GameMode::MainMenu:
            InputAction = &PlayerInput::InventoryPlayerInputInMainMenu;
            break;
        case GameMode::MenuCustomisation:
            InputAction = &PlayerInput::CustomisationMenuInput;
            break;
        case GameMode::MenuShop:
            InputAction = &PlayerInput::ShopInput;
            break;
        case GameMode::MenuAnimalData:
            InputAction = &PlayerInput::MenuAnimalDataInput;
            break;
        case GameMode::MenuStorage:
            InputAction = &PlayerInput::MenuStorageInput;
            break;
        case GameMode::MenuUpgrade:
            InputAction = &PlayerInput::UpgradeMenuInput;
            break;
        case GameMode::MenuCrafting:
            InputAction = &PlayerInput::CraftingMenuInput;
            break;
        case GameMode::MenuChest:
            InputAction = &PlayerInput::ChestMenuInput;
            break;
        case GameMode::MenuDialogue:
            InputAction = &PlayerInput::DialogueMenuInput;
            break;
        case GameMode::MenuPiano:
            InputAction = &PlayerInput::PianoMenuInput;
            break;
        case GameMode::PlayerSitOnChair:
            InputAction = &PlayerInput::PlayerSitOnChairInput;
            break;
        case GameMode::MenuCooking:
            InputAction = &PlayerInput::CookingInput;
            break;
        case GameMode::MenuTutorial:
            InputAction = &PlayerInput::MenuTutorialInput;
            break;
        case GameMode::PlayerControlledByAI:
            InputAction = &PlayerInput::PlayerContorlledByAI;
            break;
        case GameMode::RewardAdMenu:
            InputAction = &PlayerInput::RewardAdMenuInput;
            break;
    }
}

void PlayerInput::OnAfterSceneLoad(const std::string& /*sceneName*/) {
    // Slow zones of the scene just left are gone without telling anyone.
    m_listOfGameobjectsWhichSlowsCharacter.clear();
    m_slowedDownByObject = false;
}

void PlayerInput::OnBeforeSceneUnload() {
    if (engine::InvInteractor* interactor = inventoryInteractor.get()) interactor->Clear();
}

// ---- Gates and services ----

void PlayerInput::ResetMovement() {
    // Clears the axes and the gait but leaves direction, dash and the fishing flags as they are.
    // Sending the result is up to the caller.
    if (!m_movementInfo) return;
    m_movementInfo->xInput = 0;
    m_movementInfo->yInput = 0;
    m_movementInfo->isWalking = false;
    m_movementInfo->isRunning = false;
    m_movementInfo->isIdle = true;
    m_movementInfo->holding = false;
}

void PlayerInput::DisablePlayerInputAndResetMovement() {
    DisablePlayerInput();
    ResetMovement();
    // Update sends nothing once input is off, so the standing-still state has to go out here;
    // without it, listeners would go on with the last running state.
    if (m_movementInfo) EventHandler::CallMovementEvent(*m_movementInfo);
}

void PlayerInput::EndFishing(bool success) {
    if (m_player) {
        m_player->EndFishing(success);
        return;
    }
    if (!m_movementInfo) return;
    // Without a player the outcome goes straight to the movement listeners: exactly one of these
    // two flags ends up true, and fishingRod goes off in both cases.
    m_movementInfo->fishingStop = success;
    m_movementInfo->fishingFail = !success;
    m_movementInfo->fishingRod = false;
    EventHandler::CallMovementEvent(*m_movementInfo);
}

// The list gets one entry per call with makeSlow, so overlapping zones add up. With zones A and B
// both entered, leaving A removes one entry and the character stays slow until B is left too.
// Adding the same object twice takes two removals, and removing an object that is not listed
// changes nothing.
void PlayerInput::SlowedDownByObject(engine::GameObject* object, bool makeSlow) {
    if (makeSlow) {
        m_listOfGameobjectsWhichSlowsCharacter.emplace_back(object);
    } else {
        const auto it =
            std::find_if(m_listOfGameobjectsWhichSlowsCharacter.begin(), m_listOfGameobjectsWhichSlowsCharacter.end(),
                         [object](const engine::Ref<engine::GameObject>& e) { return e.get() == object; });
        if (it != m_listOfGameobjectsWhichSlowsCharacter.end()) m_listOfGameobjectsWhichSlowsCharacter.erase(it);
    }
    m_slowedDownByObject = !m_listOfGameobjectsWhichSlowsCharacter.empty();
}

void PlayerInput::SetVibration(float motorLevel, float duration) {
    auto& mapper = engine::InputMapper::Get();
    if (mapper.GetLastActiveControllerType() != ControllerType::Joystick) return;
    // Reached only when the joystick was the last active controller; both motors get the same
    // level and duration.
    mapper.SetVibration(0, motorLevel, duration);
    mapper.SetVibration(1, motorLevel, duration);
}

void PlayerInput::SetDirecton(Direction direction) {
    if (!m_movementInfo) return;
    // The reset makes the character idle first, then one idle flag is raised for the facing. Down
    // and None both take the default branch, so None is stored as the direction while idleDown is
    // set.
    ResetMovement();
    MovementInfo& m = *m_movementInfo;
    switch (direction) {
        case Direction::Right:
            m.idleRight = true;
            break;
        case Direction::Up:
            m.idleUp = true;
            break;
        case Direction::Left:
            m.idleLeft = true;
            break;
        default:
            m.idleDown = true;
            break;
    }
    m.direction = direction;
    EventHandler::CallMovementEvent(m);
}

void PlayerInput::CloseMenu() {
    // Closing goes through the state machine as a request for Menu::None, and without a machine
    // the call does nothing.
    if (auto* machine = MenuMachine()) machine->HandleInput(BrindleMark::Menu::Menu::None);
}

// ---- Default ----

void PlayerInput::PlayerDefaultInput() {
    // The order matters: PlayerMovementInput fills the axes and assumes running, and
    // PlayerWalkInput then reads those axes and may turn the run into a walk. Swapped, the walk
    // would be judged before the axes were read and then overwritten.
    PlayerMovementInput();
    PlayerWalkInput();
    PlayerClickInput();
    InventoryPlayerInput();
    PlayerRotatableBuildable();
}

void PlayerInput::PlayerMovementInput() {
    engine::InputMapper& mapper = MapperPlayer();
    m_movementInfo->xInput = mapper.GetAxis(Constants::Input_MoveHorizontal);
    m_movementInfo->yInput = mapper.GetAxis(Constants::Input_MoveVertical);
    SetMovementInfo();
}

void PlayerInput::SetMovementInfo() {
    MovementInfo& m = *m_movementInfo;
    float x = m.xInput;
    float y = m.yInput;
    // Shortens a diagonal by scaling each axis with its share of the length; fabs keeps the sign.
    // Full keys (1, 1) have length 1.414 and shares of 0.707, giving (0.707, 0.707) with length 1,
    // the same as a straight (1, 0). A stick at (0.6, 0.8) becomes (0.36, 0.64), length about
    // 0.73. With either axis inside the dead zone, both values pass unchanged.
    if (std::fabs(y) > kDiagonalDeadZone && std::fabs(x) > kDiagonalDeadZone) {
        const float length = std::sqrt(x * x + y * y);
        const float ux = length > 1e-5f ? x / length : 0.0f;
        const float uy = length > 1e-5f ? y / length : 0.0f;
        x = std::fabs(ux) * x;
        y = std::fabs(uy) * y;
    }
    m.xInput = x;
    m.yInput = y;
    if (x != 0 || y != 0) {
        m.isRunning = true;
        m.isWalking = false;
        m.isIdle = false;
        m_movementSpeed = RunSpeed();
        // The longer axis decides the facing and a tie goes to the horizontal, so (0.707, 0.707)
        // faces right and (-0.3, 0.5) faces up. With no input the direction is not touched, and
        // the character keeps looking where it last went.
        if (std::fabs(x) >= std::fabs(y))
            m.direction = x < 0 ? Direction::Left : Direction::Right;
        else
            m.direction = y < 0 ? Direction::Down : Direction::Up;
    } else {
        m.isRunning = false;
        m.isWalking = false;
        m.isIdle = true;
    }
    // dashUpdateCached keeps the raw press even when m.dash is refused below, which happens during
    // a running dash or while CanUseDash says no. Each new press also rearms
    // dashEnteredFromFixedUpdateAtLeastOnce.
    dashUpdateCached = MapperPlayer().GetButtonDown(Constants::Input_Dash);
    if (dashUpdateCached) dashEnteredFromFixedUpdateAtLeastOnce = false;
    m.dash = dashUpdateCached;
    if (m_playerMovement && m_playerMovement->InDash()) {
        m.dash = false;
        m.isWalking = false;
        m.isRunning = false;
    }
    if (m_playerMovement && !m_playerMovement->CanUseDash()) m.dash = false;
}

void PlayerInput::PlayerWalkInput() {
    MovementInfo& m = *m_movementInfo;
    const bool moving = m.xInput != 0 || m.yInput != 0;
    const int controller = LastActiveControllerType();
    bool walks = false;
    // On the keyboard the player walks while the deceleration button is held, on a joystick when
    // the tilt is short. The length is measured after SetMovementInfo has shortened diagonals, so
    // a stick at (0.6, 0.8) counts as about 0.73, not 1. Other controller types run.
    if (moving) {
        if (controller == static_cast<int>(ControllerType::Keyboard))
            walks = MapperPlayer().GetButton(Constants::Input_ButtonDeceleration);
        else if (controller == static_cast<int>(ControllerType::Joystick))
            walks = std::sqrt(m.xInput * m.xInput + m.yInput * m.yInput) < kJoystickWalkLength;
    }
    if (walks) {
        m.isRunning = false;
        m.isWalking = true;
        m.isIdle = false;
        m_movementSpeed = WalkSpeed();
    } else {
        // Also reached when standing still, so the speed is back at the run value before the next
        // step.
        m_movementSpeed = RunSpeed();
    }
}

void PlayerInput::PlayerClickInput() {
    if (!m_player) return;
    engine::InputMapper& mapper = MapperPlayer();
    const int controller = LastActiveControllerType();
    std::string_view pressAction = Constants::Input_InteractUseToolLongPress;
    bool interactUnderCursor = false;
    if (controller == static_cast<int>(ControllerType::Keyboard) ||
        controller == static_cast<int>(ControllerType::Mouse)) {
        // A click on the interface belongs to the interface, so nothing of it reaches the world
        // while the cursor is above UI.
        const IPlayerCursor* cursor = m_player->Cursor();
        if (cursor && cursor->AboveUI()) return;
        interactUnderCursor = true;
    } else if (controller == static_cast<int>(ControllerType::Custom)) {
        // A custom controller counts only on a mobile platform. There the long press is read from
        // the plain use action, so one button gives both the short and the long use.
        if (!engine::Application::isMobilePlatform()) return;
        pressAction = Constants::Input_InteractUseTool;
    }
    // Announces a press that may become long. It does not return, so the plain press below can
    // still act in the same frame.
    if (mapper.GetButtonShortPressDown(pressAction)) m_player->PlayerInteractUseToolGoingToDoLongPress();
    // Tested before the plain down and up, so that the release ending a long press is not handled
    // again as an ordinary button up. This matters when pressAction is the very action tested
    // below.
    if (mapper.GetButtonLongPressUp(pressAction)) {
        m_player->PlayerInteractUseToolLongPress();
        return;
    }
    if (mapper.GetButtonDown(Constants::Input_InteractUseTool)) {
        m_player->PlayerButtonDownClickInteractUseTool();
        return;
    }
    if (mapper.GetButtonUp(Constants::Input_InteractUseTool)) {
        m_player->PlayerButtonUpClickInteractUseTool();
        return;
    }
    // Keyboard and mouse act on the press, through the click variant that goes with the cursor;
    // the other controllers act on the release, through the joystick variant.
    if (interactUnderCursor) {
        if (mapper.GetButtonDown(Constants::Input_InteractWithItem)) m_player->PlayerClickInteractWithItem();
    } else if (mapper.GetButtonUp(Constants::Input_InteractWithItem)) {
        m_player->PlayerClickInteractWithItemUsingJoystick();
    }
}

void PlayerInput::InventoryPlayerInput() {
    engine::InputMapper& mapper = MapperPlayer();
    PlayerInventoryInput* hotbar = m_playerInputInventory;
    // At most one action of this chain acts per frame, in the order tested. In the default mode
    // the use button has already gone to the player in PlayerClickInput; here the same press goes
    // to the hotbar as well.
    if (mapper.GetButtonDown(Constants::Input_InteractUseTool)) {
        if (hotbar) hotbar->Interact();
    } else if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    } else if (mapper.GetButtonDown(Constants::Input_InventoryOpenToggle)) {
        if (auto* machine = MenuMachine()) machine->HandleInput(BrindleMark::Menu::Menu::Inventory);
    } else if (mapper.GetButtonDown(Constants::Input_Hotbar_InventoryNextItem)) {
        if (hotbar) hotbar->HotbarNextItem();
    } else if (mapper.GetButtonDown(Constants::Input_Hotbar_InventoryPreviousItem)) {
        if (hotbar) hotbar->HotbarPreviousItem();
    } else if (mapper.GetButtonDown(Constants::Input_Hotbar_EquipUnequip)) {
        if (hotbar) hotbar->EquipUnequip();
    }
    // Outside the chain, so a slot key works in the same frame as one of the buttons above.
    HotbarSlotInput();
}

void PlayerInput::HotbarSlotInput() {
    PlayerInventoryInput* hotbar = m_playerInputInventory;
    if (!hotbar) return;
    engine::InputMapper& mapper = MapperPlayer();
    // The lowest pressed slot wins and the others are ignored for the frame. Pressing the slot
    // that was selected last toggles its item: with LastSelected() at 2, index 2 calls
    // EquipUnequip, while index 4 asks for a change from the current slot to 4.
    for (size_t i = 0; i < Constants::Input_Hotbar_InventorySlots.size(); ++i) {
        if (!mapper.GetButtonDown(Constants::Input_Hotbar_InventorySlots[i])) continue;
        const int slot = static_cast<int>(i);
        if (slot == hotbar->LastSelected())
            hotbar->EquipUnequip();
        else
            hotbar->ChangeAndEquipIfPossible(hotbar->GetCurrentSlotIndex(), slot);
        return;
    }
}

void PlayerInput::PlayerRotatableBuildable() {
    if (!MapperPlayer().GetButtonDown(Constants::Input_RotateBuildable) || !m_player) return;
    if (IPlayerCursor* cursor = m_player->Cursor()) cursor->RotateGridDirection();
}

// ---- Fishing, sitting, scripted walking ----

void PlayerInput::PlayerFishingInput() {
    engine::InputMapper& mapper = MapperPlayer();
    if (mapper.GetButton(Constants::Input_ReelCast)) m_movementInfo->reel = true;
    // Read as held, not as pressed, so the inquiry is raised on each frame the button stays down;
    // a listener has to cope with repeats.
    if (mapper.GetButton(Constants::Input_InterruptFishing) && FishingInterruptionInquiry.SubscriberCount() > 0)
        FishingInterruptionInquiry.Raise();
}

void PlayerInput::PlayerSitOnChairInput() {
    MovementInfo& m = *m_movementInfo;
    m.sitOnChair = true;
    // Run for the facing: the axes decide where the seated player wants to look, and are then
    // zeroed so that they do not move the character. The seat's SetDirection turns the wished
    // facing into the one used.
    PlayerMovementInput();
    m.xInput = 0;
    m.yInput = 0;
    PlayerSittingBehaviour* seat = m_player ? m_player->sittingBehaviour.get() : nullptr;
    if (MapperPlayer().GetButtonDown(Constants::Input_Cancel)) {
        if (seat) seat->StopSitting();
        // Clears the flag set at the top of this same call, so the event sent after the handler
        // already says that the player is no longer seated.
        m.sitOnChair = false;
        return;
    }
    if (seat) m.direction = seat->SetDirection(m.direction);
    m.isRunning = false;
}

void PlayerInput::PlayerContorlledByAI() {
    // A scripted direction takes the same path as the stick: (1, 1) is shortened to (0.707, 0.707)
    // and the facing follows the longer axis. PlayerWalkInput is not called, so scripted movement
    // uses the run speed.
    m_movementInfo->xInput = directionForAIControlledMovement.x;
    m_movementInfo->yInput = directionForAIControlledMovement.y;
    SetMovementInfo();
}

// ---- Menus ----

void PlayerInput::InventoryPlayerInputInMainMenu() {
    engine::InputMapper& mapper = MapperPlayer();
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose))
        CloseMenu();
    else if (mapper.GetButtonDown(Constants::Input_InventoryPreviousTab))
        EventHandler::CallMenuPreviousTabRequested();
    else if (mapper.GetButtonDown(Constants::Input_InventoryNextTab))
        EventHandler::CallMenuNextTabRequested();
    // Slot keys stay live while the menu is open, as in the default mode.
    HotbarSlotInput();
}

void PlayerInput::ShopInput() {
    engine::InputMapper& mapper = MapperPlayer();
    // The configured menu comes first, and the locator's is a fallback looked up again each frame.
    // With neither, the close button still works, so the player can leave.
    engine::InvShopMenu* shop = shopMenu ? shopMenu.get() : nullptr;
    if (!shop)
        if (auto* locator = BrindleMark::Menu::MenuLocator::Instance()) shop = locator->ShopMenu();
    // Confirm and cancel are tested before close, so a press that triggers both cancel and close
    // only cancels the pick and leaves the shop open.
    if (mapper.GetButtonDown(Constants::Input_Confirm)) {
        if (shop) shop->ConfirmBuySellSelectedItem();
    } else if (mapper.GetButtonDown(Constants::Input_Cancel)) {
        if (shop) shop->CancelBuySellSelectedItem();
    } else if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    } else if (mapper.GetButtonDown(Constants::Input_InventoryNextTab)) {
        if (shop) shop->NextTab();
    } else if (mapper.GetButtonDown(Constants::Input_InventoryPreviousTab)) {
        if (shop) shop->PreviousTab();
    }
    // The axes are outside the chain, so scrolling and changing the quantity work in the same
    // frame as a button.
    if (const float scroll = mapper.GetAxis(Constants::Input_ScrollVertical); scroll != 0 && shop)
        shop->ScrollInventory(scroll);
    if (const float change = mapper.GetAxis(Constants::Input_QuantityPickerChange); change != 0 && shop)
        shop->QuantityPickerChange(change);
}

void PlayerInput::MenuStorageInput() {
    engine::InputMapper& mapper = MapperPlayer();
    engine::StorageMenu* storage = storageMenu ? storageMenu.get() : nullptr;
    if (!storage)
        if (auto* locator = BrindleMark::Menu::MenuLocator::Instance()) storage = locator->StorageMenu();
    // As in the shop, cancel outranks close. The crafting and chest handlers test close first, so
    // there a shared press closes the menu.
    if (mapper.GetButtonDown(Constants::Input_Confirm)) {
        if (storage) storage->ConfirmTransferSelectedItem();
    } else if (mapper.GetButtonDown(Constants::Input_Cancel)) {
        if (storage) storage->CancelTransferSelectedItem();
    } else if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    }
    if (const float change = mapper.GetAxis(Constants::Input_QuantityPickerChange); change != 0 && storage)
        storage->QuantityPickerChange(change);
}

void PlayerInput::CraftingMenuInput() {
    engine::InputMapper& mapper = MapperPlayer();
    engine::InvCraftingMenu* crafting = craftingMenu ? craftingMenu.get() : nullptr;
    if (!crafting)
        if (auto* locator = BrindleMark::Menu::MenuLocator::Instance()) crafting = locator->CraftingMenu();
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    } else if (mapper.GetButtonDown(Constants::Input_Confirm)) {
        if (crafting) crafting->ConfirmCraftItem();
    } else if (mapper.GetButtonDown(Constants::Input_Cancel)) {
        if (crafting) crafting->CancelCraftItem();
    }
    if (const float change = mapper.GetAxis(Constants::Input_QuantityPickerChange); change != 0 && crafting)
        crafting->QuantityPickerChange(change);
}

void PlayerInput::ChestMenuInput() {
    engine::InputMapper& mapper = MapperPlayer();
    engine::InvChestMenu* chest = chestMenu ? chestMenu.get() : nullptr;
    if (!chest)
        if (auto* locator = BrindleMark::Menu::MenuLocator::Instance()) chest = locator->ChestMenu();
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    } else if (mapper.GetButtonDown(Constants::Input_Confirm)) {
        if (chest) chest->ConfirmInputButton();
    } else if (mapper.GetButtonDown(Constants::Input_Cancel)) {
        if (chest) chest->CancelInputButton();
    }
    // A test of its own, so taking all does not depend on which of the buttons above was handled.
    if (mapper.GetButtonDown(Constants::Input_TakeAll) && chest) chest->ConfirmTakeAll();
    if (const float change = mapper.GetAxis(Constants::Input_QuantityPickerChange); change != 0 && chest)
        chest->QuantityPickerChange(change);
}

void PlayerInput::UpgradeMenuInput() {
    engine::InputMapper& mapper = MapperPlayer();
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) CloseMenu();
    // What is found is kept for later frames; until there is one, the search repeats every frame.
    // Close is handled before it, so leaving does not depend on the menu being found.
    if (!upgradeMenu) upgradeMenu = engine::FindObjectOfType<engine::UpgradeMenu>();
    if (const float scroll = mapper.GetAxis(Constants::Input_ScrollVertical); scroll != 0 && upgradeMenu)
        upgradeMenu->ScrollInventoryOrRunes(scroll);
}

void PlayerInput::MenuAnimalDataInput() {
    engine::InputMapper& mapper = MapperPlayer();
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose) || mapper.GetButtonDown(Constants::Input_Cancel))
        CloseMenu();
}

void PlayerInput::CookingInput() {
    engine::InputMapper& mapper = MapperPlayer();
    // Close wins over confirm in the same frame, so no cooking starts as the menu goes away.
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
        return;
    }
    if (!mapper.GetButtonDown(Constants::Input_Confirm)) return;
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    BrindleMark::Menu::CookingMenuState* cooking = locator ? locator->CookingMenuState() : nullptr;
    if (cooking && cooking->cookingManager) cooking->cookingManager->StartCooking();
}

void PlayerInput::DialogueMenuInput() {
    if (!MapperPlayer().GetButtonDown(Constants::Input_Menu_InventoryClose)) return;
    if (!dialogueUIMenu) dialogueUIMenu = engine::FindObjectOfType<BrindleMark::NPC::Dialogue::DialogueUI>();
    BrindleMark::NPC::Dialogue::DialogueUI* dialogue = dialogueUIMenu.get();
    // A node can forbid breaking off, and then the press has no effect.
    if (!dialogue || !dialogue->NodeAllowsToBreak()) return;
    // The conversation's end closes the menu.
    if (BrindleMark::NPC::Dialogue::PlayerConversant* conversant = dialogue->Conversant()) conversant->Quit();
}

void PlayerInput::MenuTutorialInput() {
    engine::InputMapper& mapper = MapperPlayer();
    auto* locator = BrindleMark::Menu::MenuLocator::Instance();
    BrindleMark::Menu::TutorialMenuState* tutorial = locator ? locator->TutorialMenuState() : nullptr;
    // Without the tutorial state there is nothing to confirm or cancel. Closing is left to that
    // state, as this handler does not call CloseMenu.
    if (!tutorial) return;
    if (mapper.GetButtonDown(Constants::Input_Confirm))
        tutorial->ConfirmInputButton();
    else if (mapper.GetButtonDown(Constants::Input_Cancel))
        tutorial->CancelInputButton();
}

void PlayerInput::CustomisationMenuInput() {
    BrindleMark::Menu::MenuStateMachine* machine = MenuMachine();
    // The cast checks that the machine's state really is the customisation one; a null or
    // different state ends the handler.
    auto* menu =
        machine ? dynamic_cast<BrindleMark::Menu::PlayerCustomisationMenuState*>(machine->playerCustomisationMenu())
                : nullptr;
    if (!menu) return;
    engine::InputMapper& mapper = MapperPlayer();
    // Close does not shut the menu directly: the menu first checks for changes the player has not
    // confirmed. Each D-pad press moves one step, with up as (0, 1).
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose))
        menu->CheckIfPlayerHasUnconfirmedChanges();
    else if (mapper.GetButtonDown(Constants::Input_UISubmit))
        menu->UISubmitPressed();
    else if (mapper.GetButtonDown(Constants::Input_DpadUp))
        menu->UImove({0, 1});
    else if (mapper.GetButtonDown(Constants::Input_DpadDown))
        menu->UImove({0, -1});
    else if (mapper.GetButtonDown(Constants::Input_DpadLeft))
        menu->UImove({-1, 0});
    else if (mapper.GetButtonDown(Constants::Input_DpadRight))
        menu->UImove({1, 0});
}

void PlayerInput::PianoMenuInput() {
    engine::InputMapper& mapper = MapperPlayer();
    BrindleMark::Menu::MenuStateMachine* machine = MenuMachine();
    BrindleMark::Menu::PianoMenuState* piano = machine ? machine->pianoMenu() : nullptr;
    if (mapper.GetButtonDown(Constants::Input_Menu_InventoryClose)) {
        CloseMenu();
    } else if (mapper.GetButtonDown(Constants::Input_Play)) {
        if (piano) piano->InputPlay();
    } else if (mapper.GetButtonDown(Constants::Input_Record)) {
        if (piano) piano->InputRecord();
    } else if (mapper.GetButtonDown(Constants::Input_Clear)) {
        if (piano) piano->InputClear();
    }
    if (!piano) return;
    const int joystick = static_cast<int>(ControllerType::Joystick);
    if (LastActiveControllerType() == joystick) {
        if (mapper.GetButtonDown(Constants::Input_UISubmit))
            piano->JoystickSubmitDown();
        else if (mapper.GetButtonUp(Constants::Input_UISubmit))
            piano->JoystickSubmitUp();
    } else if (previousFrameActiveControllerType_ == joystick) {
        // The player went from the joystick to another controller while submit may still be down,
        // so the release is sent in its place. If frame 10 used the joystick and frame 11 the
        // keyboard, frame 11 gets here; by frame 12 the previous type is the keyboard and nothing
        // is sent, so one switch gives one release.
        piano->JoystickSubmitUp();
    }
}

void PlayerInput::RewardAdMenuInput() {
    engine::InputMapper& mapper = MapperPlayer();
    const bool confirm = mapper.GetButtonDown(Constants::Input_Confirm);
    // If both are pressed in one frame, confirm wins, since the choices below look at confirm
    // alone.
    if (!confirm && !mapper.GetButtonDown(Constants::Input_Cancel)) return;
    DyingBehaviour* dying = m_player ? m_player->dyingBehaviour.get() : nullptr;
    BrindleMark::SleepingBehavior* sleeping = m_player ? m_player->sleepingBehavior.get() : nullptr;
    // Death is checked before sleep, so if both were under way the buttons would answer the death
    // screen. On either screen confirm takes the reward video and cancel goes on without it.
    if (dying && dying->DyingProcedureStarted()) {
        engine::ui::Button* button =
            confirm ? dying->AvoidDeathPenaltyRewardVideoButton() : dying->ContinueWithDeathPenaltyButton();
        // Invoking onClick runs the button's own listeners, so the key press and a real click
        // share one path; a missing button is skipped.
        if (button) button->onClick.Invoke();
    } else if (sleeping && sleeping->IsPlayerAtSleepScreen()) {
        if (confirm)
            sleeping->ClickGetPremiumSleepRewardVideoButton();
        else
            sleeping->ClickGetOrdinarySleepButton();
    }
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInput)
