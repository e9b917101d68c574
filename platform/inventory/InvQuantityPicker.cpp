/*
 * Keeps a number clamped between two bounds and shown on a label; SetRange passes the old quantity
 * through SetQuantity, so narrowing the range can run the change callbacks.
 */
#include "platform/inventory/InvQuantityPicker.h"

#include <algorithm>
#include <string>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/ui/TextLabel.h"

namespace engine {

void InvQuantityPicker::Configure(const ConfigNode& fields) {
    fields.Reference("text", text_);
    SetRange(fields.Int("min", min_), fields.Int("max", max_));
}

void InvQuantityPicker::SetRange(int32_t min, int32_t max) {
    min_ = min;
    max_ = std::max(min, max);
    SetQuantity(quantity_);
    // SetQuantity returns early when the quantity already fits, so this call is what fills the
    // label then.
    Show();
}

void InvQuantityPicker::SetQuantity(int32_t quantity) {
    const int32_t kept = std::clamp(quantity, min_, max_);
    if (kept == quantity_) return;
    quantity_ = kept;
    Show();
    OnQuantityChanged.Invoke(quantity_);
}

void InvQuantityPicker::Show() {
    if (ui::TextLabel* text = text_.get()) text->SetText(std::to_string(quantity_));
}

HOLLOWMERE_REGISTER_COMPONENT(InvQuantityPicker)

}  // namespace engine
