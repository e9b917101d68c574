#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvItemDescription.h"

namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace BrindleMark::Localization {

// The inventory screens' description panel in the player's language. A missing name or
// description shows in red and is logged as a warning; the screen keeps working.
// Fields: "m_ItemNameText", "m_DescriptionText" (labels), "m_NoItemSelectedMessage",
// "m_NoDescriptionMessage", "setInactiveWhenNoItemSelected", "setInactiveObjects" (paths),
// "backgroundImage" (default the image on this object).
class ItemDescriptionLocalized : public engine::InvItemDescription {
public:
    static constexpr const char* kNoName = "<color=\"red\">NO NAME</color>";

    // Hides the selection-only objects and the background.
    void ForceToDisableDescriptionPanel() { DisableEnableObjects(false); }
    void DisableEnableObjects(bool enable);

    void Configure(const engine::ConfigNode& fields) override;

    engine::Ref<engine::ui::TextLabel> m_ItemNameText;
    engine::Ref<engine::ui::TextLabel> m_DescriptionText;
    std::string m_NoItemSelectedMessage = "No Item selected";
    std::string m_NoDescriptionMessage = "The item does not have a description";
    bool setInactiveWhenNoItemSelected = false;
    std::vector<engine::Ref<engine::GameObject>> setInactiveObjects;
    engine::Ref<engine::ui::Image> backgroundImage;

protected:
    void OnSetValue() override;
    void OnClear() override;
};

}  // namespace BrindleMark::Localization
