#pragma once

#include <vector>

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "core/types/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

struct MovementInfo;
class Player;
class PlayerMovement;
class PlayerInventoryInput;
namespace engine {
class GameObject;
class InputMapper;
class InvChestMenu;
class InvCraftingMenu;
class InvInteractor;
class InvShopMenu;
class StorageMenu;
class UpgradeMenu;
}  // namespace engine
namespace BrindleMark::NPC::Dialogue {
class DialogueUI;
}
namespace BrindleMark::Menu {
class MenuStateMachine;
}
namespace BrindleMark::Ad {
class AdController;
}

// The player's input router. Once per frame it runs the handler of the current game mode, which
// fills the shared movement record, and publishes the record with MovementEvent. It chooses the
// speed (run or walk, halved in slow zones), hands a dash press to the next physics step, and is
// switched off by one flag that tool uses, fades, sleeping, fishing and story steps share (the
// last writer wins) and by a separate one for ad breaks, so that an ad break never turns on
// input that something else turned off.
//
// Content fields: "shopMenu", "upgradeMenu", "storageMenu", "craftingMenu", "chestMenu",
// "dialogueUIMenu" (paths; the framework's menus default to the menu locator's, the others to
// the first in the loaded scenes).
class PlayerInput : public engine::Component {
public:
    // World units per second.
    static constexpr float kRunSpeed = 5.333f;
    static constexpr float kWalkSpeed = 2.666f;
    static constexpr float kSlowRunSpeed = 2.6665f;
    static constexpr float kSlowWalkSpeed = 1.333f;
    // A gamepad stick pushed less far than this walks.
    static constexpr float kJoystickWalkLength = 0.6f;

    // Once, by the player when it is created.
    void Init(Player* player, PlayerMovement* playerMovement, MovementInfo* movementInfo,
              PlayerInventoryInput* playerInventoryInput, BrindleMark::Menu::MenuStateMachine* menuStateMachine);

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Player 0 of the input mapper.
    engine::InputMapper& MapperPlayer();

    // The input mapper's numbering: keyboard 0, mouse 1, gamepad 2, custom controller 20.
    static int LastActiveControllerType();
    // The type at the end of the previous frame handled by the input.
    static int PreviousFrameActiveControllerType() { return previousFrameActiveControllerType_; }

    Direction PlayerDirection() const;
    bool IsReeling() const;
    float MovementSpeed() const { return m_movementSpeed; }
    GameMode CurrentGameMode() const { return currentGameMode; }

    bool PlayerInputIsDisabled() const { return m_playerInputIsDisabled; }
    void SetPlayerInputIsDisabled(bool disabled) { m_playerInputIsDisabled = disabled; }
    void EnablePlayerInput() { m_playerInputIsDisabled = false; }
    void DisablePlayerInput() { m_playerInputIsDisabled = true; }
    void EnablePlayerInputDueToAd() { playerInputDiabledDueToAd = false; }
    void DisablePlayerInputDueToAd() { playerInputDiabledDueToAd = true; }
    bool PlayerInputDisabledDueToAd() const { return playerInputDiabledDueToAd; }
    // The character stops: no input, not walking or running, idle, not holding.
    void ResetMovement();
    // Input off, ResetMovement, and the record published at once.
    void DisablePlayerInputAndResetMovement();
    void EndFishing(bool success);

    // A slow zone touched (true) or left (false); one entry per touch.
    void SlowedDownByObject(engine::GameObject* object, bool makeSlow);
    bool SlowedDown() const { return m_slowedDownByObject; }

    // Both motors at motorLevel for duration seconds, only while a gamepad is in use.
    void SetVibration(float motorLevel, float duration);

    // Turns the standing character to face a direction (Down for anything but Right, Up and
    // Left) and publishes the record at once.
    void SetDirecton(Direction direction);
    // Where a story step walks the player in the mode PlayerControlledByAI.
    void SetInputDirForAIControlledMovement(const engine::Vector3& direction) {
        directionForAIControlledMovement = direction;
    }

    // Raised every frame "InterruptFishing" is held while fishing.
    Event<> FishingInterruptionInquiry;

    // The dash hand-over between the frame and the physics steps.
    bool dashUpdateCached = false;
    bool dashEnteredFromFixedUpdateAtLeastOnce = true;

    MovementInfo* movementInfo() const { return m_movementInfo; }

private:
    using Handler = void (PlayerInput::*)();

    void OnGameModeChanged(GameMode mode);
    void OnAfterSceneLoad(const std::string& sceneName);
    void OnBeforeSceneUnload();
    void Subscribe();
    void Unsubscribe();
    void ListenToAds();

    // Default.
    void PlayerDefaultInput();
    void PlayerMovementInput();
    void SetMovementInfo();
    void PlayerWalkInput();
    void PlayerClickInput();
    void InventoryPlayerInput();
    void HotbarSlotInput();
    void PlayerRotatableBuildable();
    // Other modes.
    void PlayerFishingInput();
    void PlayerSitOnChairInput();
    void PlayerContorlledByAI();
    void InventoryPlayerInputInMainMenu();
    void ShopInput();
    void MenuStorageInput();
    void CraftingMenuInput();
    void ChestMenuInput();
    void UpgradeMenuInput();
    void MenuAnimalDataInput();
    void CookingInput();
    void DialogueMenuInput();
    void MenuTutorialInput();
    void CustomisationMenuInput();
    void PianoMenuInput();
    void RewardAdMenuInput();

    void CloseMenu();
    BrindleMark::Menu::MenuStateMachine* MenuMachine();
    float RunSpeed() const { return m_slowedDownByObject ? kSlowRunSpeed : kRunSpeed; }
    float WalkSpeed() const { return m_slowedDownByObject ? kSlowWalkSpeed : kWalkSpeed; }

    static inline int previousFrameActiveControllerType_ = 0;

    Handler InputAction = nullptr;
    Player* m_player = nullptr;
    PlayerMovement* m_playerMovement = nullptr;
    MovementInfo* m_movementInfo = nullptr;
    engine::Ref<BrindleMark::Menu::MenuStateMachine> m_menuStateMachine;
    PlayerInventoryInput* m_playerInputInventory = nullptr;
    float m_movementSpeed = kRunSpeed;
    bool m_slowedDownByObject = false;
    std::vector<engine::Ref<engine::GameObject>> m_listOfGameobjectsWhichSlowsCharacter;
    GameMode currentGameMode = GameMode::Default;
    engine::InputMapper* m_mapperPlayer = nullptr;
    engine::Ref<engine::InvInteractor> inventoryInteractor;
    bool m_playerInputIsDisabled = false;
    bool playerInputDiabledDueToAd = false;
    engine::Vector3 directionForAIControlledMovement{};
    engine::Ref<BrindleMark::Ad::AdController> adsListened_;
    engine::Ref<engine::InvShopMenu> shopMenu;
    engine::Ref<engine::UpgradeMenu> upgradeMenu;
    engine::Ref<engine::StorageMenu> storageMenu;
    engine::Ref<engine::InvCraftingMenu> craftingMenu;
    engine::Ref<engine::InvChestMenu> chestMenu;
    engine::Ref<BrindleMark::NPC::Dialogue::DialogueUI> dialogueUIMenu;
    bool subscribed_ = false;
    bool initialised_ = false;
};
