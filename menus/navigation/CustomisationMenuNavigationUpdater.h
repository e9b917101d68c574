#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/ui/Selectable.h"

namespace BrindleMark::Navigation {

// The character screen's links: the section buttons' row on top, the chosen section's form
// grid and colour grid below it, the fixed buttons around them. Grid widths are read from the
// grids' layouts, so the rules work on any width. A request rebuilds one frame later, when the
// section's new buttons exist. Outside the rules' limits (fewer than two buttons in a grid, a
// colour grid wider than three per section button) every index is kept inside its list or
// the link is not written.
class CustomisationMenuNavigationUpdater : public engine::Component, public IUINavigationUpdater {
public:
    // "exitButton", "nameInput", "maleButton", "femaleButton", "leftArrowBtn", "rightArrowBtn",
    // "revertButton", "confirmButton", "randomCharacterButton"; the grid parents
    // "chooseCustomisationElementParent", "formVariantParent", "colorVariantParent",
    // "colorVariantWithScrollbarContentParent", "colorVariantWithScrollbarParent".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // The argument is not used: starts NavigationCr.
    void UpdateUINavigation(engine::ui::Selectable* updateInitializedByThisSelectable) override;
    engine::Routine NavigationCr();
    // The rebuild itself, at once.
    void Rebuild();

    // The controls of the parent's children active by themselves, in child order.
    static std::vector<engine::ui::Selectable*> GetSelectablesForParent(const engine::GameObject* parent);
    void ClearSelectablesLists();

    // The fixed buttons' building blocks; a missing button is skipped.
    void ExitButtonNavigation(engine::ui::Selectable* up, engine::ui::Selectable* down, engine::ui::Selectable* left,
                              engine::ui::Selectable* right);
    void MaleButtonNavigation(engine::ui::Selectable* left);
    void FemaleButtonNavigation(engine::ui::Selectable* right);
    void RandomButtonNavigation(engine::ui::Selectable* right);
    void ConformButtonNavigation(engine::ui::Selectable* right);
    void RevertButtonNavigation(engine::ui::Selectable* left);
    void RightArrowButtonNavigation(engine::ui::Selectable* right);
    void LeftArrowButtonNavigation(engine::ui::Selectable* left);
    void InputFieldButtonNavigation(engine::ui::Selectable* left);

    const std::vector<engine::ui::Selectable*>& SelectablesChooseElement() const { return selectablesChooseElement; }
    const std::vector<engine::ui::Selectable*>& SelectablesFormVariant() const { return selectablesFormVariant; }
    const std::vector<engine::ui::Selectable*>& SelectablesColorVariant() const { return selectablesColorVariant; }

    engine::Ref<engine::ui::Selectable> exitButton;
    engine::Ref<engine::ui::Selectable> nameInput;
    engine::Ref<engine::ui::Selectable> maleButton;
    engine::Ref<engine::ui::Selectable> femaleButton;
    engine::Ref<engine::ui::Selectable> leftArrowBtn;
    engine::Ref<engine::ui::Selectable> rightArrowBtn;
    engine::Ref<engine::ui::Selectable> revertButton;
    engine::Ref<engine::ui::Selectable> confirmButton;
    engine::Ref<engine::ui::Selectable> randomCharacterButton;
    engine::Ref<engine::GameObject> chooseCustomisationElementParent;
    engine::Ref<engine::GameObject> formVariantParent;
    engine::Ref<engine::GameObject> colorVariantParent;
    engine::Ref<engine::GameObject> colorVariantWithScrollbarContentParent;
    engine::Ref<engine::GameObject> colorVariantWithScrollbarParent;

private:
    void FullBuild();
    void SectionOnlyBuild();
    void NavigationChooseElement();
    void NavigationFormVariants();
    void NavigationColorVariants();
    void FixedButtons();
    engine::ui::Selectable* MaleOrName() const;
    engine::ui::Selectable* FemaleOrRandom() const;

    // Lists of the sections (E), forms (F) and colours (C) and their columns per row. The
    // lists hold plain pointers only during a rebuild, which runs within one call.
    std::vector<engine::ui::Selectable*> selectablesChooseElement;
    std::vector<engine::ui::Selectable*> selectablesFormVariant;
    std::vector<engine::ui::Selectable*> selectablesColorVariant;
    int countOfChooseElementsInRow = 0;
    int countOfFormVariantInRow = 0;
    int countOfColorVariantInRow = 0;
};

}  // namespace BrindleMark::Navigation
