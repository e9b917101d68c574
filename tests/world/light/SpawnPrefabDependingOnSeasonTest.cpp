#include <gtest/gtest.h>

#include "ClockScene.h"
#include "world/light/SpawnPrefabDependingOnSeason.h"

using namespace engine;

namespace {

class SpawnPrefabDependingOnSeasonTest : public lighttest::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        for (const char* s : {"BushSpring", "BushSummer", "BushAutumn", "BushWinter"})
            Content::RegisterTemplate(s, std::string(R"({"name": ")") + s + R"("})");
        Content::RegisterScene("Garden", R"({"objects": [{"name": "Bush", "position": [3, 4, 0], "components": [
            {"type": "SpawnPrefabDependingOnSeason", "spring": "BushSpring", "summer": "BushSummer", "autumn": "BushAutumn",
             "winter": "BushWinter", "parentForInstance": "Bush/Holder"}],
            "children": [{"name": "Holder", "children": [{"name": "Authored"}]}]}]})");
    }
    static GameObject* Holder() { return GameObject::Find("Bush/Holder"); }
};

}  // namespace

TEST_F(SpawnPrefabDependingOnSeasonTest, TheSeasonsObjectIsMadeBeforeTheFirstFrameAndStaysUntilTheNextLoad) {
    SetSeason(Season::Autumn);
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Garden")));
    Tick();
    ASSERT_EQ(Holder()->childCount(), 1u);
    EXPECT_EQ(Holder()->GetChild(0)->name(), "BushAutumn(Clone)");
    EXPECT_EQ(Holder()->GetChild(0)->transform().position(), Vector3(3, 4, 0));
    SetSeason(Season::Winter);
    Tick(10);
    EXPECT_EQ(Holder()->GetChild(0)->name(), "BushAutumn(Clone)");
}

TEST_F(SpawnPrefabDependingOnSeasonTest, ReplacingDestroysTheLastObjectAndTheParentsChildren) {
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Garden")));
    Tick();
    auto* spawner = GameObject::Find("Bush")->GetComponent<SpawnPrefabDependingOnSeason>();
    GameObject* summer = spawner->SpawnPrefabForSeason(Season::Summer);
    ASSERT_TRUE(summer);
    EXPECT_EQ(spawner->instantiatedSeasonInstance.get(), summer);
    Tick();
    ASSERT_EQ(Holder()->childCount(), 1u);
    EXPECT_EQ(Holder()->GetChild(0), summer);
    EXPECT_EQ(spawner->SpawnPrefabForSeason(Season::None), nullptr);
    Tick();
    EXPECT_EQ(Holder()->childCount(), 0u);
    EXPECT_FALSE(spawner->instantiatedSeasonInstance);
}
