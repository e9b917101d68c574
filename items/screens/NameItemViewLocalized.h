#pragma once

#include "platform/engine/Object.h"
#include "platform/inventory/InvItemView.h"

namespace engine::ui {
class TextLabel;
}

namespace BrindleMark::Localization {

// An item view's name in the player's language; an item without a text shows its own name.
// Field "m_NameText" (label path; default the label on this object).
class NameItemViewLocalized : public engine::InvItemViewModule {
public:
    void SetValue(const engine::InvItemInfo& info) override;
    void Clear() override;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    engine::Ref<engine::ui::TextLabel> m_NameText;
};

}  // namespace BrindleMark::Localization
