/*
 * Shows a button hint at a crafting machine while the item in the player's hand can be added to
 * it, in a variant that suits the input device. The first Update subscribes to the machine's
 * events and to the global hand events. Entering the zone, a change of the machine or a new item
 * leads to Test, which shows or hides the tip and then picks the variant; leaving the zone or
 * emptying the hand leads to Hide. OnDestroy takes the subscriptions back.
 */
#include "story/hints/CraftingTransformerControlButtonsTips.h"

#include "core/events/EventHandler.h"
#include "items/crafting/CraftingTransformerBuildableInteractable.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/input/PlayerInput.h"

namespace BrindleMark::Hints {

namespace {

// Accepts null, so a tip object that is not set or is gone is simply passed over.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CraftingTransformerControlButtonsTips::Configure(const engine::ConfigNode& fields) {
    fields.Reference("crafting", crafting);
    fields.Reference("tip", tip);
    fields.Reference("mouseAndKeyboardTip", mouseAndKeyboardTip);
    fields.Reference("joystickTip", joystickTip);
    fields.Reference("mobileTip", mobileTip);
}

void CraftingTransformerControlButtonsTips::Update() {
    // The work below is done once, on the first frame; a second pass would subscribe the handlers
    // again and list the sprites twice.
    if (subscribed) return;
    subscribed = true;
    // Without a machine the hand events are still subscribed, but Test then keeps the tip hidden.
    if (CraftingTransformerBuildableInteractable* machine = crafting.get()) {
        machine->PlayerInInteractionZoneAndCanCraft.Subscribe(this, &CraftingTransformerControlButtonsTips::OnEntered);
        machine->PlayerOutOfInteractionZone.Subscribe(this, &CraftingTransformerControlButtonsTips::Hide);
        machine->HasItemForProductionStateChanged.Subscribe(this,
                                                            &CraftingTransformerControlButtonsTips::OnMachineChanged);
        machine->NeedFuelStateChanged.Subscribe(this, &CraftingTransformerControlButtonsTips::OnMachineChanged);
    }
    EventHandler::PlayerNewItemInHand.Subscribe(this, &CraftingTransformerControlButtonsTips::OnNewItemInHand);
    EventHandler::PlayerNoItemInHand.Subscribe(this, &CraftingTransformerControlButtonsTips::Hide);
    if (engine::GameObject* root = tip.get())
        for (engine::SpriteRenderer* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
            tipSprites.emplace_back(sprite);
}

void CraftingTransformerControlButtonsTips::OnDestroy() {
    // Destroyed before its first Update, the component has nothing to take back.
    if (!subscribed) return;
    // Must mirror the subscriptions in Update, handler for handler. The machine may be gone before
    // this component, so it is looked up again.
    if (CraftingTransformerBuildableInteractable* machine = crafting.get()) {
        machine->PlayerInInteractionZoneAndCanCraft.Unsubscribe(this,
                                                                &CraftingTransformerControlButtonsTips::OnEntered);
        machine->PlayerOutOfInteractionZone.Unsubscribe(this, &CraftingTransformerControlButtonsTips::Hide);
        machine->HasItemForProductionStateChanged.Unsubscribe(this,
                                                              &CraftingTransformerControlButtonsTips::OnMachineChanged);
        machine->NeedFuelStateChanged.Unsubscribe(this, &CraftingTransformerControlButtonsTips::OnMachineChanged);
    }
    EventHandler::PlayerNewItemInHand.Unsubscribe(this, &CraftingTransformerControlButtonsTips::OnNewItemInHand);
    EventHandler::PlayerNoItemInHand.Unsubscribe(this, &CraftingTransformerControlButtonsTips::Hide);
    subscribed = false;
}

// Restores full opacity before testing, so the tip does not come back faded; only alpha changes
// and each sprite keeps its colour. Sprites destroyed meanwhile are skipped.
void CraftingTransformerControlButtonsTips::OnEntered() {
    for (const auto& sprite : tipSprites)
        if (engine::SpriteRenderer* each = sprite.get()) {
            engine::Color color = each->color();
            color.a = 1.f;
            each->SetColor(color);
        }
    TestWithItemInHand();
}

// Switches only the root off; the variants under it keep their state until the next Test.
void CraftingTransformerControlButtonsTips::Hide() {
    SetShown(tip.get(), false);
}

void CraftingTransformerControlButtonsTips::TestWithItemInHand() {
    Player* player = Player::Instance();
    // Without a player an empty item is tested, and the machine's check decides on it as on any
    // other.
    Test(player ? player->CurrentItemInfo() : engine::InvItemInfo{});
}

// The new state is ignored: Test asks the machine afresh, so one handler serves both the item and
// the fuel event.
void CraftingTransformerControlButtonsTips::OnMachineChanged(bool) {
    TestWithItemInHand();
}

void CraftingTransformerControlButtonsTips::OnNewItemInHand(engine::InvItemInfo* item) {
    Test(item ? *item : engine::InvItemInfo{});
}

void CraftingTransformerControlButtonsTips::Test(const engine::InvItemInfo& item) {
    CraftingTransformerBuildableInteractable* machine = crafting.get();
    // The machine alone judges the item; no machine means no tip.
    SetShown(tip.get(), machine && machine->CheckItemCanBeAdded(item));
    ChooseVariant();
}

void CraftingTransformerControlButtonsTips::ChooseVariant() {
    const auto controller = static_cast<engine::ControllerType>(PlayerInput::LastActiveControllerType());
    const bool gamepad = controller == engine::ControllerType::Joystick;
    // On mobile the touch tip is the fallback: a joystick shows joystickTip, any other controller
    // type shows mobileTip.
    if (engine::Application::isMobilePlatform()) {
        SetShown(mouseAndKeyboardTip.get(), false);
        SetShown(joystickTip.get(), gamepad);
        SetShown(mobileTip.get(), !gamepad);
        return;
    }
    // Off mobile a controller type that is neither keyboard, mouse nor joystick matches no branch,
    // and the variants stay as they were.
    if (controller == engine::ControllerType::Keyboard || controller == engine::ControllerType::Mouse) {
        SetShown(mouseAndKeyboardTip.get(), true);
        SetShown(joystickTip.get(), false);
        SetShown(mobileTip.get(), false);
    } else if (gamepad) {
        SetShown(mouseAndKeyboardTip.get(), false);
        SetShown(joystickTip.get(), true);
        SetShown(mobileTip.get(), false);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingTransformerControlButtonsTips)

}  // namespace BrindleMark::Hints
