#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"

namespace engine {

namespace ui {
class TextLabel;
}

// A quantity between a minimum and a maximum, shown on a label (configured "text").
// Fields: "min" (default 1), "max" (default 1).
class InvQuantityPicker : public Component {
public:
    int32_t Quantity() const { return quantity_; }
    int32_t MinQuantity() const { return min_; }
    int32_t MaxQuantity() const { return max_; }
    // Kept within the range; the callbacks run only on a change.
    void SetQuantity(int32_t quantity);
    // A maximum below the minimum is raised to it; the quantity follows into the range.
    void SetRange(int32_t min, int32_t max);

    InvCallbackList<int32_t> OnQuantityChanged;

    void Configure(const ConfigNode& fields) override;

private:
    void Show();

    int32_t min_ = 1;
    int32_t max_ = 1;
    int32_t quantity_ = 1;
    Ref<ui::TextLabel> text_;
};

}  // namespace engine
