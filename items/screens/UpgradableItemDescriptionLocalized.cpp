#include "items/screens/UpgradableItemDescriptionLocalized.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/UpgradeMenu.h"

namespace BrindleMark::Localization {

void UpgradableItemDescriptionLocalized::Configure(const engine::ConfigNode& fields) {
    ItemDescriptionLocalized::Configure(fields);
    fields.Reference("m_ItemUpgradePanel", m_ItemUpgradePanel);
    fields.ReferenceList("m_UpgradesDescription", m_UpgradesDescription);
}

void UpgradableItemDescriptionLocalized::Initialize(bool force) {
    if (IsInitialized() && !force) return;
    for (const engine::Ref<engine::InvItemDescription>& sub : m_UpgradesDescription)
        if (sub && sub.get() != this) sub->Initialize(force);
    ItemDescriptionLocalized::Initialize(force);
}

void UpgradableItemDescriptionLocalized::OnSetValue() {
    ItemDescriptionLocalized::OnSetValue();
    const engine::UpgradeMenu* panel = m_ItemUpgradePanel.get();
    const size_t slots = panel ? panel->upgradeSlots.size() : 0;
    for (size_t i = 0; i < m_UpgradesDescription.size(); ++i) {
        engine::InvItemDescription* sub = m_UpgradesDescription[i].get();
        if (!sub) continue;
        if (i >= slots || !panel->upgradeSlots[i].item) {
            sub->gameObject().SetActive(false);
            continue;
        }
        const engine::InvItemAmount& slot = panel->upgradeSlots[i];
        sub->gameObject().SetActive(true);
        sub->SetValue(engine::InvItemInfo(slot.item, slot.amount));
    }
}

void UpgradableItemDescriptionLocalized::OnClear() {
    ItemDescriptionLocalized::OnClear();
    for (const engine::Ref<engine::InvItemDescription>& sub : m_UpgradesDescription)
        if (sub) sub->gameObject().SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradableItemDescriptionLocalized)

}  // namespace BrindleMark::Localization
