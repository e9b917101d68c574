#pragma once

#include "core/utils/IPointerUpAndDownListener.h"
#include "core/utils/InterfaceRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Utils {

// An on-screen key: reports presses and releases to its listener (each press ends exactly once,
// on release or when the pointer leaves) and tints its image while selected.
class PointerUpAndDownSensor : public engine::ui::Selectable {
public:
    static constexpr engine::Color kSelectedTint{0, 1, 0, 0.5f};
    static constexpr engine::Color kDeselectedTint{0, 0, 0, 0};

    void Init(IPointerUpAndDownListener* listener);
    bool clicked() const { return clicked_; }
    IPointerUpAndDownListener* listener() const { return listener_.get(); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;
    // Only logs the object's name; the sensor does not take click events.
    void OnPointerClick(engine::ui::PointerEventData& eventData);

private:
    void EndPress();
    void Tint(const engine::Color& color) const;

    InterfaceRef<IPointerUpAndDownListener> listener_;
    bool clicked_ = false;
};

}  // namespace BrindleMark::Utils
