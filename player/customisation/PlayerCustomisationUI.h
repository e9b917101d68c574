#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "player/customisation/PlayerCustomisationSaver.h"

namespace BrindleMark::Menu {
class PlayerCustomisationMenuState;
}

// The character screen: edits the stored look and tells whether it may be left. The look in
// force when the screen was made is remembered, so changes can be told and thrown away.
class PlayerCustomisationUI : public engine::Component {
public:
    static constexpr size_t kNameLettersAtLeast = 2;
    static constexpr size_t kNameLettersAtMost = 20;

    // "nameInputField" (object path of the name field).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Whether the stored name is accepted; errorText says why not, or that a too long name
    // was cut (and accepted).
    bool CheckPlayerNameCorrectness(std::string& errorText);
    bool MustSetSexBeforeExit() const;
    bool HasUnconfirmedChanges() const;
    // Stores the name typed so far.
    void ForceEndNameInput();
    // Stores the look remembered when the screen was made.
    void RevertCustomisation();
    void UISubmitPressed() {}
    // A gamepad move: takes the selection off the name field, unless a dialog is up or has
    // just closed.
    void UImove(engine::Vector2 direction);

    void SetMenuState(BrindleMark::Menu::PlayerCustomisationMenuState* state);
    BrindleMark::Menu::PlayerCustomisationMenuState* MenuState() const { return playerCustomisationMenuState.get(); }
    const PlayerCustomisation& RememberedCustomisation() const { return remembered_; }

    engine::Ref<engine::ui::InputField> nameInputField;

private:
    // The stored look; a stand-in kept here when the game has no saver.
    PlayerCustomisation& Stored();
    const PlayerCustomisation& Stored() const;

    engine::Ref<BrindleMark::Menu::PlayerCustomisationMenuState> playerCustomisationMenuState;
    PlayerCustomisation remembered_;
    PlayerCustomisation withoutSaver_;
};
