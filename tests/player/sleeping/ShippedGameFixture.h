/*
 * Starts a new game the way a player would, by loading the title scene and clicking its button,
 * and hands the test a player once the farm has settled. TearDown stops the engine before it lets
 * go of the data folder and the global state. Tests wait through TickUntil, which lets the walking
 * helper play the game on between frames.
 */
#pragma once

// The shipped game, driven headless from its title screen into a new game on the farm.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/Player.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "support/WalkOut.h"

namespace sleeptest {

class ShippedGameTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        // Drops items registered by an earlier test, since the registry is global.
        engine::InvRegistry::Reset();
        folder = testsupport::FreshDataFolder("sleep-run");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("TitleScreenScene")));
        Tick();
        auto* title = engine::FindObjectOfType<TitleScreenMenu>();
        // The checks run from left to right, so a missing menu or button fails the assertion
        // instead of being dereferenced.
        ASSERT_TRUE(title && title->newGameButton && title->newGameButton->Click());
        ASSERT_TRUE(TickUntil([] { return Settled("Scene1_Farm"); }));
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PersistentData::SetFolder({});
        engine::PreferencesStore::Instance().Unload();
        // The folder is deleted after the engine is down and the preferences are unloaded, so
        // neither still works with its files.
        std::filesystem::remove_all(folder);
        engine::InvRegistry::Reset();
        // A test can end while the sleep choice holds time at 0, and the scale is global.
        engine::Time::SetTimeScale(1);
    }

    // A new game plays on from the flat to the farm as the game's runs play it.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return walking.TickUntil(done, maxFrames);
    }
    // The right scene can already be active while a transition runs or the loading or title scene
    // is still loaded, so all of these are checked.
    static bool Settled(const char* scene) {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        return scenes && !scenes->IsInTransition() && engine::SceneManager::GetActiveScene().name() == scene &&
               !engine::SceneManager::IsLoaded("LoadingScreenScene") &&
               !engine::SceneManager::IsLoaded("TitleScreenScene");
    }
    // Gives null when the canvas, the path below it or the button component is missing. It also
    // finds a button that is not shown yet.
    static engine::ui::Button* ButtonAt(const char* path) {
        engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
        engine::GameObject* object = canvas ? canvas->FindChild(path) : nullptr;
        return object ? object->GetComponent<engine::ui::Button>() : nullptr;
    }

    std::filesystem::path folder;
    Player* player = nullptr;
    testsupport::WalkingOut walking;
};

}  // namespace sleeptest
