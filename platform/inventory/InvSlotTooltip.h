#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class GameObject;
class InvItemDescription;
class InvItemViewSlot;

// The tooltip panel of item slots. Every frame it follows the slot under the pointer (the
// selected slot while a gamepad is in use) and shows that slot's item through the description
// panel on the panel object; over no slot or an empty one it hides. ForceHide hides it at once,
// until a slot shows it again.
// Content: {"type": "InvSlotTooltip", "panel": "<path of the shown object, default this one>",
//           "description": "<path, default the panel's>", "offset": [x, y]}
// The panel sits at the slot's position plus the offset. With the panel on its own object the
// tooltip stops following once hidden: give it a child panel.
class InvSlotTooltip : public Component {
public:
    void Configure(const ConfigNode& fields) override;
    void Update() override;

    void ShowFor(const InvItemInfo& itemInfo);
    void ForceHide();
    bool IsShown() const { return shown_; }
    const InvItemInfo& ShownItem() const { return shownItem_; }
    // The slot the pointer or the selection is on, or none.
    InvItemViewSlot* SlotInFocus();
    // A still pointer over a slot keeps it; over none it looks again every this many frames.
    static constexpr int kFramesBetweenLooks = 10;

private:
    GameObject& Panel();
    InvItemDescription* Description();

    bool shown_ = false;
    InvItemInfo shownItem_;
    Ref<GameObject> panel_;
    Ref<InvItemDescription> description_;
    Vector2 offset_{};
    // The last ray cast of the pointer: where, what it found, and how long ago.
    Vector2 pointerAt_{};
    bool pointerLooked_ = false;
    Ref<InvItemViewSlot> pointerSlot_;
    int framesSinceLook_ = 0;
};

}  // namespace engine
