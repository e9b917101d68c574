/*
 * Checks how an animation state reports the rod tip to the cast. The offset lookup is tested alone
 * as a plain function of elapsed time; the state behaviour is then driven by hand in an opened
 * fishing scene. An entry report travels from the state through the part's linker to the player's
 * fishing handler, which creates the bob there.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "player/animation/PlayerAnimatorLinker.h"
#include "player/fishing/FishingEnableLine.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

TEST(FishingEnableLineOffsetTest, EachOffsetHoldsForItsTime) {
    // The times add up, so the entries end at 0.1, 0.3 and 0.4 seconds. An end time still belongs
    // to the entry that ends there: 0.3 gives x = 2 and 0.35 gives x = 3. Past the total the last
    // offset stays.
    const std::vector<TimeAndOffset> entries = {{0.1f, {1, 0}}, {0.2f, {2, 0}}, {0.1f, {3, 0}}};
    const struct {
        float elapsed;
        float x;
    } cases[] = {{0, 1}, {0.1f, 1}, {0.15f, 2}, {0.3f, 2}, {0.35f, 3}, {0.4f, 3}, {2, 3}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(FishingEnableLine::OffsetAt(entries, c.elapsed).x, c.x) << c.elapsed;
    EXPECT_EQ(FishingEnableLine::OffsetAt({}, 1), engine::Vector2{});
}

class FishingEnableLineTest : public fishingtest::FishingSceneTest {
protected:
    // The base runs first because the linker needs its player.
    void SetUp() override {
        FishingSceneTest::SetUp();
        engine::GameObject* part = engine::GameObject::Create("Part");
        animator = part->AddComponent<engine::Animator>();
        part->AddComponent<PlayerAnimatorLinker>()->Init(player);
        state.length = 0.4f;
    }
    engine::Animator* animator = nullptr;
    engine::AnimatorStateInfo state;
};

TEST_F(FishingEnableLineTest, TheFirstReportCreatesTheBobAtTheRodTip) {
    Pond({10, 0}, 1);
    Open(Direction::Right, false);  // released at once: the dial let go with power 0
    FishingEnableLine line;
    line.timeAndOffsets = {{0.2f, {0.5f, 0.25f}}, {0.2f, {0.7f, 0.1f}}};
    line.OnStateEnter(*animator, state, 0);
    ASSERT_NE(handler->Bob(), nullptr);
    const engine::Vector3 at = handler->Bob()->transform().position();
    const engine::Vector3 pivot = player->GetCharacterPivotPosition();
    EXPECT_NEAR(at.x, pivot.x + 0.5f, 1e-4f);
    EXPECT_NEAR(at.y, pivot.y + 0.25f, 1e-4f);
}

TEST_F(FishingEnableLineTest, AStateWithOneOffsetReportsItOnlyOnEntry) {
    Pond({0.5f, 0}, 1);
    Open(Direction::Right, false);
    for (const bool several : {false, true}) {
        FishingEnableLine line;
        line.timeAndOffsets = {{0.4f, {0.5f, 0}}};
        if (several) line.timeAndOffsets.push_back({0.2f, {0.6f, 0}});
        line.OnStateEnter(*animator, state, 0);
        ASSERT_NE(handler->Bob(), nullptr);
        // Clears the shown state left by the entry report, so that Show() afterwards tells whether
        // an update reported again.
        cast->EnableLine(false);
        line.OnStateUpdate(*animator, state, 0);  // the entering frame
        line.OnStateUpdate(*animator, state, 0);
        EXPECT_EQ(cast->Show(), several) << (several ? "several offsets" : "one offset");
    }
}

}  // namespace
