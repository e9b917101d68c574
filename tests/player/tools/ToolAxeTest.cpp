/*
 * Checks how an axe ranks the targets around the player, how many it chops in a swing, and what a
 * swing costs. Targets are real scene objects on the choppable layer that write each blow to a
 * shared journal instead of breaking, so a test can read both who was hit and in which order. The
 * scoring function is tested alone first, then whole swings check the journal, energy, popups,
 * messages and animation flags together. The journal and the reported energy are file-wide state
 * that SetUp resets before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "player/movement/MovementInfo.h"
#include "player/tools/ToolAxe.h"
#include "tests/player/tools/ToolFixture.h"
#include "world/buildables/IChoppable.h"

using namespace engine;
using BrindleMark::Layers;
using BrindleMark::UI::CursorValidityErrorEnum;

namespace {

// Kept outside the fixture because the components that write to it know nothing of the test.
// Entries stay in the order of the blows, and the tests compare that order.
std::vector<std::string> chopJournal;

// A target that keeps what it was dealt.
class Stump : public Component, public IChoppable {
public:
    bool choppable = true;
    // An empty text means the target refuses silently and should add no line to the message queue.
    std::string refusal;
    GameObject& GetGameObject() override { return gameObject(); }
    bool CanBeChopped() const override { return choppable; }
    std::string CantBeUsedByToolMessage() const override { return refusal; }
    // Writes an entry such as "ahead 3 by the player"; the ending appears only when a hitter was
    // passed. The object stays in place, so the next swing can hit it again.
    void Chop(int damage, const MovementInfo&, IHitter* hitter) override {
        chopJournal.push_back(gameObject().name() + " " + std::to_string(damage) + (hitter ? " by the player" : ""));
    }
    Vector3 GetClosestToPlayerPoint(const Vector3&) const override { return transform().position(); }
};

// -1 stands for no event at all, which a real cost of zero could not be told apart from if this
// began at 0.
int32_t energyReported = -1;
void OnEnergy(int32_t amount) {
    energyReported = amount;
}

class ToolAxeTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        chopJournal.clear();
        energyReported = -1;
        EventHandler::ToolConsumedEnergy.Subscribe(&OnEnergy);
        // A cost of 4 makes the arithmetic visible: from 100, one paid swing leaves 96 and two
        // leave 92.
        axe.consumeAmountEnergyOnUseTool = 4;
    }
    void TearDown() override {
        EventHandler::ToolConsumedEnergy.Unsubscribe(&OnEnergy);
        ToolSceneTest::TearDown();
    }
    // The Choppable layer is what lets the axe's physics query find the box, and by default the
    // target accepts the blow.
    static Stump* Tree(const std::string& name, Vector2 at, bool choppable = true, const std::string& refusal = "") {
        auto* stump = Box(name, at, Layers::Choppable)->AddComponent<Stump>();
        stump->choppable = choppable;
        stump->refusal = refusal;
        return stump;
    }
    // No grid cell is passed: these swings depend on colliders and direction alone.
    void Swing(Vector3Int direction) { axe.DoBeforeUseToolAnimation(nullptr, Item("Axe"), direction, info); }

    ToolAxe axe;
    MovementInfo info;
};

}  // namespace

// The score is the distance times one minus the cosine of the angle to the swing, so lower is
// better. A near target can lose to a far one: (1, 0) scores 0 while the diagonal at 0.8 scores
// 0.234.
TEST(ToolAxeScoreTest, ATargetScoresItsDistanceTimesHowFarItLiesOffTheSwing) {
    const struct {
        Vector3 target;
        float score;
    } cases[] = {
        {{1, 0}, 0},                                       // straight ahead
        {{0.565685f, 0.565685f}, 0.8f * (1 - 0.707107f)},  // 0.8 away at 45 degrees: about 0.234
        {{0, 0.6f}, 0.6f},                                 // exactly beside: its whole distance
        {{0, 0}, 0},                                       // on the pivot: no direction, nothing off the line
    };
    for (const auto& c : cases) {
        const auto score = ToolAxe::Score(c.target, {0, 0}, {1, 0, 0});
        ASSERT_TRUE(score.has_value()) << c.target.x << ", " << c.target.y;
        EXPECT_NEAR(*score, c.score, 1e-4f) << c.target.x << ", " << c.target.y;
    }
    EXPECT_NEAR(*ToolAxe::Score({0.565685f, 0.565685f}, {0, 0}, {1, 0, 0}), 0.234f, 1e-3f);
    // Its projection on the swing is -0.1, so it gets no score at all. The target exactly beside
    // projects to 0 and still counts, which puts the border at the perpendicular.
    EXPECT_FALSE(ToolAxe::Score({-0.1f, 0.5f}, {0, 0}, {1, 0, 0}).has_value()) << "behind the player";
    EXPECT_FALSE(ToolAxe::Score({0, -1}, {0, 0}, {0, 1, 0}).has_value());
}

TEST_F(ToolAxeTest, TheTargetStraightAheadIsChoppedFirstAndTheLimitStopsTheSwing) {
    Tree("diagonal", {0.565685f, 0.565685f});  // found first by the physics query
    Tree("ahead", {1, 0});
    // Both colliders must be admitted for the ranking to matter. With the default of one target
    // per swing, the better score, 0 against 0.234, decides who is hit.
    axe.maxCollidersToTestPerSwing = 2;
    Swing({1, 0, 0});
    EXPECT_EQ(chopJournal, (std::vector<std::string>{"ahead 3 by the player"}));
    EXPECT_TRUE(info.isUsingToolRight);
    EXPECT_EQ(stats->CurrentEnergy(), 96);
    EXPECT_EQ(energyReported, 4);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "3");
    EXPECT_FLOAT_EQ(popups[0].colour.r, 1);
    EXPECT_FLOAT_EQ(popups[0].colour.g, 0);
    EXPECT_FLOAT_EQ(popups[0].colour.b, 0);

    chopJournal.clear();
    // Raising only the target limit lets the diagonal in after the one ahead, still in order of
    // score.
    axe.maxTargetComponentsTODestroyPerSwing = 2;
    Swing({1, 0, 0});
    EXPECT_EQ(chopJournal, (std::vector<std::string>{"ahead 3 by the player", "diagonal 3 by the player"}));
    EXPECT_EQ(stats->CurrentEnergy(), 92) << "one cost per swing, however many were chopped";
}

TEST_F(ToolAxeTest, ATargetBesideIsChoppedAndOneBehindNeverIs) {
    Tree("behind", {-0.2f, 0});
    Tree("beside", {0, 0.3f});
    // Limits of three leave room for both boxes, so a missing blow on "behind" comes from its
    // direction and not from a limit.
    axe.maxCollidersToTestPerSwing = 3;
    axe.maxTargetComponentsTODestroyPerSwing = 3;
    Swing({1, 0, 0});
    EXPECT_EQ(chopJournal, (std::vector<std::string>{"beside 3 by the player"}));
    // The swing was aimed right, but the target hit lies at (0, 0.3), so the upward flag is set
    // instead.
    EXPECT_TRUE(info.isUsingToolUp) << "the animation turns to the first target chopped";
    EXPECT_FALSE(info.isUsingToolRight);
}

TEST_F(ToolAxeTest, ASwingOverRefusingTargetsWritesTheirTextsAndSpendsNothing) {
    Tree("sapling", {1, 0}, false, "This tree is too young.");
    Tree("silent", {1.2f, 0}, false);
    // Distance 0.825 less its 0.8 along the swing gives a score of about 0.025, against 0 for the
    // other two. The fence therefore ranks last, and its text is the last one written.
    Tree("fence", {0.8f, 0.2f}, false, "Fences are for the hammer.");
    axe.maxCollidersToTestPerSwing = 3;
    Swing({1, 0, 0});
    EXPECT_TRUE(chopJournal.empty());
    EXPECT_EQ(stats->CurrentEnergy(), 100);
    // Still the starting value, so no energy event was sent, not even one with a cost of zero.
    EXPECT_EQ(energyReported, -1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(info.isUsingToolRight) << "the swing turns to where it was aimed";
    ASSERT_TRUE(player->messageQueue);
    EXPECT_EQ(player->messageQueue->queuedLines(), 2u) << "one line per refusal with a text";
    EXPECT_EQ(player->messageQueue->lastWrittenMessage(), "Fences are for the hammer.");
}

TEST_F(ToolAxeTest, ASwingIntoTheAirSetsTheFlagOfItsDirectionOnly) {
    const struct {
        Vector3Int direction;
        bool MovementInfo::*flag;
    } cases[] = {{{1, 0, 0}, &MovementInfo::isUsingToolRight},
                 {{-1, 0, 0}, &MovementInfo::isUsingToolLeft},
                 {{0, 1, 0}, &MovementInfo::isUsingToolUp},
                 {{0, -1, 0}, &MovementInfo::isUsingToolDown}};
    for (const auto& c : cases) {
        // Flags from the previous direction would otherwise remain and spoil the sum below.
        info = MovementInfo{};
        Swing(c.direction);
        EXPECT_TRUE(info.*c.flag);
        // Adding the four flags as 0 or 1 shows that exactly one is set, which the check before it
        // cannot do.
        EXPECT_EQ(info.isUsingToolRight + info.isUsingToolLeft + info.isUsingToolUp + info.isUsingToolDown, 1);
    }
    EXPECT_EQ(stats->CurrentEnergy(), 100);
}

TEST_F(ToolAxeTest, TheCursorIsValidOverSomethingThatCanBeChopped) {
    Tree("sapling", {3, 0}, false, "This tree is too young.");
    Tree("oak", {5, 0});
    // Lies over the oak and refuses, so the last case shows that one willing target is enough
    // whatever else is under the cursor.
    Tree("oak's sapling", {5, 0.1f}, false);
    const struct {
        Vector3 at;
        bool valid;
        CursorValidityErrorEnum error;
    } cases[] = {{{8, 0}, false, CursorValidityErrorEnum::None},
                 {{3, 0}, false, CursorValidityErrorEnum::ThisPlaceHasNothingToChop},
                 {{5, 0}, true, CursorValidityErrorEnum::None}};
    for (const auto& c : cases) {
        const auto validity = axe.Validate(c.at, nullptr, Item("Axe"));
        EXPECT_EQ(validity.first, c.valid) << c.at.x;
        EXPECT_EQ(validity.second, c.error) << c.at.x;
    }
    // An axe may be swung at empty ground, so an invalid cursor does not hold back its use.
    EXPECT_TRUE(axe.CanCursorBeUsedInInvalidState({8, 0}, nullptr, Item("Axe")));
    EXPECT_EQ(axe.GetAnimationType(), PartVariantType::Axe);
}

TEST_F(ToolAxeTest, TheAssetSetsItsLimits) {
    Content::RegisterResource(
        "Data/Tools/BigAxe.json",
        R"({"type": "ToolAxe", "maxCollidersToTestPerSwing": 3, "maxTargetComponentsTODestroyPerSwing": 2,
                                  "consumeAmountEnergyOnUseTool": 3})");
    Content::RegisterResource("Data/Tools/PlainAxe.json", R"({"type": "ToolAxe"})");
    const auto* big = dynamic_cast<ToolAxe*>(ToolLibrary::Find("BigAxe").get());
    // A null here covers both an asset that was not found and one that is not an axe.
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->maxCollidersToTestPerSwing, 3);
    EXPECT_EQ(big->maxTargetComponentsTODestroyPerSwing, 2);
    EXPECT_EQ(big->consumeAmountEnergyOnUseTool, 3);
    const auto* plain = dynamic_cast<ToolAxe*>(ToolLibrary::Find("PlainAxe").get());
    ASSERT_NE(plain, nullptr);
    // An asset that leaves the limits out tests one collider and hits one target.
    EXPECT_EQ(plain->maxCollidersToTestPerSwing, 1);
    EXPECT_EQ(plain->maxTargetComponentsTODestroyPerSwing, 1);
}
