/*
 * Checks the health and energy bars of the HUD: their width, colour flash and numbers. The fixture
 * puts two bars and a CharacterStatsUI into the scene next to the player, then stops scaled time.
 * Tests change the stats or send pointer events, step time with Seconds and read the bar parts
 * back by path. Because the flash, its block and the fade run on real time, the order and length
 * of these steps decide what a check sees.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/stats/CharacterStatsUI.h"
#include "player/stats/CursorEnterExitTrigger.h"
#include "player/stats/StatsFixture.h"

namespace {

using namespace engine;
using BrindleMark::Stats::CharacterStatsUI;
using BrindleMark::UI::CursorEnterExitTrigger;
using statstest::CharacterStatsTest;

// One bar: a frame 104 wide (a full bar of 100), its fill, the pointer area and the numbers.
std::string BarObject(const std::string& name) {
    // The name goes into the JSON as it is, so it must hold no quotes or backslashes. The child
    // names are fixed, since the HUD's references and Part find them by path, and Numbers starts
    // inactive, as it does when no pointer is over the bar.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform", "sizeDelta": [104, 20]}], "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [100, 16]}, {"type": "Image"}]},
        {"name": "Trigger", "components": [{"type": "RectTransform"}, {"type": "CursorEnterExitTrigger"}]},
        {"name": "Numbers", "active": false, "components": [{"type": "RectTransform"}],
         "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "TextLabel"}]}]}]})";
}

class CharacterStatsUITest : public CharacterStatsTest {
protected:
    void SetUp() override {
        CharacterStatsTest::SetUp();
        // Replaces the fixture's TestBase under the same key with stats that also have a
        // statChangedColor. This has to happen before Load, whose scene names TestBase as the
        // player's base info.
        Content::RegisterResource("Data/Stats/TestBase", R"({"stats": [
            {"statName": "Health", "value": 100, "statColor": [1, 0, 0, 1], "statChangedColor": [1, 1, 1, 1]},
            {"statName": "Energy", "value": 100, "statColor": [0, 0, 1, 1], "statChangedColor": [1, 1, 0, 1]}]})");
        // Load puts its own objects straight after this text, so it must end with a comma. The
        // empty level list leaves every skill at 0 and both maxima at 100.
        Load({},
             R"({"name": "HUD", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [)" +
                 BarObject("HP") + ", " + BarObject("EP") + R"(,
            {"name": "Bars", "components": [{"type": "CharacterStatsUI",
                "hpParentObject": "HUD/HP", "energyParentObject": "HUD/EP",
                "healthImageRectTr": "HUD/HP/Fill", "energyImageRectTr": "HUD/EP/Fill",
                "healthCursorTrigger": "HUD/HP/Trigger", "energyCursorTrigger": "HUD/EP/Trigger",
                "healthTextGO": "HUD/HP/Numbers", "energyTextGO": "HUD/EP/Numbers",
                "healthText": "HUD/HP/Numbers/Text", "energyText": "HUD/EP/Numbers/Text", "player": "Player"}]}]},)");
        hud = GameObject::Find("HUD/Bars")->GetComponent<CharacterStatsUI>();
        ASSERT_NE(hud, nullptr);
        // Everything the HUD does counts real time.
        Time::SetTimeScale(0);
    }
    void TearDown() override {
        // The time scale is set through a static call and not on an object of the scene, so it is
        // put back here instead of staying 0 for whatever runs next.
        Time::SetTimeScale(1);
        CharacterStatsTest::TearDown();
    }

    // Also inactive parts, which a search by path does not find.
    static GameObject* Part(const char* bar, const char* path) {
        // The search starts at the active HUD root and goes down from there. The helpers below use
        // the result directly, so bar must be HP or EP and the path one that BarObject creates.
        return GameObject::Find("HUD")->FindChild(std::string(bar) + "/" + path);
    }
    static ui::RectTransform& Fill(const char* bar) { return *Part(bar, "Fill")->GetComponent<ui::RectTransform>(); }
    static Color FillColour(const char* bar) { return Part(bar, "Fill")->GetComponent<ui::Image>()->color(); }
    static GameObject& Numbers(const char* bar) { return *Part(bar, "Numbers"); }
    static ui::TextLabel& Text(const char* bar) { return *Part(bar, "Numbers/Text")->GetComponent<ui::TextLabel>(); }
    static CursorEnterExitTrigger& Trigger(const char* bar) {
        return *Part(bar, "Trigger")->GetComponent<CursorEnterExitTrigger>();
    }
    // Runs whole steps of 0.02 s. Adding 0.5 before the cast rounds to the nearest step: 0.3 /
    // 0.02 can land just under 15 and would otherwise be cut to 14.
    static void Seconds(double seconds) { Tick(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

    const Color red{1, 0, 0, 1};
    CharacterStatsUI* hud = nullptr;
};

TEST_F(CharacterStatsUITest, TheBarsStartFullWithTheirNumbersAndColours) {
    EXPECT_FLOAT_EQ(Fill("HP").width(), 100);
    EXPECT_FLOAT_EQ(Fill("EP").width(), 100);
    EXPECT_EQ(Text("HP").text(), "100/100");
    EXPECT_EQ(FillColour("HP"), red);
    EXPECT_EQ(FillColour("EP"), (Color{0, 0, 1, 1}));
}

// Times count from the drop to 20. The flash lasts 0.5 s and blocks another one for 0.7 s, so the
// drop to 15 at 0.1 s changes the width but starts no second flash.
TEST_F(CharacterStatsUITest, ALowDropFlashesOnceWithinItsBlockAndAgainAfter) {
    stats->SetCurrentHealth(30);
    EXPECT_FALSE(hud->HealthFlashBlocked()) << "0.3 is not low";
    stats->SetCurrentHealth(20);
    EXPECT_FLOAT_EQ(Fill("HP").width(), 20);
    EXPECT_TRUE(hud->HealthFlashBlocked());
    Seconds(0.1);
    EXPECT_NE(FillColour("HP"), red) << "flashing";
    stats->SetCurrentHealth(15);
    EXPECT_FLOAT_EQ(Fill("HP").width(), 15) << "the width follows at once";
    // This is 0.1 + 0.46 = 0.56 s after the first drop, chosen to lie between the end of the first
    // flash at 0.5 s and the end a second one would have at 0.1 + 0.5 = 0.6 s.
    Seconds(0.46);
    EXPECT_EQ(FillColour("HP"), red) << "the one flash is over; a second would run until 0.6 s";
    // Brings the time to 0.76 s, just past the block of 0.7 s.
    Seconds(0.2);
    EXPECT_FALSE(hud->HealthFlashBlocked()) << "the block lasts 0.7 s of real time";
    stats->SetCurrentHealth(10);
    Seconds(0.1);
    EXPECT_NE(FillColour("HP"), red) << "a drop after the block flashes again";
}

TEST_F(CharacterStatsUITest, ATinyFractionHidesTheFillAndARiseNeverFlashes) {
    // The limit lies at a fraction of 0.05: 5 of 100 is still shown and 4 is hidden. Negative
    // health hides the fill and keeps its width at 0 or above, while the text still reads -7/100.
    struct Case {
        int health;
        bool shown;
    } cases[] = {{10, true}, {20, true}, {4, false}, {5, true}, {-7, false}};
    stats->SetCurrentHealth(10);
    // Waits out the flash and the block that the drop to 10 has started. Otherwise the block would
    // still be set at the row for 20 and say nothing about the rise.
    Seconds(0.8);
    for (const Case& c : cases) {
        stats->SetCurrentHealth(c.health);
        EXPECT_EQ(Fill("HP").gameObject().activeSelf(), c.shown) << c.health;
        EXPECT_GE(Fill("HP").width(), 0) << c.health;
        EXPECT_EQ(Text("HP").text(), std::to_string(c.health) + "/100");
        // Checked only for the rise, since the next row is a drop to a low value again.
        if (c.health == 20) {
            EXPECT_FALSE(hud->HealthFlashBlocked()) << "rising from 10 to 20 does not flash";
            EXPECT_EQ(FillColour("HP"), red);
        }
    }
}

TEST_F(CharacterStatsUITest, AnEnergyReserveLevelRedrawsTheEnergyBarAgainstTheNewMaximum) {
    // 10 experience is the first step of the table, so the skill reaches level 1 and the maximum
    // becomes 100 + 15. Current energy stays at 100, so the bar has to redraw without an energy
    // change and shrinks to 100 * 100 / 115, about 86.96.
    stats->GetSkill(SkillName::EnergyReserve).AddExp(10);
    ASSERT_EQ(stats->MaxEnergy(), 115);
    EXPECT_EQ(Text("EP").text(), "100/115");
    EXPECT_NEAR(Fill("EP").width(), 100.0f * 100 / 115, 1e-3);
}

TEST_F(CharacterStatsUITest, TheNumbersShowUnderThePointerAndFadeOutInRealTimeAfterIt) {
    ui::PointerEventData pointer;
    Trigger("EP").OnPointerEnter(pointer);
    EXPECT_TRUE(Numbers("EP").activeSelf());
    EXPECT_FALSE(Numbers("HP").activeSelf()) << "only the bar under the pointer";
    EXPECT_FLOAT_EQ(Text("EP").color().a, 1);

    Trigger("EP").OnPointerExit(pointer);
    // 0.3 s is shortly before the fade ends at 0.35 s: an even fade would stand at about 1 - 0.3 /
    // 0.35 = 0.14. The object must stay active until the fade is complete.
    Seconds(0.3);
    EXPECT_TRUE(Numbers("EP").activeSelf());
    EXPECT_LT(Text("EP").color().a, 0.25f);
    EXPECT_GT(Text("EP").color().a, 0.0f);
    Trigger("EP").OnPointerEnter(pointer);
    EXPECT_FLOAT_EQ(Text("EP").color().a, 1) << "entering again stops the fade";
    // Longer than a whole fade, so one that had kept running after the pointer came back would
    // have hidden the numbers by now.
    Seconds(0.5);
    EXPECT_TRUE(Numbers("EP").activeSelf());
    EXPECT_FLOAT_EQ(Text("EP").color().a, 1);

    Trigger("EP").OnPointerExit(pointer);
    Seconds(0.4);
    EXPECT_FALSE(Numbers("EP").activeSelf()) << "gone after 0.35 s";
}

}  // namespace
