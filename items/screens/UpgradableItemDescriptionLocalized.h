#pragma once

#include <vector>

#include "items/screens/ItemDescriptionLocalized.h"
#include "platform/engine/Object.h"

namespace engine {
class UpgradeMenu;
}

namespace BrindleMark::Localization {

// The upgrade screen's description panel: the item's own texts, and one sub-description per
// upgrade slot of the screen, shown while its slot holds an item. Fields (beside the base's):
// "m_ItemUpgradePanel" (path of the upgrade screen), "m_UpgradesDescription" (paths).
class UpgradableItemDescriptionLocalized : public ItemDescriptionLocalized {
public:
    void Initialize(bool force) override;
    void Configure(const engine::ConfigNode& fields) override;

    engine::Ref<engine::UpgradeMenu> m_ItemUpgradePanel;
    std::vector<engine::Ref<engine::InvItemDescription>> m_UpgradesDescription;

protected:
    void OnSetValue() override;
    void OnClear() override;
};

}  // namespace BrindleMark::Localization
