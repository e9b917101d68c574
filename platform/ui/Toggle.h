#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

// An on-off control: a click or a submit flips it; the check mark shows while it is on.
// Content: {"type": "Toggle", "isOn": false, "graphic": "<path of the check mark>"}
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<bool> onValueChanged;

    void Configure(const ConfigNode& fields) override;
    void Start() override;

    bool isOn() const { return isOn_; }
    // Listeners hear only a real change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void ShowMark();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine::ui
