#include "menus/navigation/CenterOnSelectableInScrollView.h"

#include "core/ui/SnapToScrollView.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvCraftingRecipeGrid.h"
#include "platform/ui/RectTransform.h"
#include "player/input/PlayerInput.h"

namespace BrindleMark::Navigation {

void CenterOnSelectableInScrollView::Configure(const engine::ConfigNode& fields) {
    fields.Reference("craftingRecipeGrid", craftingRecipeGrid);
    fields.Reference("snapToScrollView", snapToScrollView);
}

void CenterOnSelectableInScrollView::Execute() {
    if (PlayerInput::LastActiveControllerType() != static_cast<int>(engine::ControllerType::Joystick)) return;
    CenterOnSelectable();
}

void CenterOnSelectableInScrollView::CenterOnSelectable() {
    const engine::InvCraftingRecipeGrid* grid =
        craftingRecipeGrid ? craftingRecipeGrid.get() : GetComponent<engine::InvCraftingRecipeGrid>();
    SnapToScrollView* snap = snapToScrollView.get();
    if (!grid || !snap) return;
    const int32_t index = grid->CurrentIndex();
    if (index < 0) return;
    const engine::InvCraftingRecipeBox* box = grid->BoxAt(index);
    if (!box) return;
    // The box's own rectangle, else the slot that holds it.
    auto* rect = box->GetComponent<engine::ui::RectTransform>();
    if (!rect) rect = box->Parent()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    snap->UpdateScrollView(index, *rect, kSpacing, kTopPadding, kElementsPerRow);
}

HOLLOWMERE_REGISTER_COMPONENT(CenterOnSelectableInScrollView)

}  // namespace BrindleMark::Navigation
