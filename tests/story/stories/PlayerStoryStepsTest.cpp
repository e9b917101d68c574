#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "story/stories/PlayerStorySteps.h"
#include "support/PlayerScene.h"

using namespace engine;
using BrindleMark::Story::StoryStepMakeChangeCharacterMaterial;

namespace {

class CharacterMaterialTest : public testsupport::PlayerSceneTest {
protected:
    StoryStepMakeChangeCharacterMaterial* MakeStep(const char* fields) {
        auto* step = GameObject::Create("Step")->AddComponent<StoryStepMakeChangeCharacterMaterial>();
        const nlohmann::json json = nlohmann::json::parse(fields);
        step->Configure(ConfigNode(&json, nullptr, "test"));
        return step;
    }
};

}  // namespace

TEST_F(CharacterMaterialTest, TheBodyChildNamedBaseTakesTheNewMaterialAndAMissingOneIsLogged) {
    GameObject* base = GameObject::Create("Base");
    base->SetParent(&player->gameObject());
    auto* body = base->AddComponent<SpriteRenderer>();
    body->material().SetFloat("_Fade", 0.5f);
    // A deeper "Base" is not the body.
    GameObject* deeper = GameObject::Create("Base");
    deeper->SetParent(base);
    auto* other = deeper->AddComponent<SpriteRenderer>();

    LogCapture log;
    MakeStep(R"({"newMaterial": {"_Shadow": 1}})")->StartStep();
    EXPECT_EQ(body->material().GetFloat("_Shadow"), 1.0f);
    EXPECT_FALSE(body->material().HasFloat("_Fade")) << "the material is replaced, not merged";
    EXPECT_FALSE(other->material().HasFloat("_Shadow"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));

    base->SetParent(nullptr);
    MakeStep(R"({"newMaterial": {"_Shadow": 0}})")->StartStep();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StoryStepMakeCharacterToShadow: Base gameObject not found"));
    EXPECT_EQ(body->material().GetFloat("_Shadow"), 1.0f);
}
