/*
 * Checks the links written by the character screen's updater, which joins nine fixed buttons to
 * three grids: sections, forms and colours, stacked in that order. The grids change size with the
 * chosen section, so tests vary counts and column widths, including empty grids and single
 * buttons. Most tests rebuild the links directly; the last goes through the normal update request,
 * which takes effect later. Expected targets are given by position in each grid, counted row by
 * row from 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/navigation/CustomisationMenuNavigationUpdater.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tests/menus/navigation/NavigationFixture.h"

using BrindleMark::Navigation::CustomisationMenuNavigationUpdater;
using namespace navtest;

namespace {

// The character screen: its fixed buttons and three grids whose sizes and widths a test picks.
class CustomisationMenuNavigationUpdaterTest : public NavigationTest {
protected:
    // The fixed buttons are made once per test, while Build may run several times. Links from an
    // earlier layout are therefore still on them when the next one is built, and the updater has
    // to overwrite them.
    void SetUp() override {
        NavigationTest::SetUp();
        updater = engine::GameObject::Create("Screen")->AddComponent<CustomisationMenuNavigationUpdater>();
        exit = Make("Exit");
        name = Make("Name");
        male = Make("Male");
        female = Make("Female");
        leftArrow = Make("LeftArrow");
        rightArrow = Make("RightArrow");
        revert = Make("Revert");
        confirm = Make("Confirm");
        random = Make("Random");
        updater->exitButton = exit;
        updater->nameInput = name;
        updater->maleButton = male;
        updater->femaleButton = female;
        updater->leftArrowBtn = leftArrow;
        updater->rightArrowBtn = rightArrow;
        updater->revertButton = revert;
        updater->confirmButton = confirm;
        updater->randomCharacterButton = random;
    }
    // Makes a parent with n controls and a layout of the given column count. The parent is handed
    // back because the updater is given parents, not lists, and reads the controls and the width
    // from there.
    List Grid(const std::string& label, size_t n, int columns, engine::GameObject** parent) {
        List list = Children(label, n, parent);
        (*parent)->AddComponent<engine::ui::GridLayoutGroup>()->SetConstraintCount(columns);
        return list;
    }
    // Sections, forms and colours; a grid of no controls has its parent hidden.
    void Build(size_t sections, int sectionColumns, size_t forms, int formColumns, size_t colours, int colourColumns) {
        engine::GameObject *sectionParent = nullptr, *formParent = nullptr, *colourParent = nullptr,
                           *scrollContent = nullptr;
        E = Grid("E", sections, sectionColumns, &sectionParent);
        F = Grid("F", forms, formColumns, &formParent);
        C = Grid("C", colours, colourColumns, &colourParent);
        // The scrolling colour list stays empty and hidden in these tests, so the colours come
        // from the plain grid.
        Grid("Scroll", 0, 6, &scrollContent);
        formParent->SetActive(forms > 0);
        colourParent->SetActive(colours > 0);
        scrollContent->SetActive(false);
        updater->chooseCustomisationElementParent = sectionParent;
        updater->formVariantParent = formParent;
        updater->colorVariantParent = colourParent;
        updater->colorVariantWithScrollbarContentParent = scrollContent;
        updater->colorVariantWithScrollbarParent = scrollContent;
        // Rebuilds at once, without waiting for a frame, so a test can read the links straight
        // after Build.
        updater->Rebuild();
    }

    CustomisationMenuNavigationUpdater* updater = nullptr;
    Sel *exit = nullptr, *name = nullptr, *male = nullptr, *female = nullptr, *leftArrow = nullptr,
        *rightArrow = nullptr, *revert = nullptr, *confirm = nullptr, *random = nullptr;
    List E, F, C;
};

TEST_F(CustomisationMenuNavigationUpdaterTest, SixSectionsSixFormsFourWideAndEighteenColoursNineWide) {
    // The forms make rows 0 to 3 and 4 to 5; the colours make rows 0 to 8 and 9 to 17. A short
    // last row of forms and two full rows of colours give each grid edge a different target.
    Build(6, 6, 6, 4, 18, 9);
    // The section row.
    EXPECT_EQ(Up(E[0]), exit);
    EXPECT_EQ(Left(E[0]), random);
    EXPECT_EQ(Right(E[0]), E[1]);
    EXPECT_EQ(Down(E[0]), F[0]);
    // Not a plain match by column: section 2 leads to form 3, the end of the first row, and not to
    // form 2.
    EXPECT_EQ(Down(E[2]), F[3]);
    EXPECT_EQ(Down(E[5]), F[3]) << "past the forms: the end of their first row";
    EXPECT_EQ(Right(E[5]), name);
    // The forms.
    EXPECT_EQ(Up(F[0]), E[0]);
    EXPECT_EQ(Down(F[0]), F[4]);
    EXPECT_EQ(Left(F[0]), female);
    EXPECT_EQ(Up(F[1]), E[1]);
    EXPECT_EQ(Down(F[1]), F[5]);
    // Below form 2 would be form 6, which does not exist, so the link skips the short row and goes
    // to colour 4, the middle of the first colour row. Form 3 does the same.
    EXPECT_EQ(Down(F[2]), C[4]);
    EXPECT_EQ(Up(F[3]), E[5]);
    EXPECT_EQ(Down(F[3]), C[4]);
    EXPECT_EQ(Right(F[3]), male);
    EXPECT_EQ(Up(F[4]), F[0]);
    // The two forms in the last row lead to colours 0 and 2, so a step of one form covers two
    // colours.
    EXPECT_EQ(Down(F[4]), C[0]);
    EXPECT_EQ(Up(F[5]), F[1]);
    EXPECT_EQ(Down(F[5]), C[2]);
    EXPECT_EQ(Right(F[5]), male);
    // The colours.
    EXPECT_EQ(Up(C[0]), F[4]);
    // One row down is nine further on: 0 + 9 = 9 and 1 + 9 = 10.
    EXPECT_EQ(Down(C[0]), C[9]);
    EXPECT_EQ(Left(C[0]), rightArrow);
    EXPECT_EQ(Up(C[1]), F[4]);
    EXPECT_EQ(Down(C[1]), C[10]);
    // The last row of forms is not full, and even the rightmost colour goes up to its first form,
    // F[4]. With a full row the colours spread over it, as the next test shows.
    EXPECT_EQ(Up(C[8]), F[4]);
    EXPECT_EQ(Right(C[8]), leftArrow);
    // The last colour row wraps to the sections at the top. Nine columns lead to six sections, so
    // the targets are not matched by column: C[16] reaches E[2] and the corner C[17] reaches E[5].
    EXPECT_EQ(Down(C[9]), E[0]);
    EXPECT_EQ(Down(C[10]), E[0]);
    EXPECT_EQ(Down(C[16]), E[2]);
    EXPECT_EQ(Down(C[17]), E[5]);
    EXPECT_EQ(Up(C[17]), C[8]);
    // The fixed buttons.
    EXPECT_EQ(Right(random), E[0]);
    EXPECT_EQ(Down(name), male);
    EXPECT_EQ(Left(name), E[5]);
    EXPECT_EQ(Right(female), F[0]);
    EXPECT_EQ(Left(male), F[3]);
    EXPECT_EQ(Right(rightArrow), C[0]);
    EXPECT_EQ(Up(rightArrow), female);
    EXPECT_EQ(Right(confirm), C[0]);
    // Buttons to the right of the grids enter the colours at the end of the first row, C[8]; those
    // to the left enter at its start, C[0].
    EXPECT_EQ(Left(revert), C[8]);
    EXPECT_EQ(Left(leftArrow), C[8]);
    EXPECT_EQ(Up(leftArrow), male);
    // Up from the exit button wraps to the bottom of the screen, the first colour of the last row.
    EXPECT_EQ(Up(exit), C[9]);
    EXPECT_EQ(Down(exit), E[0]);
    EXPECT_EQ(Left(exit), nullptr);
    EXPECT_EQ(Right(exit), nullptr);
    ExpectLinksInsideTheLists();
}

TEST_F(CustomisationMenuNavigationUpdaterTest, FormsFillingTheirLastRowLeadTheColoursUpIntoIt) {
    // Eight forms fill both rows of four, and nine colours make one row. Colours now go up into
    // the last form row at half their own index: C[3] to F[4 + 1] and C[5] to F[4 + 2], while C[0]
    // and C[1] share F[4].
    Build(6, 6, 8, 4, 9, 9);
    EXPECT_EQ(Up(C[0]), F[4]);
    EXPECT_EQ(Up(C[1]), F[4]);
    EXPECT_EQ(Up(C[3]), F[5]);
    EXPECT_EQ(Up(C[5]), F[6]);
    ExpectLinksInsideTheLists();
}

TEST_F(CustomisationMenuNavigationUpdaterTest, ASectionWithoutFormsOrColoursLinksOnlyTheSectionRow) {
    // Without forms and colours the sections are the only grid, so buttons that would lead into
    // the others fall back to the row's ends: E[0] from the left side, E[5] from the right.
    Build(6, 6, 0, 4, 0, 9);
    EXPECT_TRUE(updater->SelectablesFormVariant().empty());
    EXPECT_EQ(Up(exit), E[0]);
    EXPECT_EQ(Down(exit), E[0]);
    for (Sel* button : {rightArrow, confirm}) EXPECT_EQ(Right(button), E[0]);
    for (Sel* button : {revert, leftArrow}) EXPECT_EQ(Left(button), E[5]);
    // With a single row, up and down both lead to the exit button.
    for (size_t j = 0; j < 6; ++j) {
        EXPECT_EQ(Up(E[j]), exit) << j;
        EXPECT_EQ(Down(E[j]), exit) << j;
    }
    EXPECT_EQ(Left(E[0]), random);
    EXPECT_EQ(Right(E[5]), name);
    EXPECT_EQ(Left(E[3]), E[2]);
    EXPECT_EQ(Right(female), E[0]);
    EXPECT_EQ(Left(male), E[5]);
    ExpectLinksInsideTheLists();
}

TEST_F(CustomisationMenuNavigationUpdaterTest, ScreensOutsideTheLimitsLinkOnlyInsideTheirLists) {
    struct Case {
        size_t sections;
        int sectionColumns;
        size_t forms;
        int formColumns;
        size_t colours;
        int colourColumns;
        const char* what;
    };
    // Sizes at which index arithmetic could easily leave a list: a grid of one button, or colours
    // far wider than the section row. No particular targets are expected here, only that links
    // stay within the controls that exist.
    for (const Case& c : {Case{1, 6, 6, 4, 18, 9, "one section button"}, Case{6, 6, 6, 4, 1, 9, "one colour button"},
                          Case{6, 6, 1, 4, 18, 9, "one form button"},
                          Case{2, 2, 3, 3, 12, 12, "a colour grid too wide for two sections"}}) {
        // Names the layout in any failure message, since the check itself is the same for all four
        // cases.
        SCOPED_TRACE(c.what);
        Build(c.sections, c.sectionColumns, c.forms, c.formColumns, c.colours, c.colourColumns);
        ExpectLinksInsideTheLists();
    }
    // Smallest screen: one section, one colour, no forms. Each button is both the first and the
    // last of its row, so the end-of-row rule applies, and the colour leads down to the exit
    // button.
    Build(1, 6, 0, 4, 1, 9);
    EXPECT_EQ(Right(E[0]), name) << "the only section button is the row's end";
    EXPECT_EQ(Down(C[0]), exit);
    EXPECT_EQ(Right(C[0]), leftArrow);
    EXPECT_EQ(Up(exit), C[0]);
    // Twelve colours in one row over two sections. Column 10 has no section of its own, so the
    // link is held to the last one, E[1].
    Build(2, 2, 0, 4, 12, 12);
    EXPECT_EQ(Down(C[10]), E[1]) << "a column past the sections leads to the last one";
}

TEST_F(CustomisationMenuNavigationUpdaterTest, ARequestRebuildsOneFrameLater) {
    Build(6, 6, 0, 4, 0, 9);
    // Build hid this parent because it had no forms. It is shown again before four forms are
    // added, as happens when the player picks a section that has some.
    engine::GameObject* formParent = updater->formVariantParent.get();
    formParent->SetActive(true);
    for (int i = 0; i < 4; ++i) Make("Form" + std::to_string(i), formParent);
    formParent->GetComponent<engine::ui::GridLayoutGroup>()->SetConstraintCount(4);
    // Unlike Rebuild, this only asks for a rebuild. Down from E[0] still gives the old target
    // until frames have run.
    updater->UpdateUINavigation(nullptr);
    EXPECT_EQ(Down(E[0]), exit) << "the new forms are not linked at once";
    Tick(2);
    // An assertion, because the next line reads element 0 of the list and would go past its end if
    // the rebuild had not happened.
    ASSERT_EQ(updater->SelectablesFormVariant().size(), 4u);
    EXPECT_EQ(Down(E[0]), updater->SelectablesFormVariant()[0]);
}

}  // namespace
