/*
 * Fills the name and description labels from the text catalog when an item is set, and puts the
 * panel into its empty state when it is cleared. Both paths run the base class first and then
 * write the labels, so the localized text has the last word. Both end in the same show-or-hide
 * step, which runs there only if setInactiveWhenNoItemSelected is set. Either label may be absent
 * and is then skipped.
 */
#include "items/screens/ItemDescriptionLocalized.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvItemView.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Localization {

namespace {

// Wraps the text in the label's rich-text colour tag; the text itself is not escaped.
std::string Red(const std::string& text) {
    return "<color=\"red\">" + text + "</color>";
}

}  // namespace

void ItemDescriptionLocalized::Configure(const engine::ConfigNode& fields) {
    fields.Reference("m_ItemNameText", m_ItemNameText);
    fields.Reference("m_DescriptionText", m_DescriptionText);
    // The current value doubles as the default, so a field left out keeps the text from the
    // header.
    m_NoItemSelectedMessage = fields.String("m_NoItemSelectedMessage", m_NoItemSelectedMessage);
    m_NoDescriptionMessage = fields.String("m_NoDescriptionMessage", m_NoDescriptionMessage);
    setInactiveWhenNoItemSelected = fields.Bool("setInactiveWhenNoItemSelected", setInactiveWhenNoItemSelected);
    fields.ReferenceList("setInactiveObjects", setInactiveObjects);
    fields.Reference("backgroundImage", backgroundImage);
}

void ItemDescriptionLocalized::OnSetValue() {
    engine::InvItemDescription::OnSetValue();
    const engine::InvItemInfo& info = CurrentItemInfo();
    // The definition's name is the catalog key for both texts, not something shown to the player.
    const std::string& definition = info.Item()->GetItemDefinition().name();
    if (engine::ui::TextLabel* label = m_ItemNameText.get()) {
        std::string name = TextCatalog::Manager::GetInventoryItemNameText(definition);
        if (name.empty()) {
            // kNoName carries its own colour tags, so it does not go through Red.
            name = kNoName;
            engine::Log::Warning("No name for ItemDefinition: " + definition);
        }
        label->SetText(std::move(name));
    }
    if (engine::ui::TextLabel* label = m_DescriptionText.get()) {
        std::string description = TextCatalog::Manager::GetInventoryItemDescriptionText(definition);
        if (description.empty()) {
            description = Red(m_NoDescriptionMessage);
            engine::Log::Warning("No description for ItemDefinition: " + definition);
        }
        label->SetText(std::move(description));
    }
    if (setInactiveWhenNoItemSelected) DisableEnableObjects(true);
}

void ItemDescriptionLocalized::OnClear() {
    engine::InvItemDescription::OnClear();
    if (engine::ui::TextLabel* label = m_ItemNameText.get()) label->SetText(m_NoItemSelectedMessage);
    // Only the name label carries the "nothing selected" message; the description goes blank.
    if (engine::ui::TextLabel* label = m_DescriptionText.get()) label->SetText({});
    if (setInactiveWhenNoItemSelected) DisableEnableObjects(false);
}

void ItemDescriptionLocalized::DisableEnableObjects(bool enable) {
    for (const engine::Ref<engine::GameObject>& object : setInactiveObjects)
        if (object) object->SetActive(enable);
    // Looked up on first use and then kept, so the panel can be hidden without an earlier setup
    // step.
    if (!backgroundImage) backgroundImage = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* image = backgroundImage.get()) image->SetEnabled(enable);
}

HOLLOWMERE_REGISTER_COMPONENT(ItemDescriptionLocalized)

}  // namespace BrindleMark::Localization
