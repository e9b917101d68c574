#include <gtest/gtest.h>

#include "core/vfx/FadeOutSprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class FadeOutSpriteTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // An inactive object holding a tinted, half transparent sprite and the fade.
    SpriteRenderer* MakeFading(float secondsToFade) {
        GameObject* o = GameObject::Create("Fading");
        o->SetActive(false);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetColor({1, 0, 0, 0.5f});
        o->AddComponent<FadeOutSprite>()->secondsToFade = secondsToFade;
        return sprite;
    }
};

}  // namespace

TEST_F(FadeOutSpriteTest, EnablingFadesFromOpaqueToTransparentOverGameTimeTintedWhite) {
    SpriteRenderer* sprite = MakeFading(2);
    Time::SetTimeScale(0);
    sprite->gameObject().SetActive(true);
    EXPECT_EQ(sprite->color(), Color(1, 1, 1, 1)) << "opaque and white from the first step";
    Tick(30);
    EXPECT_FLOAT_EQ(sprite->color().a, 1) << "paused game time holds the fade";
    Time::SetTimeScale(1);
    Tick(50);
    EXPECT_NEAR(sprite->color().a, 0.5f, 0.011f);
    EXPECT_EQ(sprite->color().r, 1);
    EXPECT_EQ(sprite->color().g, 1);
    Tick(52);
    EXPECT_EQ(sprite->color(), Color(1, 1, 1, 0));
}

TEST_F(FadeOutSpriteTest, EveryEnableStartsOverAndNoTimeToFadeMeansGoneAtOnce) {
    SpriteRenderer* sprite = MakeFading(0.1f);
    sprite->gameObject().SetActive(true);
    Tick(10);
    EXPECT_EQ(sprite->color().a, 0);
    sprite->gameObject().SetActive(false);
    sprite->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f) << "from opaque, one frame's share taken at once";

    for (float seconds : {0.0f, -1.0f}) {
        SpriteRenderer* instant = MakeFading(seconds);
        instant->gameObject().SetActive(true);
        EXPECT_EQ(instant->color(), Color(1, 1, 1, 0));
    }
}
