#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace BrindleMark {

// Names and numbers shared by every subsystem. Plain values, no state.
class Constants final {
public:
    Constants() = delete;

    // Scenes, sorting layers and sizes
    static constexpr std::string_view PersistentScene = "PersistentScene";
    static constexpr std::string_view TitleScreenScene = "TitleScreenScene";
    static constexpr std::string_view LoadingScreenScene = "LoadingScreenScene";
    static constexpr std::string_view SortingLayer_Instances = "Instances";
    static constexpr std::string_view SortingLayer_Ground1 = "Ground 1";
    static constexpr std::string_view SortingLayer_Ground2 = "Ground 2";
    static constexpr std::string_view SortingLayer_Ground3 = "Ground 3";
    static constexpr engine::Vector2 cursorSize{1.0f, 1.0f};
    static constexpr float gridCellSize = 1.0f;
    static constexpr float gridCellDiagonalSize = 1.41f;
    static constexpr int uiPixelSize = 32;
    static constexpr int tilePixelSize = 16;
    static constexpr int uiPixelSizePerTilePixelSize = 2;
    static constexpr float pixelSize = 0.0625f;
    static constexpr int maxGridWidth = 99999;
    static constexpr int maxGridHeight = 99999;

    // Time, fades and the player
    static constexpr float secondsPerGameSecond = 0.012f;
    static constexpr float lengthOfDayInRealSeconds = 1036.8f;
    static constexpr int secondsInDay = 86400;
    static constexpr float fadeInSeconds = 0.25f;
    static constexpr float fadeOutSeconds = 0.35f;
    static constexpr float targetAlpha = 0.45f;
    static constexpr float runningSpeed = 5.333f;
    static constexpr float walkingSpeed = 2.666f;
    static constexpr float KICK_TIME_TO_FINISH = 0.3f;
    static constexpr int minHealthToRestoreWhenSleeping = 15;
    static constexpr int minEnergyToRestoreWhenSleeping = 15;

    // Input actions and categories
    static constexpr int InputMapperPlayerID = 0;
    static constexpr std::string_view Input_QuickSave = "Quick Save";
    static constexpr std::string_view Input_QuickLoad = "Quick Load";
    static constexpr std::string_view Input_MoveHorizontal = "Move Horizontal";
    static constexpr std::string_view Input_MoveVertical = "Move Vertical";
    static constexpr std::string_view Input_ButtonDeceleration = "Deceleration";
    static constexpr std::string_view Input_Dash = "Dash";
    static constexpr std::string_view Input_RotateBuildable = "Rotate Buildable";
    static constexpr std::string_view Input_ReelCast = "Reel/CastPower";
    static constexpr std::string_view Input_InterruptFishing = "InterruptFishing";
    static constexpr std::string_view Input_DpadUp = "DpadUp";
    static constexpr std::string_view Input_DpadDown = "DpadDown";
    static constexpr std::string_view Input_DpadLeft = "DpadLeft";
    static constexpr std::string_view Input_DpadRight = "DpadRight";
    static constexpr std::string_view Input_UISubmit = "UISubmit";
    static constexpr std::string_view Input_UIHorizontal = "UIHorizontal";
    static constexpr std::string_view Input_UIVertical = "UIVertical";
    static constexpr std::string_view Input_ScrollVertical = "ScrollVertical";
    static constexpr std::string_view Input_QuantityPickerChange = "QuantityPickerChange";
    static constexpr std::string_view Input_Confirm = "Confirm";
    static constexpr std::string_view Input_Cancel = "Cancel";
    static constexpr std::string_view Input_TakeAll = "Take all";
    static constexpr std::string_view Input_InteractUseTool = "Interact Use Tool";
    static constexpr std::string_view Input_InteractUseToolLongPress = "Interact Use Tool Long Press";
    static constexpr std::string_view Input_InteractWithItem = "Interact With Item";
    static constexpr std::string_view Input_InventoryPreviousTab = "Inventory Previous Tab";
    static constexpr std::string_view Input_InventoryNextTab = "Inventory Next Tab";
    static constexpr std::string_view Input_InventoryOpenToggle = "Inventory Open Toggle";
    static constexpr std::string_view Input_Hotbar_InventoryNextItem = "Inventory Next Item";
    static constexpr std::string_view Input_Hotbar_InventoryPreviousItem = "Inventory Previous Item";
    static constexpr std::string_view Input_Hotbar_EquipUnequip = "Equip/Unequip";
    static constexpr std::string_view Input_Menu_InventoryClose = "Menu Inventory Close";
    static constexpr std::array<std::string_view, 12> Input_Hotbar_InventorySlots = {
        "InventorySlot1", "InventorySlot2", "InventorySlot3", "InventorySlot4",  "InventorySlot5",  "InventorySlot6",
        "InventorySlot7", "InventorySlot8", "InventorySlot9", "InventorySlot10", "InventorySlot11", "InventorySlot12",
    };
    static constexpr std::string_view Input_Play = "Play";
    static constexpr std::string_view Input_Record = "Record";
    static constexpr std::string_view Input_Clear = "Clear";
    static constexpr std::string_view Input_Note = "Note";
    static constexpr std::string_view Menu_MainMenu = "Main Menu";
    static constexpr float UI_WaitQuantityPickerTimeout = 0.075f;  // real-time seconds
    static constexpr float UI_WaitScrollbarTimeout = 0.05f;        // real-time seconds

    // Rich text, currencies, items, pools, equipment and keys
    static constexpr std::string_view goldCoinEmoji = "<sprite=\"iconsSPR\" name=\"Gold\">";
    static constexpr std::string_view silverCoinEmoji = "<sprite=\"iconsSPR\" name=\"Silver\">";
    static constexpr std::string_view bronzeCoinEmoji = "<sprite=\"iconsSPR\" name=\"Bronze\">";
    static constexpr std::string_view energyIconSPR = "<sprite=\"iconsSPR\" name=\"iconsSPR_energy\">";
    static constexpr std::string_view healthIconSPR = "<sprite=\"iconsSPR\" name=\"iconsSPR_health\">";
    static constexpr std::string_view Currency_Gold = "Gold";
    static constexpr std::string_view Currency_Silver = "Silver";
    static constexpr std::string_view Currency_Bronze = "Bronze";
    static constexpr std::string_view itemHay = "Hay";
    static constexpr std::string_view itemBirdFood = "Bird food";
    static constexpr std::string_view itemPigSlop = "Pig slop";
    static constexpr std::string_view ObjectPool_Popup = "Popup";
    static constexpr std::string_view ObjectPool_CongratulationPopup = "CongratulationPopup";
    static constexpr std::string_view ObjectPool_XPpopup = "XPpopup";
    static constexpr std::string_view ObjectPool_SkillPopup = "SkillPopup";
    static constexpr std::string_view ObjectPool_HarvestDoubleEffect = "HarvestDoubleEffect";
    static constexpr std::string_view ObjectPool_HarvestTripleEffect = "HarvestTripleEffect";
    static constexpr std::string_view ObjectPool_BonusHarvestPopup = "BonusHarvestPopup";
    static constexpr int ItemEquippedCollectionHeadIndex = 0;
    static constexpr int ItemEquippedCollectionLeftHandIndex = 1;
    static constexpr int ItemEquippedCollectionChestIndex = 2;
    static constexpr int ItemEquippedCollectionBottomsIndex = 3;
    static constexpr int ItemEquippedCollectionFeetIndex = 4;
    static constexpr int ItemEquippedCollectionRightHandIndex = 5;
    static constexpr std::string_view QuestWaitForFinishKey = "finish";
    static constexpr std::string_view BossAttack = "BossAttack";
    static constexpr std::string_view BossPeaceful = "BossPeaceful";
    static constexpr std::string_view ErrorFullInventory = "ErrorFullInventory";
    static constexpr std::string_view TouchElementTag = "TouchElement";
    static constexpr std::string_view ItemNameLocalisationStartKey = "I_";
    static constexpr std::string_view ItemDescriptionLocalisationStartKey = "Id_";
    // The pattern's text only: std::regex knows no Unicode classes, so the item-key
    // builders match it with IsWordCharacter (WordCharacters.h).
    static constexpr std::string_view regexItem = "\\W";

    // Animator parameters: hashes of the parameter names, in declaration order.
    static const int eventAnimation;
    static const int directionInput;  // "direction"
    static const int actionIndex;
    static const int random;
    static const int isSleeping;
    static const int isWalking;
    static const int isDashing;
    static const int isAttacking;
    static const int isEating;
    static const int isRunning;
    static const int isIdle;
    static const int isCarrying;
    static const int toolEffect;
    static const int isUsingToolRight;
    static const int isUsingToolLeft;
    static const int isUsingToolUp;
    static const int isUsingToolDown;
    static const int isLiftingToolRight;
    static const int isLiftingToolLeft;
    static const int isLiftingToolUp;
    static const int isLiftingToolDown;
    static const int holding;
    static const int isSwingingToolRight;
    static const int isSwingingToolLeft;
    static const int isSwingingToolUp;
    static const int isSwingingToolDown;
    static const int idleRight;
    static const int idleLeft;
    static const int idleUp;
    static const int idleDown;
    static const int idle;
    static const int sow;
    static const int pullUp;
    static const int sitOnChair;
    static const int sword;
    static const int fishingRod;
    static const int fishingStop;
    static const int fishingFail;
    static const int reel;
    static const int fishPull;    // "Pull"
    static const int bobInWater;  // "InWater"
    static const int attack;      // "Attack"
    static const int death;       // "Death"
    static const int stopedWorkingLongAgo;
    static const int stopedWorking;
    static const int working;
    static constexpr std::string_view animatorEventIndex = "eventIndex";
    static constexpr std::string_view eventTrigger = "eventTrigger";

    struct UpgradeItem final {
        UpgradeItem() = delete;
        static constexpr std::string_view name = "Upgrade Item";
        static constexpr std::string_view prefix = "Prefix";
        static constexpr std::string_view suffix = "Suffix";
    };

    // The stable hash the animator fields above are made with.
    static int AnimatorParameterHash(std::string_view parameterName);

    // Text-lookup keys
    static std::string GetDialogueNameIDForLocalisationService(std::string_view dialogueName, std::string_view name);
    static std::string GetInventoryItemNameIDForLocalisationService(std::string_view name);
    static std::string GetInventoryItemDescriptionIDForLocalisationService(std::string_view name);
};

}  // namespace BrindleMark
