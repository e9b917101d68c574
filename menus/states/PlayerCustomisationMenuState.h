#pragma once

#include <optional>
#include <string>

#include "menus/states/MenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class PlayerCustomisationUI;

namespace BrindleMark::Menu {

class AreUsureMenu;

// The character screen: a fresh copy of its template on every opening, destroyed on closing.
// The way out is guarded: no leaving with a name that is not accepted, without a chosen sex,
// or with changes the player has not said to throw away.
class PlayerCustomisationMenuState : public MenuState {
public:
    static constexpr const char* kTopPanelName = "Top Panel";
    static constexpr const char* kExitButtonName = "Exit Button";

    // "parentTransform" (object path), "customisationMenuPrefab" and "areUsureMenuPrefab"
    // (template names).
    void Configure(const engine::ConfigNode& fields) override;
    void Open() override;
    void Close() override;
    Menu OwnMenu() const override { return Menu::PlayerCustomisation; }

    // The exit request: closes the menu, or shows the one dialog that says why not yet.
    void CheckIfPlayerHasUnconfirmedChanges();
    void UISubmitPressed();
    void UImove(engine::Vector2 dir);
    // False while a dialog is shown and for the frame after one closed.
    bool HasNosubmenusOpened() const;

    engine::GameObject* customisationMenu() const { return customisationMenu_.get(); }
    PlayerCustomisationUI* playerCustomisationUI() const;
    engine::GameObject* areUsureInstance() const { return areUsureInstance_.get(); }

    engine::Ref<engine::GameObject> parentTransform;
    std::string customisationMenuPrefab;
    std::string areUsureMenuPrefab;

private:
    engine::Routine BlockSpawningOtherMenusCr();
    engine::Routine CloseNextFrame();
    // The dialog with its texts; none (logged) when its template cannot be made. Without
    // greenText the green button is hidden.
    AreUsureMenu* ShowDialog(const std::string& message, const std::string& redText,
                             const std::optional<std::string>& greenText);
    void CloseDialog();
    void RevertAndLeave();

    engine::Ref<engine::GameObject> customisationMenu_;
    engine::Ref<PlayerCustomisationUI> playerCustomisationUI_;
    engine::Ref<engine::GameObject> areUsureInstance_;
    engine::Ref<engine::GameObject> selectedBeforeDialog_;
    bool blockSpawningOtherMenus_ = false;
};

}  // namespace BrindleMark::Menu
