#pragma once

#include "platform/engine/Component.h"

namespace engine {

// The tooltip panel of item slots. It follows the slot under the pointer or the selection;
// ForceHide hides it at once, until a slot shows it again.
class InvSlotTooltip : public Component {
public:
    void ShowFor(const class InvItemInfo& itemInfo);
    void ForceHide();
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace engine
