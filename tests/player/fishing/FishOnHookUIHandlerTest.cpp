/*
 * Drives the tension bar shown while a fish is hooked: reeling pushes an icon right, letting go
 * sends it left, and crossing either boundary loses the fish. The fixture wires one handler to a
 * bar and an icon; Init then starts a fight, and UpdateAndCheckIfFishStillOnHook advances it one
 * step and answers whether the fish is still on. How hard the icon is pushed depends on an
 * easiness made from the player's level and the rod in hand. RodBonus and Easiness are static, so
 * their sums are also checked without a fight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "player/fishing/FishOnHookUIHandler.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

using BrindleMark::Water::Fish;
using BrindleMark::Water::FishInfo;

// A bar 400 wide with its icon, and a fish that moves the icon 1000 units a second either way
// all along the bar, so a 0.02 s step moves it 20.
class FishOnHookUIHandlerTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        engine::GameObject* barObject = engine::GameObject::Create("Bar");
        barObject->SetParent(ui, false);
        bar = barObject->AddComponent<engine::ui::RectTransform>();
        bar->SetSizeDelta({400, 20});
        // Hidden at first, so that a visible bar later proves Init showed it.
        barObject->SetActive(false);
        engine::GameObject* iconObject = engine::GameObject::Create("Icon");
        iconObject->SetParent(barObject, false);
        icon = iconObject->AddComponent<engine::ui::RectTransform>();
        icon->SetSizeDelta({20, 20});
        // Neither coordinate is zero, which shows that Init centres x and leaves y alone.
        icon->SetAnchoredPosition({55, 3});
        tension = ui->AddComponent<FishOnHookUIHandler>();
        tension->fishIcon = icon;
        tension->fishScale = bar;
        kind = std::make_shared<FishInfo>();
        kind->pullMultiplier = 1000;
        kind->restMultiplier = 1000;
        fish = engine::GameObject::Create("Fish")->AddComponent<Fish>();
        fish->Init(nullptr, 0, kind);
    }

    engine::ui::RectTransform* bar = nullptr;
    engine::ui::RectTransform* icon = nullptr;
    FishOnHookUIHandler* tension = nullptr;
    std::shared_ptr<FishInfo> kind;
    Fish* fish = nullptr;
};

// From 0 at 20 a step, nine steps reach 180 and the tenth 200, past the boundary of 199.9, hence a
// loss at step 10. Alternating starts without reeling and swings between -20 and 0; two on, two
// off goes 20, 0, -20, 0, so neither comes near an end.
TEST_F(FishOnHookUIHandlerTest, TheReelPatternDecidesWhetherTheFishStaysOn) {
    const struct {
        const char* name;
        std::function<bool(int)> reel;
        int lostAtStep;  // 0: kept for the whole run
        bool lostRight;
    } cases[] = {
        {"always reeling", [](int) { return true; }, 10, true},
        {"never reeling", [](int) { return false; }, 10, false},
        {"alternating", [](int step) { return step % 2 == 0; }, 0, false},
        {"two on, two off", [](int step) { return step % 4 < 2; }, 0, false},
    };
    for (const auto& c : cases) {
        // The handler is shared by the cases, so Init has to undo the last one, which may have
        // left the bar hidden and the icon past a boundary.
        tension->Init(fish);
        EXPECT_TRUE(bar->gameObject().activeSelf()) << c.name;
        EXPECT_FLOAT_EQ(icon->anchoredPosition().x, 0) << c.name;
        EXPECT_FLOAT_EQ(icon->anchoredPosition().y, 3) << c.name << ": the icon keeps its height";
        int lostAt = 0;
        // Stops at the first loss, so the icon still stands where it crossed; 200 steps cover 4 s.
        for (int step = 1; step <= 200 && lostAt == 0; ++step)
            if (!tension->UpdateAndCheckIfFishStillOnHook(c.reel(step), 0.02f)) lostAt = step;
        EXPECT_EQ(lostAt, c.lostAtStep) << c.name;
        if (lostAt != 0) {
            EXPECT_FALSE(bar->gameObject().activeSelf()) << c.name << ": a lost fish hides the bar";
            if (c.lostRight)
                EXPECT_GT(icon->anchoredPosition().x, tension->RightBoundary()) << c.name;
            else
                EXPECT_LT(icon->anchoredPosition().x, tension->LeftBoundary()) << c.name;
        }
    }
}

// The boundaries lie 0.1 inside the bar's ends: 400 / 2 - 0.1 = 199.9. They are kept after the
// first Init; reckoned again for a width of 100 they would be 49.9.
TEST_F(FishOnHookUIHandlerTest, TheBoundariesComeFromTheFirstBarOnly) {
    tension->Init(fish);
    EXPECT_FLOAT_EQ(tension->LeftBoundary(), -199.9f);
    EXPECT_FLOAT_EQ(tension->RightBoundary(), 199.9f);
    bar->SetSizeDelta({100, 20});
    tension->Init(fish);
    EXPECT_FLOAT_EQ(tension->RightBoundary(), 199.9f);
}

TEST_F(FishOnHookUIHandlerTest, SkillAndRodCalmTheFishDownToTheFloor) {
    const struct {
        const char* item;  // none: an empty hand
        int level, required;
        float easiness;
    } cases[] = {
        {"Mythril Rod", 5, 0, 0.64f}, {"Mythril Rod", 7, 2, 0.64f}, {"Gold Rod", 0, 0, 0.15f},
        {"Stick", 3, 0, 0.204f},      {nullptr, 1, 0, 0.068f},      {"Mythril Rod", 0, 4, 0.3f},
    };
    for (const auto& c : cases) {
        const engine::InvItemInfo item = c.item ? Item(c.item) : engine::InvItemInfo();
        const float rod = FishOnHookUIHandler::RodBonus(c.item ? item.Item().get() : nullptr);
        EXPECT_NEAR(FishOnHookUIHandler::Easiness(c.level, c.required, rod), c.easiness, 1e-5f)
            << (c.item ? c.item : "no item") << " at level " << c.level;
    }
    // 1000 * (1 - 0.64) is above the floor of 300; 1000 * (1 - 0.9) is below it.
    EXPECT_FLOAT_EQ(kind->PullingSensitivity(0.5f, 0.64f), 360);
    EXPECT_FLOAT_EQ(kind->RestSensitivity(0.5f, 0.9f), FishInfo::REST_MIN);
    // With easiness 0 nothing is taken off the 9000, so the result has to be cut to the upper
    // limit.
    kind->pullMultiplier = 9000;
    EXPECT_FLOAT_EQ(kind->PullingSensitivity(0.5f, 0), FishInfo::PULL_MAX);
}

TEST_F(FishOnHookUIHandlerTest, TheRodInHandAndTheLevelSetTheEasinessOfAHookedFish) {
    SetFishingLevel(5);
    player->SetSelectedInInventoryItem(Item("Mythril Rod"));
    // The level and the rod are set before Init, and the easiness is read after it: 5 * 0.068 +
    // 0.3 = 0.64.
    tension->Init(fish);
    EXPECT_NEAR(tension->CurrentEasiness(), 0.64f, 1e-5f);
}

TEST_F(FishOnHookUIHandlerTest, AnUnknownMaterialGivesNoBonusAndSaysSo) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(FishOnHookUIHandler::RodBonus(Item("Odd Rod").Item().get()), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Need to specify bonus for the material."));
    // Drops the expected error, so the count below covers just the two quiet cases.
    log.Clear();
    EXPECT_FLOAT_EQ(FishOnHookUIHandler::RodBonus(Item("Stick").Item().get()), 0);
    EXPECT_FLOAT_EQ(FishOnHookUIHandler::RodBonus(nullptr), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "no attribute, or no item, is no fault";
}

}  // namespace
