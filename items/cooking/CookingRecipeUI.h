#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SnapToScrollView;
namespace engine {
class GameObject;
class InvActionButton;
class InvCraftingRecipe;
class InvItemView;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace BrindleMark::Cooking {

class CookingManager;

// One row of the cooking screen's recipe list: the product in its header, the ingredients
// joined by "+", the result; a recipe not yet learned shows closed. Submitting the row fills
// the pot from it. Content fields (paths): "recipeHeaderItemView", "headerText",
// "ingredientItemVeiws" and "plusGameobjects" (lists), "resultItemVeiw", "actionButton"
// (else the button on this object).
class CookingRecipeUI : public engine::Component {
public:
    static constexpr const char* UnknownRecipe = "UnknownRecipe";

    engine::Ref<engine::InvItemView> recipeHeaderItemView;
    engine::Ref<engine::ui::TextLabel> headerText;
    std::vector<engine::Ref<engine::InvItemView>> ingredientItemVeiws;
    std::vector<engine::Ref<engine::GameObject>> plusGameobjects;
    engine::Ref<engine::InvItemView> resultItemVeiw;
    engine::Ref<engine::InvActionButton> actionButton;
    engine::Ref<SnapToScrollView> snapToScrollView;
    engine::Ref<CookingManager> controller;
    const engine::InvCraftingRecipe* recipe = nullptr;

    engine::InvActionButton* Button() const { return actionButton.get(); }

    void Init(CookingManager* controller, const engine::InvCraftingRecipe* recipe, bool opened,
              SnapToScrollView* snapToScrollView);
    void HideAllConstituents();
    void FillInfoForRecipe(const engine::InvCraftingRecipe& recipe, bool opened);
    void PlayerClickedOnRecipeUI();
    void GameobjectSelectedScrollViewNotifier();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    int selectListener_ = 0;
    int submitListener_ = 0;
};

}  // namespace BrindleMark::Cooking
