#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"

namespace engine {

class InvPanelManager;

// A screen panel that opens and closes. Opening activates its object (and closing deactivates
// it) unless "keepActive" is set. Every change raises "DisplayPanel_OnOpenClose_Bool" (true =
// opened) on this panel and on its manager's panel owner object.
// Configured fields: "panelName", "isMenuPanel" (bool), "keepActive" (bool), "startOpen" (bool).
class InvDisplayPanel : public Component {
public:
    static constexpr const char* kMainMenuName = "Main Menu";

    const std::string& PanelName() const { return panelName_; }
    void SetPanelName(std::string name) { panelName_ = std::move(name); }
    bool IsOpen() const { return isOpen_; }
    bool IsMenuPanel() const { return isMenuPanel_; }
    void SetIsMenuPanel(bool menu) { isMenuPanel_ = menu; }
    InvPanelManager* Manager() const;
    void SetManager(InvPanelManager* manager);
    // The panel this one was opened from (to go back to), if any.
    InvDisplayPanel* PreviousPanel() const;

    void Open();
    // Remembers from to go back to when this panel closes with SmartClose.
    void OpenFrom(InvDisplayPanel* from);
    void Close();
    // Opens when closed, closes when open.
    void Toggle();
    // Opens, closing the manager's other open menu panels first when this is a menu panel.
    void SmartOpen();
    // Closes and reopens the previous panel, if it is still there.
    void SmartClose();

    InvCallbackList<> OnOpen;
    InvCallbackList<> OnClose;
    // Raised when this panel reopens because the panel opened from it closed.
    InvCallbackList<> OnOpenBack;

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOpen(bool open);

    std::string panelName_;
    bool isOpen_ = false;
    bool isMenuPanel_ = true;
    bool keepActive_ = false;
    bool startOpen_ = false;
    Ref<InvPanelManager> manager_;
    Ref<InvDisplayPanel> previous_;
};

}  // namespace engine
