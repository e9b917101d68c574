/*
 * Overwrites the authored positions of a set of interface elements with fixed ones, once, at Start
 * on a mobile platform. Configure fills the references and Start sends each through Place, which
 * changes x and, when given one, y. The old positions are not kept, so nothing here can restore
 * them.
 */
#include "menus/services/MobileElementsPositions.h"

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace BrindleMark::UI {

namespace {

// An element's new anchored x, and its new y when the table gives one.
void Place(const engine::Ref<engine::ui::RectTransform>& element, float x, std::optional<float> y = std::nullopt) {
    // A reference that was not configured is skipped, so a scene may lack some of the elements.
    if (!element) return;
    // The present position is read for its y: an element at (5, 12) placed with x -110 alone ends
    // at (-110, 12), while -78 and -45 together give (-78, -45).
    const engine::Vector2 at = element->anchoredPosition();
    element->SetAnchoredPosition({x, y.value_or(at.y)});
}

}  // namespace

void MobileElementsPositions::Configure(const engine::ConfigNode& fields) {
    fields.Reference("moveNextDialogueButton", moveNextDialogueButton);
    fields.Reference("menuButton", menuButton);
    fields.Reference("gameplayInfoUI", gameplayInfoUI);
    fields.Reference("healthAndEnergy", healthAndEnergy);
    fields.Reference("backButtonMenu", backButtonMenu);
    fields.Reference("storageBackButtonMenu", storageBackButtonMenu);
    fields.Reference("craftBackButtonMenu", craftBackButtonMenu);
    fields.Reference("shopBackButtonMenu", shopBackButtonMenu);
    fields.Reference("shopModifiers", shopModifiers);
    fields.Reference("shopCoins", shopCoins);
    fields.Reference("upgradeBackButtonMenu", upgradeBackButtonMenu);
    fields.Reference("cookBackButtonMenu", cookBackButtonMenu);
    fields.Reference("shopCook", shopCook);
    fields.Reference("shopUpgrade", shopUpgrade);
    fields.Reference("shopCraft", shopCraft);
}

void MobileElementsPositions::Start() {
    if (!engine::Application::isMobilePlatform()) return;
    // The button is not moved; its layout group gets 30 of padding on all four sides, and without
    // such a group it stays as it is.
    if (moveNextDialogueButton)
        if (auto* layout = moveNextDialogueButton->GetComponent<engine::ui::VerticalLayoutGroup>())
            layout->SetPadding(
                {kDialogueButtonPadding, kDialogueButtonPadding, kDialogueButtonPadding, kDialogueButtonPadding});
    // The numbers are anchored positions, not offsets, so applying them again would give the same
    // layout.
    Place(menuButton, -78, -45);
    Place(gameplayInfoUI, -64.5f, -36.2f);
    Place(healthAndEnergy, 20, -32);
    Place(backButtonMenu, 400, -96.4f);
    // From here on only x is given, and each element keeps its authored height.
    Place(storageBackButtonMenu, 400);
    Place(craftBackButtonMenu, 400);
    Place(shopBackButtonMenu, 200);
    Place(shopModifiers, 320);
    Place(shopCoins, -110);
    Place(shopCook, -110);
    Place(shopUpgrade, -110);
    Place(shopCraft, -110);
    Place(upgradeBackButtonMenu, 400);
    Place(cookBackButtonMenu, 400);
    engine::Log::Info("Mobile positions: the menu button, the info and the back buttons moved for the touch controls");
}

HOLLOWMERE_REGISTER_COMPONENT(MobileElementsPositions)

}  // namespace BrindleMark::UI
