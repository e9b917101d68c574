#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace BrindleMark::Settings {

// The settings screen: a vertical list of option rows made from templates when the screen is
// first updated or first asked for its controls, whichever comes first.
class SettingsUIController : public engine::Component {
public:
    // "settingsPrefab", "settingsMobilePrefabs": row template names in display order;
    // "contentParent": the list's content object (else this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // The selectable controls of every row, inactive ones included, in creation order.
    std::vector<engine::ui::Selectable*> GetSelectables();
    std::vector<engine::ui::Selectable*> GetSelectablesOfSettings() { return GetSelectables(); }
    bool initialized() const { return initialized_; }

    std::vector<std::string> settingsPrefab;
    std::vector<std::string> settingsMobilePrefabs;

private:
    void CreateSettings();
    void CreateRows(const std::vector<std::string>& templates);

    engine::Ref<engine::GameObject> contentParent;
    bool initialized_ = false;
    std::vector<engine::Ref<engine::ui::Selectable>> selectables;
};

}  // namespace BrindleMark::Settings
