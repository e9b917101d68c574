#include <gtest/gtest.h>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/AnimatorOverrideController.h"

using namespace engine;
using namespace animationtest;

namespace {

class AnimatorOverrideControllerTest : public AnimationTest {
protected:
    static ClipRef Find(const std::string& name) { return AnimationClips::Find("Hero/" + name); }

    // An override controller over the given one that replaces one clip in effect by another.
    static std::shared_ptr<AnimatorOverrideController> Replacing(
        const std::shared_ptr<const RuntimeAnimatorController>& under, const std::string& from, const std::string& to) {
        auto over = std::make_shared<AnimatorOverrideController>(under);
        over->ApplyOverrides({{Find(from), Find(to)}});
        return over;
    }
};

std::vector<std::string> Names(const std::vector<ClipRef>& clips) {
    std::vector<std::string> names;
    for (const ClipRef& c : clips) names.push_back(c ? c->name() : "-");
    return names;
}

}  // namespace

TEST_F(AnimatorOverrideControllerTest, ClipsAreIdentitiesSharedUntilTheirTextChanges) {
    const ClipRef walk = Find("Walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(Find("Walk"), walk);
    Content::RegisterResource("Animations/Other", R"({"clips": [{"name": "Walk", "length": 0.4, "loop": true}]})");
    EXPECT_EQ(Find("Walk"), walk) << "another sheet's registration leaves this one's clips";
    EXPECT_NE(AnimationClips::Find("Other/Walk"), walk) << "a clip of the same name elsewhere is another clip";
}

TEST_F(AnimatorOverrideControllerTest, StackedOverridesStartFromTheClipsInEffect) {
    const auto graph = AnimatorController::Load("Hero");
    const auto axe = Replacing(graph, "Chop", "AxeChop");
    EXPECT_EQ(Names(axe->animationClips()), (std::vector<std::string>{"Hero/Idle", "Hero/Walk", "Hero/AxeChop"}));

    const auto hoe = std::make_shared<AnimatorOverrideController>(axe);
    const auto pairs = hoe->GetOverrides();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[2].first, Find("AxeChop")) << "the clips reported are those in effect";
    EXPECT_EQ(pairs[2].second, nullptr);

    hoe->ApplyOverrides({{Find("Chop"), Find("Idle")}, {Find("AxeChop"), Find("HoeChop")}});
    EXPECT_EQ(Names(hoe->animationClips()), (std::vector<std::string>{"Hero/Idle", "Hero/Walk", "Hero/HoeChop"}))
        << "a clip no longer in effect is not replaced";
    EXPECT_EQ(hoe->graph(), graph);
    EXPECT_EQ(hoe->overridesCount(), 1);

    hoe->ApplyOverrides({{Find("AxeChop"), nullptr}});
    EXPECT_EQ(Names(hoe->animationClips()), (std::vector<std::string>{"Hero/Idle", "Hero/Walk", "Hero/AxeChop"}));
}

TEST_F(AnimatorOverrideControllerTest, AStackHoldsNoControllerBeneathIt) {
    std::shared_ptr<const RuntimeAnimatorController> top = AnimatorController::Load("Hero");
    std::weak_ptr<const RuntimeAnimatorController> first;
    for (int i = 0; i < 100; ++i) {
        top = Replacing(top, i % 2 ? "HoeChop" : (i ? "AxeChop" : "Chop"), i % 2 ? "AxeChop" : "HoeChop");
        if (i == 0) first = top;
    }
    EXPECT_TRUE(first.expired()) << "a tool swapped on every use must not pile controllers up";
    EXPECT_EQ(top->ClipInEffect(Find("Chop")), Find("AxeChop"));
}

TEST_F(AnimatorOverrideControllerTest, AnAnimatorKeepsItsStateWhenOnlyTheClipsChange) {
    Animator* animator = MakeHero();
    Tick();
    animator->SetTrigger("chop");
    Tick(5);
    const float played = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->SetRuntimeAnimatorController(Replacing(animator->runtimeAnimatorController(), "Chop", "AxeChop"));
    EXPECT_EQ(State(*animator), "Chop");
    EXPECT_EQ(Clip(*animator), "Hero/AxeChop");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, played);

    Content::RegisterResource("Animators/Still",
                              R"({"layers": [{"states": [{"name": "Stand", "clip": "Hero/Idle"}]}]})");
    animator->SetRuntimeAnimatorController(AnimatorController::Load("Still"));
    EXPECT_EQ(State(*animator), "Stand") << "another graph starts over";
}
