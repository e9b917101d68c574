#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "player/customisation/CustomisationSection.h"
#include "player/customisation/CustomisationSectionInfo.h"

class PlayerCustomisationUI;

namespace BrindleMark::Customisation {

// A colour button of the character screen: shows the set's colour, picks it when clicked and,
// in the scrolling grid, brings its row into view when the gamepad selects it.
class VariantColorUI : public engine::Component, public engine::ui::ISelectHandler {
public:
    // "icon" (image path), "button" (path); both default to this object's.
    void Configure(const engine::ConfigNode& fields) override;
    void Init(PlayerCustomisationUI* screen, CustomisationSection section, int colorIndex,
              const CustomisationSectionInfo& info, bool centerOnSelect);
    void OnSelect(engine::ui::BaseEventData& eventData) override;

    int index() const { return index_; }
    bool centerOnSelect() const { return centerOnSelect_; }

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Button> button;

private:
    engine::Ref<PlayerCustomisationUI> controller;
    bool centerOnSelect_ = false;
    int index_ = -1;
};

}  // namespace BrindleMark::Customisation
