/*
 * Runs a health bar against a live boss of 10 health and checks its width, visibility and colour.
 * MakeBar builds the object tree, wires it to the boss made in SetUp and runs one step. The tests
 * then hit the boss, not the bar, and read the result from the widgets through small helpers.
 * Colour changes need further steps, while width and visibility are checked straight after the
 * hit.
 */
#include <gtest/gtest.h>

#include "core/text/LocalizedTextLabel.h"
#include "dungeon/bosses/BossHealthBar.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "tests/dungeon/bosses/BossFixture.h"

namespace {

using BrindleMark::NPC::Enemies::BossHealthBar;

const engine::Color kNormal{0, 1, 0, 1};
const engine::Color kWarning{1, 0, 0, 1};

// A bar with a frame 104 wide (100 to fill) over a boss of 10 health.
class BossHealthBarTest : public bosstest::BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        RegisterBoss("Bug");
        boss = MakeBoss("Bug");
        ASSERT_NE(boss, nullptr);
    }

    // Frame has to be created before Name, because FrameShown looks it up as child 0. The
    // references and settings are filled in before the closing Tick, so that step already sees a
    // complete bar.
    BossHealthBar* MakeBar(bool hideBeforeFirstHit) {
        engine::GameObject* object = engine::GameObject::Create("BossBar");
        engine::GameObject* frame = Child("Frame", object);
        frame->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({104, 10});
        engine::GameObject* fill = Child("Fill", frame);
        fill->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({100, 8});
        image = fill->AddComponent<engine::ui::Image>();
        image->SetColor(kNormal);
        engine::GameObject* name = Child("Name", object);
        name->AddComponent<engine::ui::TextLabel>();
        BossHealthBar* bar = object->AddComponent<BossHealthBar>();
        bar->boss = boss;
        bar->hpParentObject = frame->GetComponent<engine::ui::RectTransform>();
        bar->healthImageRectTr = fill->GetComponent<engine::ui::RectTransform>();
        bar->localizationComponentBossName = name->AddComponent<BrindleMark::TextCatalog::LocalizedTextLabel>();
        bar->healthColor = kNormal;
        bar->healthChangedColor = kWarning;
        bar->hideBeforeFirstHit = hideBeforeFirstHit;
        Tick();
        return bar;
    }

    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent);
        return child;
    }
    float FillWidth(const BossHealthBar* bar) const { return bar->healthImageRectTr->width(); }
    static bool FrameShown(const BossHealthBar* bar) { return bar->gameObject().GetChild(0)->activeSelf(); }
    // Anything other than the exact normal colour counts, so a blend partway between the two
    // colours is a flash too.
    bool Flashing() const { return !(image->color() == kNormal); }

    Enemy* boss = nullptr;
    engine::ui::Image* image = nullptr;
};

}  // namespace

TEST_F(BossHealthBarTest, TheFillFollowsTheHealthWithinTheFrameLessItsPadding) {
    BossHealthBar* bar = MakeBar(false);
    EXPECT_FLOAT_EQ(bar->healthSizeMaxWidth, 100);
    EXPECT_FLOAT_EQ(FillWidth(bar), 100);
    // 10 - 4 leaves 6 of 10 health, so the fill is 100 * 0.6 = 60 wide, while its height stays at
    // 8.
    Hit(boss, 4);
    EXPECT_FLOAT_EQ(FillWidth(bar), 60);
    EXPECT_FLOAT_EQ(bar->healthImageRectTr->height(), 8);
    Hit(boss, 9);  // past nothing left: an empty bar, not one drawn backwards
    EXPECT_FLOAT_EQ(FillWidth(bar), 0);
}

TEST_F(BossHealthBarTest, AHiddenBarShowsOnTheFirstHitEvenOfNothing) {
    BossHealthBar* bar = MakeBar(true);
    EXPECT_FALSE(FrameShown(bar));
    // Capturing starts after the bar is built, so the sound found in the log can only come from
    // the hit below.
    engine::LogCapture log;
    Hit(boss, 0);
    EXPECT_TRUE(log.Contains("PlopAttack")) << "a hit of nothing still sounds";
    EXPECT_TRUE(FrameShown(bar));
    EXPECT_FLOAT_EQ(FillWidth(bar), 100);
}

TEST_F(BossHealthBarTest, ADropBelowAQuarterFlashesOnceAndNotAgainWithinTheBlockOfRealTime) {
    BossHealthBar* bar = MakeBar(false);
    // Health runs 10, 3, 2, 1, 2, 1 through this test. The first drop ends at 30 %, the second at
    // 20 %, which crosses the quarter.
    Hit(boss, 7);
    Tick();
    EXPECT_FALSE(Flashing()) << "30 % is not below a quarter";
    Hit(boss, 1);
    Tick(5);
    EXPECT_TRUE(Flashing()) << "20 % flashes";
    EXPECT_TRUE(bar->healthbarIndicatorBlock);
    // With game time stopped, a flash timed by scaled time would stay on its warning colour.
    engine::Time::SetTimeScale(0);
    Tick(25);
    EXPECT_FALSE(Flashing()) << "the flash runs in real time and ends on the normal colour";
    Hit(boss, 1);
    Tick(2);
    EXPECT_FALSE(Flashing()) << "0.6 s after the first: still blocked";
    // The block outlasts the flash: it still holds 32 steps after the hit that started it and is
    // gone after 42.
    Tick(10);
    EXPECT_FALSE(bar->healthbarIndicatorBlock);
    // A negative hit heals, from 1 back to 2. That is still below a quarter, so the direction of
    // the change is what keeps the bar calm here.
    Hit(boss, -1);
    Tick(2);
    EXPECT_FALSE(Flashing()) << "a rise never flashes";
    Hit(boss, 1);
    Tick(2);
    EXPECT_TRUE(Flashing());
}
