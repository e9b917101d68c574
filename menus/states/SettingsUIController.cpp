/*
 * Builds the option rows once and hands out the controls found in them. Start and GetSelectables
 * both lead to CreateSettings behind one flag, so a caller can ask for the controls before the
 * first update without causing a second set of rows. The rows come from two template lists, the
 * mobile ones last, and are arranged when both are in place.
 */
#include "menus/states/SettingsUIController.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace BrindleMark::Settings {

void SettingsUIController::Configure(const engine::ConfigNode& fields) {
    settingsPrefab = fields.StringList("settingsPrefab");
    settingsMobilePrefabs = fields.StringList("settingsMobilePrefabs");
    fields.Reference("contentParent", contentParent);
}

void SettingsUIController::Start() {
    if (!initialized_) CreateSettings();
}

std::vector<engine::ui::Selectable*> SettingsUIController::GetSelectables() {
    if (!initialized_) CreateSettings();
    std::vector<engine::ui::Selectable*> out;
    // A reference whose control has been destroyed since the rows were made tests false and is
    // left out.
    for (const auto& s : selectables)
        if (s) out.push_back(s.get());
    return out;
}

void SettingsUIController::CreateSettings() {
    selectables.clear();
    CreateRows(settingsPrefab);
    CreateRows(settingsMobilePrefabs);
    initialized_ = true;
    engine::GameObject* parent = contentParent ? contentParent.get() : &gameObject();
    // Arranged after both lists, so one pass places all rows; a parent without the layout
    // component is left as it is.
    if (auto* layout = parent->GetComponent<engine::ui::VerticalLayoutGroup>()) layout->ArrangeChildren();
}

void SettingsUIController::CreateRows(const std::vector<std::string>& templates) {
    engine::GameObject* parent = contentParent ? contentParent.get() : &gameObject();
    for (const std::string& name : templates) {
        engine::GameObject* row = engine::Instantiate(name, {}, parent);
        if (!row) continue;  // the missing template is logged
        // Makes the row follow its parent's scale, whatever scale the template carries.
        row->transform().SetLocalScale({1, 1, 1});
        for (engine::ui::Selectable* s : row->GetComponentsInChildren<engine::ui::Selectable>(true))
            selectables.emplace_back(s);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(SettingsUIController)

}  // namespace BrindleMark::Settings
