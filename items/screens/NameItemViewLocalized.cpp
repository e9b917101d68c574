#include "items/screens/NameItemViewLocalized.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/inventory/InvItem.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Localization {

void NameItemViewLocalized::Configure(const engine::ConfigNode& fields) {
    fields.Reference("m_NameText", m_NameText);
}

void NameItemViewLocalized::Awake() {
    if (!m_NameText) m_NameText = GetComponent<engine::ui::TextLabel>();
}

void NameItemViewLocalized::SetValue(const engine::InvItemInfo& info) {
    if (!info.Item()) {
        Clear();
        return;
    }
    engine::ui::TextLabel* label = m_NameText.get();
    if (!label) return;
    const std::string& name = info.Item()->name();
    std::string text = TextCatalog::Manager::GetInventoryItemNameText(name);
    label->SetText(text.empty() ? name : std::move(text));
}

void NameItemViewLocalized::Clear() {
    if (engine::ui::TextLabel* label = m_NameText.get()) label->SetText({});
}

HOLLOWMERE_REGISTER_COMPONENT(NameItemViewLocalized)

}  // namespace BrindleMark::Localization
