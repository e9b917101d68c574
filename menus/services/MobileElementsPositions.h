#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace BrindleMark::UI {

// On phones and tablets, moves a handful of interface elements to the places the touch
// controls leave free; elsewhere every element stays where it was authored.
class MobileElementsPositions : public engine::Component {
public:
    static constexpr float kDialogueButtonPadding = 30;

    // The fields below, each a path.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    engine::Ref<engine::GameObject> moveNextDialogueButton;
    engine::Ref<engine::ui::RectTransform> menuButton, gameplayInfoUI, healthAndEnergy, backButtonMenu,
        storageBackButtonMenu, craftBackButtonMenu, shopBackButtonMenu, shopModifiers, shopCoins, upgradeBackButtonMenu,
        cookBackButtonMenu, shopCook, shopUpgrade, shopCraft;
};

}  // namespace BrindleMark::UI
