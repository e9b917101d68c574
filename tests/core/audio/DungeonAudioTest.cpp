/*
 * Checks that a dungeon's audio component picks the ambience for the current level from its
 * presets and stops listening once destroyed. The fixture loads only a dungeon manager and an
 * audio manager with one ambient source. A test instantiates a template holding the component,
 * sets the level on the dungeon manager, whose level event drives the component, and reads the
 * clip that ended up on the ambient source.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/AudioManager.h"
#include "core/audio/DungeonAudio.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Dungeon::DungeonManager;

namespace {

class DungeonAudioTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterResource("Audio/Clips",
                                  R"({"clips": [{"name": "cave", "length": 20}, {"name": "deep", "length": 20},
            {"name": "abyss", "length": 20}]})");
        Content::RegisterScene("Managers", R"({"objects": [
            {"name": "DungeonManager", "components": [{"type": "DungeonManager"}]},
            {"name": "AudioManager", "components": [{"type": "AudioManager", "ambientSoundAudioSource": "AudioManager/Ambient"}],
             "children": [{"name": "Ambient", "components": [{"type": "AudioSource", "loop": true}]}]}]})");
        LogCapture quiet;  // the manager has no sound template, lists or mixer here
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Managers")));
        SceneManager::SetActiveScene(SceneManager::CreateScene("Scene4_Dungeon"));
        dungeon = DungeonManager::Instance();
        // Set by hand, since no scene load event is raised here that could make the manager work
        // it out.
        dungeon->isInDungeon = true;
    }

    // Empty when nothing has been put on the ambient source yet.
    std::string AmbientClip() const {
        const auto& clip = AudioManager::Instance()->ambientSoundAudioSource->clip();
        return clip ? clip->name() : "";
    }

    DungeonManager* dungeon = nullptr;
};

}  // namespace

TEST_F(DungeonAudioTest, TheFirstPresetReachingTheLevelsSerialNumberPlaysAndDeeperLevelsKeepTheLast) {
    // Presets of maxLevel 10, 5 and 20 authored in that order.
    Content::RegisterTemplate(
        "Depths", R"({"name": "Depths", "components": [{"type": "DungeonAudio", "dungeonAudioLevelPresets": [
        {"maxLevel": 10, "ambient": {"soundName": "AmbientCave2", "soundClip": "deep", "soundVolume": 0.5}},
        {"maxLevel": 5, "ambient": {"soundName": "AmbientCave1", "soundClip": "cave", "soundVolume": 0.5}},
        {"maxLevel": 20, "ambient": {"soundName": "AmbientCave2", "soundClip": "abyss", "soundVolume": 0.5}}]}]})");
    GameObject* depths = Instantiate("Depths");
    ASSERT_TRUE(depths);
    const auto& presets = depths->GetComponent<DungeonAudio>()->dungeonAudioLevelPresets();
    ASSERT_EQ(presets.size(), 3u);
    // The presets come out sorted by maxLevel, 5, 10, 20, although authored as 10, 5, 20. The
    // search for the first one that reaches the level needs this order; unsorted, level 1 would
    // already match the preset of 10.
    EXPECT_EQ(presets[0].maxLevel, 5);
    EXPECT_EQ(presets[2].maxLevel, 20);

    // Each limit is tested with the level after it: 5 still belongs to "cave" and 6 goes to
    // "deep". Serials 21 and 99 exceed every preset and leave "abyss" playing.
    struct Case {
        int serial;
        const char* clip;
    } cases[] = {{1, "cave"},   {5, "cave"},   {6, "deep"},   {10, "deep"},
                 {11, "abyss"}, {20, "abyss"}, {21, "abyss"}, {99, "abyss"}};
    for (const Case& c : cases) {
        // Levels are set counting from zero, while serial numbers and presets count from one.
        dungeon->SetDungeonLevel(c.serial - 1);
        EXPECT_EQ(dungeon->DungeonLevelSerialNumber(), c.serial);
        EXPECT_EQ(AmbientClip(), c.clip) << "level " << c.serial;
    }
    // Level 6 is serial 7 and plays "deep"; level 40 is serial 41, beyond the last preset. That
    // "deep" stays shows that the last ambience is kept, rather than the deepest preset chosen,
    // which the table above cannot tell apart.
    dungeon->SetDungeonLevel(6);
    dungeon->SetDungeonLevel(40);
    EXPECT_EQ(AmbientClip(), "deep") << "deeper than every preset keeps the ambience";
}

TEST_F(DungeonAudioTest, ADestroyedDungeonAudioNoLongerListens) {
    Content::RegisterTemplate(
        "Depths", R"({"name": "Depths", "components": [{"type": "DungeonAudio", "dungeonAudioLevelPresets": [
        {"maxLevel": 10, "ambient": {"soundClip": "cave"}}]}]})");
    GameObject* depths = Instantiate("Depths");
    // Taken after the instantiation, so the count includes the component's own subscription and
    // must drop by exactly one.
    const size_t listeners = dungeon->DungeonLevelChanged.SubscriberCount();
    DestroyImmediate(depths);
    EXPECT_EQ(dungeon->DungeonLevelChanged.SubscriberCount(), listeners - 1);
    // Level 0 is serial 1, which the preset of 10 would answer with "cave"; the clip staying empty
    // shows that nobody reacted.
    dungeon->SetDungeonLevel(0);
    EXPECT_EQ(AmbientClip(), "");
}
