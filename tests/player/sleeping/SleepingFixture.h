/*
 * Builds a small scene from JSON text, loads it through the scene manager and gives tests direct
 * pointers to the player, the clock and the sleep controls. SetUp registers the stats and the
 * scene, waits for the load, runs one frame and only then looks objects up, so the pointers can be
 * used once it has finished. Derived fixtures shape the scene by overriding the string hooks that
 * SceneText pastes in. Tests then set the clock, advance frames with TickUntil and read the
 * results from the stored pointers.
 */
#pragma once

// A player that can sleep: 100 health and 100 energy at most, a clock, the ad front, a message
// log, and a sleep screen whose fade lasts 0.1 s, with its two labels and two choice buttons.

#include <gtest/gtest.h>

#include <string>

#include "core/events/EventHandler.h"
#include "core/messages/MessagesQueue.h"
#include "menus/services/AdController.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/sleeping/SleepingBehavior.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"
#include "support/FakeAdNetwork.h"
#include "support/TestPaths.h"
#include "world/time/TimeManager.h"

namespace sleeptest {

class SleepingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::InputMapper::Get().Reset();
        // The player's CharacterStats refers to this resource through its baseInfo field, so it
        // has to be registered before the scene is loaded.
        engine::Content::RegisterResource("Data/Stats/SleepBase", R"({"stats": [
            {"statName": "Health", "value": 100}, {"statName": "Energy", "value": 100}]})");
        // SceneText calls the virtual hooks at this point, so whatever a derived override depends
        // on must be ready before it calls this SetUp.
        engine::Content::RegisterScene("SleepScene", SceneText());
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("SleepScene")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("SleepScene"));
        Tick();
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        sleeping = player->sleepingBehavior.get();
        stats = player->GetCharacterStats();
        clock = TimeManager::Instance();
        ads = BrindleMark::Ad::AdController::Instance();
        ASSERT_TRUE(sleeping && stats && clock && ads);
        adNetwork = testsupport::BindFakeAdNetwork();
        // These paths start below "UI", while the references inside the scene text spell the same
        // objects from the root, as in "UI/Sleep/Fader/Premium". A renamed object has to be
        // changed in both places.
        premium = Find<engine::ui::Button>("Sleep/Fader/Premium");
        ordinary = Find<engine::ui::Button>("Sleep/Fader/Ordinary");
        description = Find<engine::ui::TextLabel>("Sleep/Fader/Description");
        description2 = Find<engine::ui::TextLabel>("Sleep/Fader/Description2/Text");
        screen = FindInUI("Sleep/Screen");
        messages = Find<BrindleMark::MessagesQueue>("Messages");
    }
    // Input state and time scale are reached through static calls and are not tied to this fixture
    // object. They are put back here so that a test which leaves them changed does not hand them
    // to the next one.
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // Pasted in as the last fields of SleepingBehavior, right after a comma. An override must
    // therefore return at least one field and must not end in a comma, or the scene text stops
    // being valid JSON.
    virtual std::string SleepingFields() const { return R"("showRewardScreen": true)"; }
    // More root objects, placed between TimeManager and UI. Each one must end in a comma because
    // the UI object follows; the empty default works because the text before it already ends in
    // one.
    virtual std::string ExtraObjects() const { return {}; }

    // Joins fixed JSON pieces with the three hooks, so the commas at the seams are part of the
    // contract with overrides. Fader and Screen start inactive, and the objects that components
    // refer to are named by their path from the root.
    std::string SceneText() const {
        return std::string(R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "AdController", "components": [{"type": "AdController"}]},
        {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "5eeb1e00-0000-4000-8000-000000000036"},
                                                {"type": "TimeManager"}]},)") +
               ExtraObjects() + R"(
        {"name": "UI", "components": [{"type": "Canvas"}], "children": [
          {"name": "Messages", "components": [{"type": "MessagesQueue", "m_MaxDisplays": 5, "lastMessageCacheDeleteTime": 1000}]},
          {"name": "Sleep", "components": [{"type": "SleepingUI", "sleepingScreen": "UI/Sleep/Screen"}], "children": [
            {"name": "Fader", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "Image"},
                                                              {"type": "ScreenFader", "fadeDuration": 0.1}], "children": [
              {"name": "Description", "components": [{"type": "TextLabel"}]},
              {"name": "Description2", "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
              {"name": "Premium", "components": [{"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "TextLabel"}]}]},
              {"name": "Ordinary", "components": [{"type": "Button"}], "children": [
                {"name": "Label", "components": [{"type": "TextLabel"}]}]}]},
            {"name": "Screen", "active": false}]}]},
        {"name": "Player", "tag": "Player", "position": [0, 0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "PlayerInput"},
            {"type": "PlayerMovement"},
            {"type": "InputCategories"},
            {"type": "InvCurrencyOwner"},
            {"type": "CharacterStats", "baseInfo": "SleepBase"},
            {"type": "SleepingBehavior", "screenFader": "UI/Sleep/Fader", "premiumSleepRewardVideoButton": "UI/Sleep/Fader/Premium",
             "ordinarySleepButton": "UI/Sleep/Fader/Ordinary", "textDescriptionSleepScreen": "UI/Sleep/Fader/Description",
             "textDescriptionSleepScreen2": "UI/Sleep/Fader/Description2/Text", "goDescriptionSleepScreen2": "UI/Sleep/Fader/Description2",
             "sceneToSpawnWhenPlayerNotInBed": "Scene1_Farm", "positionToSpawnWhenPlayerNotInBed": [3, 4, 0], )" +
               SleepingFields() + R"(},)" + ExtraPlayerComponents() + R"(
            {"type": "Player", "messageQueue": "UI/Messages"}]}]})";
    }
    // More components for the player, each followed by a comma.
    virtual std::string ExtraPlayerComponents() const { return {}; }

    // Under the root "UI", hidden objects included.
    static engine::GameObject* FindInUI(const std::string& path) {
        engine::GameObject* root = engine::GameObject::Find("UI");
        return root ? root->FindChild(path) : nullptr;
    }
    // Gives null both when the path leads nowhere and when the object has no T, so a null result
    // does not tell which of the two happened.
    template <class T>
    static T* Find(const std::string& path) {
        engine::GameObject* object = FindInUI(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Writes straight into the clock's own TimeInfo through the reference, without range checks,
    // and leaves its other fields alone. SetClock(1, 5, 50) means day 1 at 5:50:00, since the
    // seconds default to zero.
    void SetClock(int day, int hour, int minute, int second = 0) {
        TimeInfo& now = clock->TimeInfo();
        now.gameDay = day;
        now.gameHour = hour;
        now.gameMinute = minute;
        now.gameSecond = second;
    }

    // Steps frames until the condition holds, at most a bounded number; true when it held.
    template <class F>
    static bool TickUntil(F condition, int maxFrames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame at
        // all.
        for (int i = 0; i < maxFrames && !condition(); ++i) Tick();
        // Asked once more because the loop may have ended on the frame count, and the last frame
        // may be the one that fulfilled it. The condition must therefore bear being called
        // repeatedly without side effects.
        return condition();
    }

    // Borrowed pointers, filled by SetUp and never deleted here. GoogleTest creates a new fixture
    // object for each test, so they start as null every time.
    Player* player = nullptr;
    BrindleMark::SleepingBehavior* sleeping = nullptr;
    BrindleMark::Stats::CharacterStats* stats = nullptr;
    TimeManager* clock = nullptr;
    BrindleMark::Ad::AdController* ads = nullptr;
    testsupport::FakeAdNetwork* adNetwork = nullptr;
    engine::ui::Button* premium = nullptr;
    engine::ui::Button* ordinary = nullptr;
    engine::ui::TextLabel* description = nullptr;
    engine::ui::TextLabel* description2 = nullptr;
    engine::GameObject* screen = nullptr;
    BrindleMark::MessagesQueue* messages = nullptr;
};

// A null button and a button without a label both give the marker text, so a comparison fails with
// a readable message instead of dereferencing null. It is inline because the header may be
// included by several test sources.
inline std::string Label(const engine::ui::Button* button) {
    const auto* label = button ? button->GetComponentInChildren<engine::ui::TextLabel>(true) : nullptr;
    return label ? label->text() : "<no label>";
}

}  // namespace sleeptest
