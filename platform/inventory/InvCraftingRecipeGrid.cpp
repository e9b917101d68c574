/*
 * Routes input on recipe boxes to the grid and the crafting menu. Clicks, submits and the parent
 * button's events end in Select, which tells the grid which box is current, or in Choose, which
 * hands the recipe to the menu. Draw has to run before the boxes are shown or hidden, since
 * visibility depends on the recipe each box holds. The grid stores only an index and collects its
 * boxes afresh on each call, so that index is good only while the child order stays the same.
 */
#include "platform/inventory/InvCraftingRecipeGrid.h"

#include <algorithm>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/inventory/IBrindleMarkBridge.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvCrafter.h"
#include "platform/inventory/InvCraftingMenu.h"

namespace engine {

void InvCraftingRecipeBox::Configure(const ConfigNode& fields) {
    fields.Reference("parent", parent_);
}

void InvCraftingRecipeBox::Start() {
    GameObject* parent = Parent();
    // Only a button on another object is wired; events on the box's own object arrive through
    // OnPointerClick and OnSubmit.
    auto* button = parent != &gameObject() ? parent->GetComponent<InvActionButton>() : nullptr;
    if (!button || wired_) return;
    // Nothing here removes the listeners, so they hold a Ref and do nothing once the box is gone.
    const Ref<InvCraftingRecipeBox> self(this);
    button->onSelect.AddListener([self] {
        if (InvCraftingRecipeBox* box = self.get()) box->Select();
    });
    button->onSubmit().AddListener([self] {
        if (InvCraftingRecipeBox* box = self.get()) box->Choose();
    });
    wired_ = true;
}

// Falls back from the configured object to the own parent and then to the box's object, so it
// never returns null and callers use the result unchecked.
GameObject* InvCraftingRecipeBox::Parent() const {
    if (GameObject* parent = parent_.get()) return parent;
    GameObject* own = gameObject().parent();
    return own ? own : &gameObject();
}

void InvCraftingRecipeBox::Select() {
    if (auto* grid = GetComponentInParent<InvCraftingRecipeGrid>()) grid->OnBoxSelected(*this);
}

bool InvCraftingRecipeBox::Choose() {
    if (!recipe_) return false;
    auto* menu = GetComponentInParent<InvCraftingMenu>();
    return menu && menu->ChooseRecipe(*recipe_);
}

void InvCraftingRecipeBox::OnPointerClick(ui::PointerEventData& /*eventData*/) {
    Select();
    Choose();
}

void InvCraftingRecipeBox::OnSubmit(ui::BaseEventData& /*eventData*/) {
    Choose();
}

std::vector<InvCraftingRecipeBox*> InvCraftingRecipeGrid::Boxes() const {
    return gameObject().GetComponentsInChildren<InvCraftingRecipeBox>(true);
}

void InvCraftingRecipeGrid::Draw(const InvCrafter* crafter) {
    const std::vector<InvCraftingRecipeBox*> boxes = Boxes();
    const size_t recipes = crafter ? crafter->Recipes().size() : 0;
    // With 3 recipes and 5 boxes, boxes 0 to 2 are filled and 3 and 4 are emptied. Recipes beyond
    // the last box are not held by any box.
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetRecipe(i < recipes ? crafter->Recipes()[i] : nullptr);
    currentIndex_ = -1;
}

void InvCraftingRecipeGrid::HideEmptySlotsAndSlotsWithNotLearnedItems(int32_t /*count*/,
                                                                      const std::vector<bool>& recipesToShow) {
    const std::vector<InvCraftingRecipeBox*> boxes = Boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // With recipes in boxes 0 to 2 and the flags {true, false}, only box 0 shows: box 1 is
        // refused and box 2 has no flag.
        const bool show = boxes[i]->Recipe() && i < recipesToShow.size() && recipesToShow[i];
        boxes[i]->Parent()->SetActive(show);
    }
    RecipeBoxesDrawn.Invoke();
    // The shown boxes changed: the menu's gamepad links follow them.
    if (auto* menu = GetComponentInParent<InvCraftingMenu>()) menu->UpdateNavigation();
}

void InvCraftingRecipeGrid::OnBoxSelected(InvCraftingRecipeBox& box) {
    // Selecting an empty box leaves the previous one current.
    if (!box.Recipe()) return;
    const std::vector<InvCraftingRecipeBox*> boxes = Boxes();
    const auto it = std::find(boxes.begin(), boxes.end(), &box);
    if (it == boxes.end()) return;
    // Stored before the bridge runs, so a bridge that reads CurrentIndex gets the new box.
    currentIndex_ = static_cast<int32_t>(it - boxes.begin());
    if (auto* bridge = gameObject().GetComponent<BrindleMark::IBrindleMarkBridge>()) bridge->Execute();
}

InvCraftingRecipeBox* InvCraftingRecipeGrid::BoxAt(int32_t index) const {
    const std::vector<InvCraftingRecipeBox*> boxes = Boxes();
    if (index < 0 || static_cast<size_t>(index) >= boxes.size()) return nullptr;
    return boxes[static_cast<size_t>(index)];
}

HOLLOWMERE_REGISTER_COMPONENT(InvCraftingRecipeBox)
HOLLOWMERE_REGISTER_COMPONENT(InvCraftingRecipeGrid)

}  // namespace engine
