#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class CraftingTransformerBuildableInteractable;
namespace engine {
class GameObject;
class InvItemInfo;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::Hints {

// The control tip of a crafting machine: shows while the item in the player's hand can be put
// in, in the variant of the platform and the controller in use; leaving the machine's zone or
// emptying the hand hides it.
// Content fields, paths: "crafting", "tip" (the root), "mouseAndKeyboardTip", "joystickTip",
// "mobileTip" (may be absent).
class CraftingTransformerControlButtonsTips : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<CraftingTransformerBuildableInteractable> crafting;
    engine::Ref<engine::GameObject> tip;
    engine::Ref<engine::GameObject> mouseAndKeyboardTip;
    engine::Ref<engine::GameObject> joystickTip;
    engine::Ref<engine::GameObject> mobileTip;

private:
    void OnEntered();
    void Hide();
    void TestWithItemInHand();
    void OnMachineChanged(bool);
    void OnNewItemInHand(engine::InvItemInfo* item);
    void Test(const engine::InvItemInfo& item);
    void ChooseVariant();

    std::vector<engine::Ref<engine::SpriteRenderer>> tipSprites;
    bool subscribed = false;
};

}  // namespace BrindleMark::Hints
