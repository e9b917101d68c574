#pragma once

#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/TextLabel.h"

// A lone time label, redrawn every ten game minutes.
class ClockUI : public engine::Component {
public:
    // "timeText": the label (else the one on this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::ui::TextLabel* timeText() const { return timeText_.get(); }
    void SetTimeText(engine::ui::TextLabel* label) { timeText_ = label; }

private:
    void EventHandler_AdvanceGame10MinuteEvent(const TimeInfo& timeInfo);

    engine::Ref<engine::ui::TextLabel> timeText_;
    bool subscribed_ = false;
};
