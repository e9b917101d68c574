/*
 * Checks the menu page that lists the player's stats and skills as rows. The fixture loads a
 * hidden page beside the player; Show makes it visible, which creates the rows the first time and
 * refreshes them later. Tests change the stats, show the page again and compare texts, marks, bar
 * widths and scroll position. The last test drops the registered test assets and looks at the
 * game's own skill and stat data instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvActionButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/MenuStatsAndSkillsUI.h"
#include "player/stats/SkillUI.h"
#include "player/stats/StatUI.h"
#include "player/stats/StatsFixture.h"
#include "support/TestPaths.h"

namespace {

using namespace engine;
using BrindleMark::Stats::CharacterStatName;
using BrindleMark::Stats::MenuStatsAndSkillsUI;
using BrindleMark::Stats::SkillUI;
using BrindleMark::Stats::StatUI;
using statstest::CharacterStatsTest;

// The game's own row templates on a page whose skill list shows 340 of its 1080 (rows 110
// high, 10 apart, 10 above the first).
class MenuStatsAndSkillsUITest : public CharacterStatsTest {
protected:
    void SetUp() override {
        CharacterStatsTest::SetUp();
        // Cooking gets five entries, so its levels run from 0 to 4 and differ from the other
        // skills' 0 to 2. It is registered before Load, which creates the skills from these
        // assets.
        Content::RegisterResource("Data/Skills/Cooking",
                                  R"({"skillName": "Cooking", "localizationKeyName": "Skill_Cooking",
            "localizationKeyDescription": "Skill_Cooking_Description", "skillColor": [0, 1, 0, 1],
            "requiredXpForLevel": [10, 20, 30, 40, 50]})");
        // The page starts inactive, so no row exists until a test calls Show. Content is only 10
        // high here and has to grow with its rows: 10 + 9 * 110 + 8 * 10 = 1080. The text ends
        // with a comma because Load adds its own objects after it.
        Load({},
             R"({"name": "Menu", "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}],
             "children": [{"name": "Page", "active": false, "components": [
                {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1000, 800]},
                {"type": "MenuStatsAndSkillsUI", "statUIPrefab": "StatRow", "skillUIPrefab": "SkillRow",
                 "contentStatsTransoform": "Menu/Page/Stats", "contentSkillsTransoform": "Menu/Page/View/Content",
                 "skillsScrollbar": "Menu/Page/Bar", "scrollViewRectTransoform": "Menu/Page/View",
                 "contentVerticalLayoutGroup": "Menu/Page/View/Content", "contentSkillsRectTransoform": "Menu/Page/View/Content",
                 "characterStats": "Player"}],
             "children": [
                {"name": "Stats", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
                    "pivot": [0, 1], "sizeDelta": [900, 200]}, {"type": "VerticalLayoutGroup", "spacing": 5}]},
                {"name": "View", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                    "pivot": [0, 0], "anchoredPosition": [0, 100], "sizeDelta": [900, 340]},
                    {"type": "ScrollRect", "content": "Menu/Page/View/Content", "viewport": "Menu/Page/View", "verticalScrollbar": "Menu/Page/Bar"}],
                 "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                    "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [900, 10]},
                    {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 10}}]}]},
                {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar"}]}]}]},)");
        // An inactive object is not found by a search by path, so the page is reached through its
        // active parent.
        pageObject = GameObject::Find("Menu")->FindChild("Page");
        ASSERT_NE(pageObject, nullptr);
        page = pageObject->GetComponent<MenuStatsAndSkillsUI>();
        ASSERT_NE(page, nullptr);
    }
    // The frame after activation lets the page and its layout settle before positions and texts
    // are read.
    void Show() {
        pageObject->SetActive(true);
        Tick();
    }
    // A label that is not set gives a text no check expects, so the comparison fails with a
    // readable message instead of a crash.
    static std::string Text(const Ref<ui::TextLabel>& label) { return label ? label->text() : "(none)"; }
    static int MarksShown(const SkillUI& row) {
        int shown = 0;
        // A slot counts when it is set and its object is active; an empty slot counts as 0.
        for (const auto& mark : row.allLevelSlots) shown += mark && mark->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // The row's top and bottom lie in the list's window.
    bool InView(size_t index) const {
        // Both edges must be visible, so a row that is cut off does not count. Unscrolled, the
        // window covers 0 to 340 of the list, and the row at index 2 spans 250 to 360, so it is
        // not in view.
        auto* scroll = GameObject::Find("Menu/Page/View")->GetComponent<ui::ScrollRect>();
        const auto corners =
            page->SkillList()[index]->gameObject().parent()->GetComponent<ui::RectTransform>()->GetWorldCorners();
        return scroll->IsVisible(corners[0]) && scroll->IsVisible(corners[1]);
    }

    GameObject* pageObject = nullptr;
    MenuStatsAndSkillsUI* page = nullptr;
};

TEST_F(MenuStatsAndSkillsUITest, TheFirstShowingMakesARowPerStatAndPerSkillInTheirOrder) {
    Show();
    ASSERT_TRUE(page->Initialized());
    ASSERT_EQ(page->SkillList().size(), 9u);
    for (size_t i = 0; i < std::size(statstest::kSkills); ++i) {
        // The result is used without a test for a value, so each entry of kSkills must be the
        // exact name of a skill.
        const SkillName name = *SkillNameFromString(statstest::kSkills[i]);
        SkillUI* row = page->SkillRow(name);
        ASSERT_NE(row, nullptr) << statstest::kSkills[i];
        EXPECT_EQ(row->ActionButton(), page->SkillList()[i]) << "the list keeps the skills' order";
        // The sibling index decides where the layout places the row, so this checks the order on
        // screen, while the line before checks the order in the list.
        EXPECT_EQ(row->gameObject().GetSiblingIndex(), static_cast<int>(i));
    }
    StatUI* health = page->StatRow(CharacterStatName::Health);
    ASSERT_NE(health, nullptr);
    ASSERT_NE(page->StatRow(CharacterStatName::Energy), nullptr);
    EXPECT_EQ(Text(health->value), "100/100");
    EXPECT_EQ(Text(health->statName), BrindleMark::TextCatalog::Manager::GetText(std::string_view("Stat_Health")));
    // A stat bar is 400 wide when full, and 100 of 100 fills it.
    EXPECT_FLOAT_EQ(health->statImageRectTr->width(), 400);
}

TEST_F(MenuStatsAndSkillsUITest, ASkillRowShowsItsLevelMarksAndExperienceAgainstItsTable) {
    // A full skill bar is 300 wide. At level 2 the table asks for 30, so 12 gives 12 / 30 * 300 =
    // 120, and at level 0 it is 5 / 10 * 300 = 150. Level 4 is the top: there is no next
    // requirement, the text ends in a dash and the bar is full whatever the experience.
    struct Case {
        int level, exp;
        const char* levelText;
        int marks;
        const char* expText;
        float fill;
    } cases[] = {{2, 12, "2/4", 2, "12/30", 120}, {4, 75, "4/4", 4, "75/-", 300}, {0, 5, "0/4", 0, "5/10", 150}};
    Show();
    // The reference is kept across the loop, which relies on the page using the same rows again
    // when it is shown once more.
    SkillUI& row = *page->SkillRow(SkillName::Cooking);
    for (const Case& c : cases) {
        stats->SetAllSkillInfo({{SkillName::Cooking, c.level, c.exp}});
        // Hiding and showing the page makes it read the new skill values.
        pageObject->SetActive(false);
        Show();
        EXPECT_EQ(Text(row.level), c.levelText);
        EXPECT_EQ(MarksShown(row), c.marks) << c.levelText;
        EXPECT_EQ(Text(row.expValueText), c.expText);
        EXPECT_FLOAT_EQ(row.skillImageRectTr->width(), c.fill) << c.levelText;
        EXPECT_EQ(row.skillImage->color(), (Color{0, 1, 0, 1}));
    }
    EXPECT_EQ(Text(row.expText), BrindleMark::TextCatalog::Manager::GetText(std::string_view("ExpShortening")));
    EXPECT_EQ(Text(row.skillDescription),
              BrindleMark::TextCatalog::Manager::GetText(std::string_view("Skill_Cooking_Description")));
}

TEST_F(MenuStatsAndSkillsUITest, ATableEndingOnZeroShowsAFullBarAtTheTopAndALevelPastItShowsTheTop) {
    Show();
    SkillUI& row = *page->SkillRow(SkillName::Fishing);
    SO_SkillData data(SkillName::Fishing, "", "Skill_Fishing");
    // Two entries make level 1 the top, and the entry for that level is 0. The row is filled
    // directly through UpdateInfo, so the player's own Fishing skill and table are not involved.
    data.requiredXpForLevel = {10, 0};
    row.UpdateInfo(page, SkillName::Fishing, 1, 7, data);
    EXPECT_EQ(Text(row.level), "1/1");
    EXPECT_EQ(Text(row.expValueText), "7/-");
    EXPECT_FLOAT_EQ(row.skillImageRectTr->width(), 300) << "no division by the 0 entry";
    // Level 6 lies past the end of the table. It is shown as the top level, in the text as well as
    // in the number of marks.
    row.UpdateInfo(page, SkillName::Fishing, 6, 7, data);
    EXPECT_EQ(Text(row.level), "1/1");
    EXPECT_EQ(MarksShown(row), 1);
}

TEST_F(MenuStatsAndSkillsUITest, ALaterShowingRefreshesTheSameRows) {
    Show();
    SkillUI* fishing = page->SkillRow(SkillName::Fishing);
    // Both changes happen while the page is open; they are checked only after it has been hidden
    // and shown again.
    stats->GetSkill(SkillName::Fishing).AddExp(10);
    stats->SetCurrentEnergy(40);
    pageObject->SetActive(false);
    Show();
    // The same pointer as before means the row was filled again and not replaced, and the list
    // still has nine entries instead of eighteen.
    EXPECT_EQ(page->SkillRow(SkillName::Fishing), fishing);
    EXPECT_EQ(page->SkillList().size(), 9u);
    EXPECT_EQ(Text(fishing->level), "1/2");
    EXPECT_EQ(Text(page->StatRow(CharacterStatName::Energy)->value), "40/100");
}

// Row i starts at 10 + i * 120 and is 110 high, in a window of 340. The scrollbar reads 1 at the
// top of the list and 0 at the bottom.
TEST_F(MenuStatsAndSkillsUITest, SelectingARowScrollsItIntoViewDownAndUp) {
    Show();
    auto* bar = GameObject::Find("Menu/Page/Bar")->GetComponent<ui::Scrollbar>();
    EXPECT_TRUE(InView(0));
    EXPECT_FALSE(InView(5));
    EXPECT_FLOAT_EQ(bar->value(), 1);

    // Row 5 spans 610 to 720, well below the window, so selecting it has to scroll down.
    page->SkillList()[5]->Select();
    EXPECT_TRUE(InView(5));
    EXPECT_EQ(page->LastIndexOfEntry(), 5);
    EXPECT_LT(bar->value(), 1) << "the scrollbar follows the list";
    const float down = bar->value();

    // With row 5 at the lower edge the window shows about 380 to 720, and row 4 at 490 to 600 lies
    // wholly inside, so the list must stay where it is.
    page->SkillList()[4]->Select();
    EXPECT_FLOAT_EQ(bar->value(), down) << "a row already in view moves nothing";

    // Row 1 spans 130 to 240, above the window, so this is the way back up.
    page->SkillList()[1]->Select();
    EXPECT_TRUE(InView(1));
    EXPECT_GT(bar->value(), down);

    // Row 8 ends at 1080, the full height of the list, so bringing it into view takes the
    // scrollbar to its end.
    page->SkillList()[8]->Select();
    EXPECT_TRUE(InView(8));
    EXPECT_FLOAT_EQ(bar->value(), 0) << "the last row is the bottom of the list";
}

TEST_F(MenuStatsAndSkillsUITest, ContentGivesEverySkillAndStatItsKeysInTheCatalog) {
    // The fixture has registered test assets under the same names. They must go first, or the
    // loads below would return those instead of the content files.
    Content::ClearRegistered();
    Content::SetRoot(testsupport::ContentDir());
    for (const char* name : statstest::kSkills) {
        const auto data = SO_SkillData::Load(name);
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(ToString(data->skillName), name);
        // A table needs at least two entries to offer a level above 0.
        EXPECT_GE(data->LevelsCount(), 1) << name;
        for (const std::string& key : {data->LocalizationKeyName(), data->LocalizationKeyDescription()})
            EXPECT_TRUE(BrindleMark::TextCatalog::Manager::ToWordID(key).has_value()) << name << ": " << key;
    }
    // This key does not follow the skill's name, so keys have to be read from the data and cannot
    // be put together from the name.
    EXPECT_EQ(SO_SkillData::Load("AnimalHusbandry")->LocalizationKeyName(), "Skill_Taming");
    const auto base = BrindleMark::Stats::SO_CharacterStats::Load("Player");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->StatsCount(), 2u);
    for (CharacterStatName name : {CharacterStatName::Health, CharacterStatName::Energy}) {
        ASSERT_NE(base->GetStatByName(name), nullptr);
        EXPECT_GT(base->GetStatValueByName(name), 0);
        EXPECT_TRUE(
            BrindleMark::TextCatalog::Manager::ToWordID(base->GetStatByName(name)->LocalizationKeyName()).has_value());
    }
}

}  // namespace
