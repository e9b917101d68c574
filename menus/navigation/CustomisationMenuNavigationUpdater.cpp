/*
 * Rebuilds directional links between three grids (sections, forms, colours) and the fixed buttons
 * beside them. A request starts a routine that waits a frame and calls Rebuild, which fills the
 * shared lists and row widths, links the grids, and finally links the fixed buttons from those
 * same lists. When no form or colour parent is active, a shorter build links the sections alone
 * and leaves the other two lists empty. Later passes may overwrite links set by earlier ones, so
 * the order of the passes matters.
 */
#include "menus/navigation/CustomisationMenuNavigationUpdater.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "menus/navigation/NavigationLinks.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"

namespace BrindleMark::Navigation {

using engine::ui::Selectable;
using List = std::vector<Selectable*>;
using Index = std::ptrdiff_t;

namespace {

// These are reserve sizes for the three lists, not limits: a grid with more controls is still
// gathered and linked in full.
constexpr size_t kSectionsCapacity = 6;
constexpr size_t kFormsCapacity = 12;
constexpr size_t kColoursCapacity = 45;
// The section above a form column: column m (1 to 7) sits under section kSectionOverForm[m - 1].
constexpr std::array<Index, 7> kSectionOverForm{1, 1, 2, 3, 3, 4, 5};

Index Size(const List& list) {
    return static_cast<Index>(list.size());
}

// The control at an index kept inside the list; none for an empty list.
Selectable* Clamped(const List& list, Index i) {
    // The early return also protects the clamp, whose upper bound would be -1 for an empty list,
    // below its lower bound.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(std::clamp<Index>(i, 0, Size(list) - 1))];
}

Selectable* Last(const List& list) {
    return list.empty() ? nullptr : list.back();
}

// Columns per row from the parent's grid layout; without one, the whole list is one row.
int Columns(const engine::GameObject* parent, const List& list) {
    const auto* grid = parent ? parent->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
    // The floor of 1 matters even for an empty list: the widths are used as loop steps and as
    // divisors, so a width of 0 would make a loop endless or divide by zero.
    return std::max(1, grid ? grid->constraintCount() : static_cast<int>(list.size()));
}

bool ActiveInHierarchy(const engine::Ref<Selectable>& control) {
    return control && control->gameObject().activeInHierarchy();
}

bool ActiveSelf(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// Integer ceiling of a / b for positive b.
Index CeilDiv(Index a, Index b) {
    // Rounds up without floating point: CeilDiv(4, 3) is 6 / 3 = 2, while CeilDiv(3, 3) is 5 / 3 =
    // 1.
    return (a + b - 1) / b;
}

}  // namespace

void CustomisationMenuNavigationUpdater::Configure(const engine::ConfigNode& fields) {
    fields.Reference("exitButton", exitButton);
    fields.Reference("nameInput", nameInput);
    fields.Reference("maleButton", maleButton);
    fields.Reference("femaleButton", femaleButton);
    fields.Reference("leftArrowBtn", leftArrowBtn);
    fields.Reference("rightArrowBtn", rightArrowBtn);
    fields.Reference("revertButton", revertButton);
    fields.Reference("confirmButton", confirmButton);
    fields.Reference("randomCharacterButton", randomCharacterButton);
    fields.Reference("chooseCustomisationElementParent", chooseCustomisationElementParent);
    fields.Reference("formVariantParent", formVariantParent);
    fields.Reference("colorVariantParent", colorVariantParent);
    fields.Reference("colorVariantWithScrollbarContentParent", colorVariantWithScrollbarContentParent);
    fields.Reference("colorVariantWithScrollbarParent", colorVariantWithScrollbarParent);
}

void CustomisationMenuNavigationUpdater::Awake() {
    selectablesChooseElement.reserve(kSectionsCapacity);
    selectablesFormVariant.reserve(kFormsCapacity);
    selectablesColorVariant.reserve(kColoursCapacity);
}

void CustomisationMenuNavigationUpdater::UpdateUINavigation(Selectable*) {
    StartRoutine(NavigationCr());
}

engine::Routine CustomisationMenuNavigationUpdater::NavigationCr() {
    // The only suspension point. Everything after it runs in one go, so the plain pointers
    // gathered by Rebuild are not held across a frame while the links are written.
    co_await engine::NextFrame{};
    Rebuild();
}

void CustomisationMenuNavigationUpdater::Rebuild() {
    // One active parent out of the three is enough for the full build. The scroll view is tested
    // through its outer parent here, while FullBuild takes the colours from its content parent.
    if (ActiveSelf(formVariantParent) || ActiveSelf(colorVariantParent) || ActiveSelf(colorVariantWithScrollbarParent))
        FullBuild();
    else
        SectionOnlyBuild();
    // Must come last, since it picks its targets from the lists and widths that either build has
    // just filled.
    FixedButtons();
}

List CustomisationMenuNavigationUpdater::GetSelectablesForParent(const engine::GameObject* parent) {
    return GatherControls(parent);
}

void CustomisationMenuNavigationUpdater::ClearSelectablesLists() {
    // Only the lists are emptied; the row widths stay until a build sets them again.
    selectablesChooseElement.clear();
    selectablesFormVariant.clear();
    selectablesColorVariant.clear();
}

Selectable* CustomisationMenuNavigationUpdater::MaleOrName() const {
    // The control to the right of the grids. The name input stands in while the male button is
    // hidden, so a form row's right link does not lead to a hidden button.
    return ActiveInHierarchy(maleButton) ? maleButton.get() : nameInput.get();
}

Selectable* CustomisationMenuNavigationUpdater::FemaleOrRandom() const {
    // The counterpart on the left side of the form grid, with the random button standing in for a
    // hidden female button.
    return ActiveInHierarchy(femaleButton) ? femaleButton.get() : randomCharacterButton.get();
}

// Gathers all three lists and widths before linking anything, because each linking pass also
// points into the other two grids. Linking the sections before the forms were gathered would send
// their down links to the wrong place.
void CustomisationMenuNavigationUpdater::FullBuild() {
    ClearSelectablesLists();
    selectablesChooseElement = GetSelectablesForParent(chooseCustomisationElementParent.get());
    countOfChooseElementsInRow = Columns(chooseCustomisationElementParent.get(), selectablesChooseElement);
    selectablesFormVariant = GetSelectablesForParent(formVariantParent.get());
    countOfFormVariantInRow = Columns(formVariantParent.get(), selectablesFormVariant);
    // The two colour containers are alternatives: the plain grid is used while it is active in the
    // hierarchy, otherwise the scroll view's content. The same choice supplies both the list and
    // its width, which must belong together.
    const engine::GameObject* colours = colorVariantParent && colorVariantParent->activeInHierarchy()
                                            ? colorVariantParent.get()
                                            : colorVariantWithScrollbarContentParent.get();
    selectablesColorVariant = GetSelectablesForParent(colours);
    countOfColorVariantInRow = Columns(colours, selectablesColorVariant);
    NavigationChooseElement();
    NavigationFormVariants();
    NavigationColorVariants();
}

void CustomisationMenuNavigationUpdater::NavigationChooseElement() {
    const List& E = selectablesChooseElement;
    const List& F = selectablesFormVariant;
    const List& C = selectablesColorVariant;
    const Index cF = countOfFormVariantInRow;
    const Index cC = countOfColorVariantInRow;
    // Only the first row of sections is linked here. A layout width of 8 with 6 sections gives 6,
    // so the indices below stay inside the list.
    const Index row = std::min<Index>(countOfChooseElementsInRow, Size(E));
    if (row == 0) return;
    // Down from a section into the forms, else into the colours, else as it was.
    const auto down = [&](Index formIndex, bool formFits, Index colourIndex, bool colourFits) {
        // When the wanted form does not fit, the end of the first form row is used: width 7 with 5
        // forms gives index 4.
        if (!F.empty()) return IfThere(formFits ? At(F, formIndex) : F[static_cast<size_t>(std::min(cF, Size(F)) - 1)]);
        if (!C.empty())
            return IfThere(colourFits ? At(C, colourIndex) : C[static_cast<size_t>(std::min(cC, Size(C)) - 1)]);
        // An unset value, not a null one, so the existing down link survives when there is nothing
        // below.
        return std::optional<Selectable*>{};
    };
    // The first section is handled apart because its left neighbour is the random button. If it is
    // also the only one in the row, its right link goes straight to the name input.
    ChangeLinks(E[0], {.up = IfThere(exitButton.get()),
                       .down = !F.empty() ? IfThere(F[0]) : IfThere(At(C, 0)),
                       .left = IfThere(randomCharacterButton.get()),
                       .right = IfThere(row == 1 ? nameInput.get() : At(E, 1))});
    // Sections between the ends step two forms and three colours at a time. Section 2 aims at form
    // 3 if there are more than 4 forms; without forms it aims at colour 7 if there are more than 7
    // colours.
    for (Index j = 1; j + 1 < row; ++j)
        ChangeLinks(E[static_cast<size_t>(j)],
                    {.up = IfThere(exitButton.get()),
                     .down = down(2 * j - 1, 2 * j < Size(F), 3 * j + 1, 3 * j + 1 < Size(C)),
                     .left = E[static_cast<size_t>(j - 1)],
                     .right = E[static_cast<size_t>(j + 1)]});
    // A single section already has all its links from the first call, and the code below would
    // index E[-1] for its left neighbour.
    if (row < 2) return;
    const Index cE = row;
    // The last section leads right to the name input. With 6 sections and 8 forms in one row, form
    // 9 is wanted but 10 < 8 fails, so the down link goes to form 7, the end of that row.
    ChangeLinks(E[static_cast<size_t>(cE - 1)],
                {.up = IfThere(exitButton.get()),
                 .down = down(2 * cE - 3, 2 * cE - 2 < Size(F), 3 * cE - 3, 3 * cE - 3 < Size(C)),
                 .left = E[static_cast<size_t>(cE - 2)],
                 .right = IfThere(nameInput.get())});
}

// Links the forms in four passes: the first form, the inner columns, the first column of later
// rows, then the last column. Up from the top row leads to the sections, and down from the bottom
// leads to the colours. Each form gets its links from its index and the row width, so a short last
// row needs no padding.
void CustomisationMenuNavigationUpdater::NavigationFormVariants() {
    const List& E = selectablesChooseElement;
    const List& F = selectablesFormVariant;
    const List& C = selectablesColorVariant;
    if (F.empty()) return;
    const Index n = Size(F);
    const Index cF = countOfFormVariantInRow;
    const Index cC = countOfColorVariantInRow;
    Selectable* male = MaleOrName();
    Selectable* female = FemaleOrRandom();
    // The final form has no successor, so its right link leaves the grid for the male button or
    // the name input.
    const auto nextOrMale = [&](Index k) { return IfThere(k + 1 < n ? F[static_cast<size_t>(k + 1)] : male); };

    ChangeLinks(F[0], {.up = IfThere(At(E, 0)),
                       .down = IfThere(cF < n ? F[static_cast<size_t>(cF)] : At(C, 0)),
                       .left = IfThere(female),
                       .right = nextOrMale(0)});
    // Inner columns exist only from a width of 3. For width 7, m runs from 1 to 5, and columns 0
    // and 6 are left to the passes below.
    if (cF >= 3)
        for (Index rowStart = 0; rowStart < n; rowStart += cF)
            for (Index m = 1; m <= cF - 2 && rowStart + m < n; ++m) {
                const Index k = rowStart + m;
                Selectable* up = nullptr;
                // True for inner forms from the second row on, since there k - cF is at least m.
                // In the first row k equals m and the section table decides instead.
                if (k - cF >= 1) {
                    up = F[static_cast<size_t>(k - cF)];
                } else {
                    // Column 4 maps to section 3; with only 3 sections that is cut to 2, the last
                    // one. With no sections t becomes -1 and Clamped returns null, so no up link
                    // is written.
                    Index t = m <= Index(kSectionOverForm.size()) ? kSectionOverForm[static_cast<size_t>(m - 1)] : 0;
                    if (t + 1 >= Size(E)) t = Size(E) - 1;
                    up = Clamped(E, t);
                }
                // Under the last form, one form column spans two colours: column 3 leads to colour
                // 6 if there are at least 8 colours, else to the last colour. With 10 forms in
                // rows of 7, form 4 has nothing below it (11 is past the end) and drops to the
                // colours too.
                Selectable* down =
                    k + cF < n ? F[static_cast<size_t>(k + cF)] : (2 * m + 1 < Size(C) ? At(C, 2 * m) : Last(C));
                ChangeLinks(F[static_cast<size_t>(k)], {.up = IfThere(up),
                                                        .down = IfThere(down),
                                                        .left = F[static_cast<size_t>(k - 1)],
                                                        .right = nextOrMale(k)});
            }
    // Starts at the second row, because the first form was linked above. Left leaves the grid here
    // instead of running back to the end of the previous row.
    for (Index k = cF; k < n; k += cF)
        ChangeLinks(F[static_cast<size_t>(k)], {.up = F[static_cast<size_t>(k - cF)],
                                                .down = IfThere(k + cF < n ? F[static_cast<size_t>(k + cF)] : At(C, 0)),
                                                .left = IfThere(female),
                                                .right = nextOrMale(k)});
    // Runs after the general passes, so a full row's last form goes right to the side button and
    // not on to the next row. With 10 forms in rows of 7 only form 6 is visited; form 9 ends a
    // short row and has its right link from nextOrMale.
    for (Index k = cF - 1; k < n; k += cF) {
        Selectable* down = k + cF < n - 1
                               ? F[static_cast<size_t>(k + cF)]
                               : Clamped(C, std::min<Index>((3 * (k % std::max<Index>(cC, 1))) / 2, Size(C) - 1));
        ChangeLinks(F[static_cast<size_t>(k)], {.up = IfThere(k >= cF ? F[static_cast<size_t>(k - cF)] : Last(E)),
                                                .down = IfThere(down),
                                                .left = IfThere(At(F, k - 1)),
                                                .right = IfThere(male)});
    }
}

// Links the colours in the same order of passes as the forms. Here the sides lead to the two arrow
// buttons, and below the last row the links return to the sections, except that a first colour
// with no row beneath it leads down to the exit button.
void CustomisationMenuNavigationUpdater::NavigationColorVariants() {
    const List& E = selectablesChooseElement;
    const List& F = selectablesFormVariant;
    const List& C = selectablesColorVariant;
    if (C.empty()) return;
    const Index n = Size(C);
    const Index nF = Size(F);
    const Index cF = countOfFormVariantInRow;
    const Index cC = countOfColorVariantInRow;
    Selectable* leftArrow = leftArrowBtn.get();
    Selectable* rightArrow = rightArrowBtn.get();
    const auto nextOrArrow = [&](Index k) { return IfThere(k + 1 < n ? C[static_cast<size_t>(k + 1)] : leftArrow); };
    // The section above colour column m: three colour columns to a section.
    const auto sectionOver = [&](Index m) { return Clamped(E, CeilDiv(m + 1, 3) - 1); };

    // Up from the first colour leads to the start of the last form row: 10 forms in rows of 7 give
    // 7 * (9 / 7) = 7. Without forms it leads to the first section.
    Selectable* firstUp = F.empty() ? At(E, 0) : (nF <= cF ? F[0] : F[static_cast<size_t>(cF * ((nF - 1) / cF))]);
    ChangeLinks(C[0], {.up = IfThere(firstUp),
                       .down = IfThere(cC < n ? C[static_cast<size_t>(cC)] : exitButton.get()),
                       .left = IfThere(rightArrow),
                       .right = nextOrArrow(0)});
    if (cC >= 3)
        for (Index rowStart = 0; rowStart < n; rowStart += cC)
            for (Index m = 1; m <= cC - 2 && rowStart + m < n; ++m) {
                const Index k = rowStart + m;
                Selectable* up = nullptr;
                if (k >= cC) {
                    up = C[static_cast<size_t>(k - cC)];
                } else if (F.empty()) {
                    up = sectionOver(m);
                } else if (nF <= m / 2 + 1) {
                    // Too few forms to reach this column, so the last one serves: at m = 6, four
                    // forms or fewer all give the last form.
                    up = Last(F);
                } else {
                    // Aims at the last form row, two colours to a form. With 10 forms in rows of
                    // 7, m = 4 gives 7 + 2 = form 9.
                    const Index into = nF - nF % cF + m / 2;
                    // A target past the end moves up one row: with the same 10 forms, m = 6 gives
                    // 10, which becomes form 3. A full last row also takes this path: 14 forms and
                    // m = 4 give 16, then 9.
                    up = into < nF ? F[static_cast<size_t>(into)] : (into - cF >= 1 ? Clamped(F, into - cF) : Last(F));
                }
                ChangeLinks(C[static_cast<size_t>(k)],
                            {.up = IfThere(up),
                             .down = IfThere(k + cC < n ? C[static_cast<size_t>(k + cC)] : sectionOver(m)),
                             .left = C[static_cast<size_t>(k - 1)],
                             .right = nextOrArrow(k)});
            }
    // The first column of the later rows leads left to the right arrow, and its lowest colour
    // leads down to the first section.
    for (Index k = cC; k < n; k += cC)
        ChangeLinks(C[static_cast<size_t>(k)], {.up = C[static_cast<size_t>(k - cC)],
                                                .down = IfThere(k + cC < n ? C[static_cast<size_t>(k + cC)] : At(E, 0)),
                                                .left = IfThere(rightArrow),
                                                .right = nextOrArrow(k)});
    // Last in order so that its right link, to the left arrow, replaces the step to the next row's
    // first colour set by earlier passes.
    for (Index k = cC - 1; k < n; k += cC) {
        Selectable* up = nullptr;
        if (k - cC >= 1)
            up = C[static_cast<size_t>(k - cC)];
        else if (F.empty())
            up = Last(E);
        else
            up = k / 2 + 1 < nF ? F[static_cast<size_t>(k / 2)] : Last(F);
        ChangeLinks(C[static_cast<size_t>(k)], {.up = IfThere(up),
                                                .down = IfThere(k + cC < n ? C[static_cast<size_t>(k + cC)] : Last(E)),
                                                .left = IfThere(At(C, k - 1)),
                                                .right = IfThere(leftArrow)});
    }
}

void CustomisationMenuNavigationUpdater::SectionOnlyBuild() {
    // Emptying the form and colour lists is what sends FixedButtons into its sections-only branch;
    // entries left from an earlier full build would be taken as link targets.
    ClearSelectablesLists();
    countOfFormVariantInRow = 0;
    countOfColorVariantInRow = 0;
    selectablesChooseElement = GetSelectablesForParent(chooseCustomisationElementParent.get());
    countOfChooseElementsInRow = Columns(chooseCustomisationElementParent.get(), selectablesChooseElement);
    const List& E = selectablesChooseElement;
    const Index cE = countOfChooseElementsInRow;
    const Index row = std::min<Index>(cE, Size(E));
    for (Index j = 0; j < row; ++j) {
        // Down goes to the section one row below if there is one, else to the exit button. With 8
        // sections in rows of 6, section 1 leads to section 7 and section 2 leads to the exit.
        LinkChange change{.up = IfThere(exitButton.get()),
                          .down = IfThere(j + cE < Size(E) ? E[static_cast<size_t>(j + cE)] : exitButton.get())};
        change.left = IfThere(j == 0 ? randomCharacterButton.get() : E[static_cast<size_t>(j - 1)]);
        change.right = IfThere(j + 1 == row ? nameInput.get() : E[static_cast<size_t>(j + 1)]);
        ChangeLinks(E[static_cast<size_t>(j)], change);
    }
}

void CustomisationMenuNavigationUpdater::FixedButtons() {
    const List& E = selectablesChooseElement;
    const List& F = selectablesFormVariant;
    const List& C = selectablesColorVariant;
    Selectable* firstSection = At(E, 0);
    Selectable* lastSection = Last(E);
    RandomButtonNavigation(firstSection);
    InputFieldButtonNavigation(lastSection);
    // The grid nearest the top supplies the targets for the male and female buttons: forms first,
    // then colours. With neither, the sections take their place.
    const List* L = !F.empty() ? &F : (!C.empty() ? &C : nullptr);
    if (L) {
        const Index cL = L == &F ? countOfFormVariantInRow : countOfColorVariantInRow;
        FemaleButtonNavigation(L->front());
        // The male button leads left to the end of the grid's first row; a width of 7 with 5 forms
        // gives index 4.
        MaleButtonNavigation(Clamped(*L, std::min<Index>(cL, Size(*L)) - 1));
    } else {
        FemaleButtonNavigation(firstSection);
        MaleButtonNavigation(lastSection);
    }
    if (F.empty() && C.empty()) {
        RightArrowButtonNavigation(firstSection);
        ConformButtonNavigation(firstSection);
        RevertButtonNavigation(lastSection);
        LeftArrowButtonNavigation(lastSection);
        ExitButtonNavigation(firstSection, firstSection, nullptr, nullptr);
        return;
    }
    // The rest reads C[0] and C.back(), which need at least one colour.
    if (C.empty()) return;
    const Index n = Size(C);
    const Index cC = countOfColorVariantInRow;
    RightArrowButtonNavigation(C[0]);
    ConformButtonNavigation(C[0]);
    // The end of the first colour row, or the last colour when all of them fit in one row.
    Selectable* rowEnd = cC < n ? C[static_cast<size_t>(cC - 1)] : C.back();
    RevertButtonNavigation(rowEnd);
    LeftArrowButtonNavigation(rowEnd);
    ExitButtonNavigation(cC < n ? C[static_cast<size_t>(n - cC)] : C[0], firstSection, nullptr, nullptr);
}

void CustomisationMenuNavigationUpdater::ExitButtonNavigation(Selectable* up, Selectable* down, Selectable* left,
                                                              Selectable* right) {
    // Left and right are passed on directly, so a null empties them, while a null up or down
    // leaves the old link.
    ChangeLinks(exitButton.get(), {.up = IfThere(up), .down = IfThere(down), .left = left, .right = right});
}

void CustomisationMenuNavigationUpdater::MaleButtonNavigation(Selectable* left) {
    // Names only the left link; the button's other directions stay as they were. The other
    // single-link helpers work the same way.
    ChangeLinks(maleButton.get(), {.left = IfThere(left)});
}

void CustomisationMenuNavigationUpdater::FemaleButtonNavigation(Selectable* right) {
    ChangeLinks(femaleButton.get(), {.right = IfThere(right)});
}

void CustomisationMenuNavigationUpdater::RandomButtonNavigation(Selectable* right) {
    ChangeLinks(randomCharacterButton.get(), {.right = IfThere(right)});
}

void CustomisationMenuNavigationUpdater::ConformButtonNavigation(Selectable* right) {
    ChangeLinks(confirmButton.get(), {.right = IfThere(right)});
}

void CustomisationMenuNavigationUpdater::RevertButtonNavigation(Selectable* left) {
    ChangeLinks(revertButton.get(), {.left = IfThere(left)});
}

void CustomisationMenuNavigationUpdater::RightArrowButtonNavigation(Selectable* right) {
    Selectable* up = ActiveInHierarchy(femaleButton) ? femaleButton.get() : nameInput.get();
    ChangeLinks(rightArrowBtn.get(), {.up = IfThere(up), .right = IfThere(right)});
}

void CustomisationMenuNavigationUpdater::LeftArrowButtonNavigation(Selectable* left) {
    // Up skips a hidden male button and goes to the name input, mirroring the down link set in
    // InputFieldButtonNavigation, so the two controls lead to each other.
    ChangeLinks(leftArrowBtn.get(), {.up = IfThere(MaleOrName()), .left = IfThere(left)});
}

void CustomisationMenuNavigationUpdater::InputFieldButtonNavigation(Selectable* left) {
    // While the male button is hidden, down passes over it to the left arrow.
    Selectable* down = ActiveInHierarchy(maleButton) ? maleButton.get() : leftArrowBtn.get();
    ChangeLinks(nameInput.get(), {.down = IfThere(down), .left = IfThere(left)});
}

HOLLOWMERE_REGISTER_COMPONENT(CustomisationMenuNavigationUpdater)

}  // namespace BrindleMark::Navigation
