#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace BrindleMark::Menu {

// The main menu's panel with quitting (after a confirmation) and saving now.
class QuitPanel : public engine::Component {
public:
    // "quitGameButton", "manualSaveButton": buttons; "areUsurePrefab": the dialog template's
    // name; "areUsureQuitParent": where the dialog copy is made.
    void Configure(const engine::ConfigNode& fields) override;
    // Wires the two buttons once.
    void Start() override;

    engine::GameObject* areUsureQuitInstance() const { return areUsureQuitInstance_.get(); }

    engine::Ref<engine::ui::Button> quitGameButton;
    engine::Ref<engine::ui::Button> manualSaveButton;
    std::string areUsurePrefab;
    engine::Ref<engine::GameObject> areUsureQuitParent;

private:
    void RequestQuit();
    void CloseDialog();

    engine::Ref<engine::GameObject> areUsureQuitInstance_;
    engine::Ref<engine::GameObject> selectedBeforeDialog_;
    bool wired_ = false;
};

}  // namespace BrindleMark::Menu
