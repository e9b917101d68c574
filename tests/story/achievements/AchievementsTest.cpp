#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "story/achievements/AchievementManager.h"
#include "story/achievements/AchievementSaver.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Achievements;
using engine::GameObject;

namespace {

// Remembers what the game reported to the store.
struct RecordingBackEnd : AbstractAchievementsStateController {
    std::vector<std::string> unlocked;
    std::vector<std::string> reported;
    bool IsUnlocked(const std::string& id) override {
        return std::find(reported.begin(), reported.end(), id) != reported.end();
    }
    void Unlock(const std::string& id) override { unlocked.push_back(id); }
    void ClearStatus(const std::string& id) override { std::erase(reported, id); }
};

engine::InvItemDefinition pike{91001, "Pike", nullptr};
engine::InvItemDefinition carp{91002, "Carp", nullptr};

struct KindCase {
    const char* name;
    std::function<std::unique_ptr<Achievement>()> make;
    std::function<void()> nearMiss;
    std::function<void()> match;
};

std::vector<KindCase> Kinds() {
    return {
        {"first harvest", [] { return std::make_unique<AchievementFirstHarvest>(); },
         [] { EventHandler::FishingRodFishCought.Raise(&pike); },
         [] { EventHandler::HarvestReaped.Raise(nullptr, 1); }},
        {"a listed fish",
         [] {
             auto a = std::make_unique<AchievementFishCaught>();
             a->fishesToCatch = {&pike};
             return a;
         },
         [] { EventHandler::FishingRodFishCought.Raise(&carp); },
         [] { EventHandler::FishingRodFishCought.Raise(&pike); }},
        {"dungeon level 10",
         [] {
             auto a = std::make_unique<AchievementReachedDungeonLevel>();
             a->level = 10;
             return a;
         },
         [] {
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 9);
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 11);
             EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene1_Farm, 10);
         },
         [] { EventHandler::OnDungeonLevelReached.Raise(SceneName::Scene4_Dungeon, 10); }},
        {"a new year", [] { return std::make_unique<AchievementYear>(); },
         [] { EventHandler::HarvestReaped.Raise(nullptr, 1); },
         [] { EventHandler::AdvanceGameYearEvent.Raise(TimeInfo{}); }},
    };
}

class AchievementsTest : public testsupport::EngineTest {
protected:
    AchievementManager* Make(std::unique_ptr<Achievement> achievement, bool withBackEnd = true) {
        GameObject* object = GameObject::Create("AchievementManager");
        object->SetActive(false);
        manager = object->AddComponent<AchievementManager>();
        if (withBackEnd) {
            auto recording = std::make_unique<RecordingBackEnd>();
            backEnd = recording.get();
            manager->achievementsState = std::move(recording);
        }
        achievement->id = "the_one";
        manager->achievements.push_back(std::move(achievement));
        object->SetActive(true);
        saver = GameObject::Create("AchievementSaver")->AddComponent<AchievementSaver>();
        saver->SetISaveableUniqueID("a11a11a1-0000-4000-8000-00000000ac01");
        Tick(3);
        return manager;
    }
    AchievementManager* manager = nullptr;
    AchievementSaver* saver = nullptr;
    RecordingBackEnd* backEnd = nullptr;
};

using Ids = std::vector<std::string>;

}  // namespace

TEST_F(AchievementsTest, EachKindIgnoresItsNearMissAndUnlocksOnceOnItsMatch) {
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        engine::Engine::Reset();
        Make(kind.make());
        kind.nearMiss();
        EXPECT_TRUE(manager->GetAllAchieved().empty());
        EXPECT_TRUE(backEnd->unlocked.empty());
        kind.match();
        kind.match();
        EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
        EXPECT_EQ(backEnd->unlocked, Ids{"the_one"}) << "it stops listening once unlocked";
        engine::Engine::Reset();
    }
}

TEST_F(AchievementsTest, WithoutABackEndOneWarningAndNothingUnlocks) {
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    });
    Make(std::make_unique<AchievementFirstHarvest>(), false);
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    Tick(3);
    engine::Log::SetSink(previous);
    EXPECT_EQ(warnings, Ids{"Achievements do not work on the platform."});
    EXPECT_TRUE(manager->GetAllAchieved().empty());
    EXPECT_FALSE(manager->IsUnlocked("the_one"));
}

TEST_F(AchievementsTest, AnIdTheBackEndReportsNeverStartsAndNothingUnlockedSavesNoRecord) {
    GameObject* object = GameObject::Create("AchievementManager");
    object->SetActive(false);
    manager = object->AddComponent<AchievementManager>();
    auto recording = std::make_unique<RecordingBackEnd>();
    recording->reported = {"the_one"};
    backEnd = recording.get();
    manager->achievementsState = std::move(recording);
    auto harvest = std::make_unique<AchievementFirstHarvest>();
    harvest->id = "the_one";
    manager->achievements.push_back(std::move(harvest));
    object->SetActive(true);
    saver = GameObject::Create("AchievementSaver")->AddComponent<AchievementSaver>();
    Tick(3);
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    EXPECT_TRUE(backEnd->unlocked.empty());
    EXPECT_EQ(saver->ISaveableSave(), nullptr);
}

TEST_F(AchievementsTest, TheUnlockedListGoesThroughASave) {
    Make(std::make_unique<AchievementFirstHarvest>());
    EventHandler::HarvestReaped.Raise(nullptr, 1);
    GameSave save;
    save.gameObjectData.Add(saver->ISaveableUniqueID(), saver->ISaveableSave());
    manager->SetAchieved({});
    saver->ISaveableLoad(save);
    EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
}

TEST_F(AchievementsTest, ClearingEveryStatusRefusesOutsideTheRunningGame) {
    Make(std::make_unique<AchievementFirstHarvest>());
    backEnd->reported = {"the_one"};
    manager->SetAchieved({"the_one"});
    engine::Application::SetPlaying(false);
    manager->ClearAllAchievementStatus();
    EXPECT_EQ(manager->GetAllAchieved(), Ids{"the_one"});
    engine::Application::SetPlaying(true);
    manager->ClearAllAchievementStatus();
    engine::Application::SetPlaying(false);
    EXPECT_TRUE(manager->GetAllAchieved().empty());
    EXPECT_TRUE(backEnd->reported.empty());
}
