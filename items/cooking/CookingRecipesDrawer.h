#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class SnapToScrollView;
namespace engine {
class GameObject;
class InvCraftingRecipe;
}  // namespace engine

namespace BrindleMark::Cooking {

class CookingManager;

// Lists a station's recipes on the cooking screen, one pooled row each, opened when the recipe
// needs no learning. Content fields: "cookingRecipeUIItem" (row template, pooled by the object
// pool manager), "snapRecipiesToScrollView" (path).
class CookingRecipesDrawer : public engine::Component {
public:
    std::string cookingRecipeUIItem;
    engine::Ref<SnapToScrollView> snapRecipiesToScrollView;
    std::vector<engine::Ref<engine::GameObject>> cookingRecipes;
    engine::Ref<CookingManager> controller;
    engine::Ref<engine::GameObject> openedRecepiesParent;

    void Init(CookingManager* controller, engine::GameObject* openedRecepiesParent);
    // Releases the rows shown and draws one per recipe in order; with centerOnLastRecipe the
    // list scrolls back to the row it showed last.
    void Draw(const std::vector<const engine::InvCraftingRecipe*>& recipies, bool centerOnLastRecipe);
    void ClearRecipesUI();

    void Configure(const engine::ConfigNode& fields) override;
};

}  // namespace BrindleMark::Cooking
