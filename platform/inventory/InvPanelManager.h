#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {

class InvDisplayPanel;

// The panels of one screen owner (usually the player): finds them by name and keeps at most one
// menu panel open. Panels below its object register themselves when they wake; others may be
// registered by hand. Configured field: "panelOwner" (object path; default: this object).
class InvPanelManager : public Component {
public:
    GameObject* PanelOwner() const;
    void SetPanelOwner(GameObject* owner) { owner_ = owner; }

    void RegisterPanel(InvDisplayPanel& panel);
    void UnregisterPanel(InvDisplayPanel& panel);
    const std::vector<Ref<InvDisplayPanel>>& Panels() const { return panels_; }
    InvDisplayPanel* GetPanel(std::string_view name) const;
    InvDisplayPanel* MainMenu() const;
    // The open menu panel, or null.
    InvDisplayPanel* SelectedMenuPanel() const;

    // By name; false (logged) when no panel has the name.
    bool OpenPanel(std::string_view name);
    bool ClosePanel(std::string_view name);
    bool TogglePanel(std::string_view name);
    void CloseAllMenus();
    bool IsAnyMenuOpen() const { return SelectedMenuPanel() != nullptr; }

    // Called by panels.
    void NotifyMenuOpening(InvDisplayPanel& panel);

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    // Answers the owner's panel input events ("GameObject_OnInput_TogglePanel_String",
    // "GameObject_OnInput_OpenPanel_String" by name, "GameObject_OnInput_ClosePanel" all menus).
    void Start() override;
    void OnDestroy() override;

private:
    void StopListening();

    Ref<GameObject> owner_;
    const GameObject* listenedOwner_ = nullptr;
    std::array<uint64_t, 3> listeners_{};
    std::vector<Ref<InvDisplayPanel>> panels_;
};

}  // namespace engine
