#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GameSave.h"
#include "core/save/ISaveable.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"

namespace scenetest {

// What happened, in order: hub events and scene stores and restores, each with the scene that
// was active at that moment.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}
inline void Note(const std::string& what) {
    Journal().push_back(what + " @" + ActiveScene());
}

inline bool Journaled(const std::string& prefix) {
    for (const std::string& line : Journal())
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}
inline int CountJournaled(const std::string& prefix) {
    int n = 0;
    for (const std::string& line : Journal())
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Journals the scene and loading events of the hub while it lives.
class HubRecorder {
public:
    HubRecorder() {
        EventHandler::LoadingDataStarted.Subscribe(&LoadingDataStarted);
        EventHandler::LoadingDataFinished.Subscribe(&LoadingDataFinished);
        EventHandler::BeforeSceneUnloadFadeOutEvent.Subscribe(&FadeOut);
        EventHandler::BeforeSceneUnloadEvent.Subscribe(&BeforeUnload);
        EventHandler::AfterSceneLoadEvent.Subscribe(&AfterLoad);
        EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(&Restored);
        EventHandler::AfterSceneLoadFadeInEvent.Subscribe(&FadeIn);
        EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Subscribe(&Done);
    }
    ~HubRecorder() {
        EventHandler::LoadingDataStarted.Unsubscribe(&LoadingDataStarted);
        EventHandler::LoadingDataFinished.Unsubscribe(&LoadingDataFinished);
        EventHandler::BeforeSceneUnloadFadeOutEvent.Unsubscribe(&FadeOut);
        EventHandler::BeforeSceneUnloadEvent.Unsubscribe(&BeforeUnload);
        EventHandler::AfterSceneLoadEvent.Unsubscribe(&AfterLoad);
        EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(&Restored);
        EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(&FadeIn);
        EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Unsubscribe(&Done);
    }

private:
    static void LoadingDataStarted() { Note("LoadingDataStarted"); }
    static void LoadingDataFinished() { Note("LoadingDataFinished"); }
    static void FadeOut() { Note("BeforeSceneUnloadFadeOutEvent"); }
    static void BeforeUnload() { Note("BeforeSceneUnloadEvent"); }
    static void AfterLoad(const std::string& scene) { Note("AfterSceneLoadEvent " + scene); }
    static void Restored() { Note("AfterSceneLoadAndDataRestoredEvent"); }
    static void FadeIn() { Note("AfterSceneLoadFadeInEvent"); }
    static void Done() { Note("AfterSceneLoadAndDataRestoredAndSceneUnloaded"); }
};

// A per-scene saveable that journals its stores and restores; either can be made to fail.
class JournalSaveable : public engine::Component, public ISaveable {
public:
    bool failStore = false;
    bool failRestore = false;

    std::string ISaveableUniqueID() const override { return "journal"; }
    void SetISaveableUniqueID(const std::string&) override {}
    int SavePriority() const override { return 0; }
    int LoadPriority() const override { return 0; }
    std::string ISaveableName() const override { return "JournalSaveable"; }
    std::shared_ptr<GameObjectSave> GetGameObjectSave() const override { return record_; }
    void SetGameObjectSave(std::shared_ptr<GameObjectSave> save) override { record_ = std::move(save); }
    void ISaveableRegister() override {
        if (auto* m = SaveLoadManager::Instance()) m->Register(this);
    }
    void ISaveableDeregister() override {
        if (auto* m = SaveLoadManager::Instance()) m->Deregister(this);
    }
    std::shared_ptr<GameObjectSave> ISaveableSave() override { return record_; }
    void ISaveableLoad(const GameSave&) override {}
    void ISaveableStoreScene(const std::string& scene) override {
        Note("store " + scene);
        if (failStore) throw std::runtime_error("store broke");
    }
    void ISaveableRestoreScene(const std::string& scene) override {
        Note("restore " + scene);
        if (failRestore) throw std::runtime_error("restore broke");
    }
    void OnEnable() override { ISaveableRegister(); }
    void OnDisable() override { ISaveableDeregister(); }

private:
    std::shared_ptr<GameObjectSave> record_ = std::make_shared<GameObjectSave>();
};

inline constexpr const char* kPersistentScene = R"({"objects": [
  {"name": "SaveLoadManager", "components": [{"type": "SaveLoadManager", "autoLoad": true}]},
  {"name": "UICanvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "Image"},
                                     {"type": "ScreenFader", "fadeDuration": 0.5}]}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "Player"}]},
  {"name": "StoryManager", "components": [{"type": "GenerateGUID", "GUID": "0e6b1f52-9a7c-4d31-8f0e-2b5d7c9a1e34"},
                                          {"type": "StoryManager"}]},
  {"name": "SceneControllerManager", "components": [{"type": "SceneControllerManager", "screenFader": "UICanvas/Fader",
    "sceneLoadPositions": [{"sceneName": "PrologueFlat", "position": [3, 4]}, {"sceneName": "Scene1_Farm", "position": [10, 11]},
                           {"sceneName": "Scene1_Farm", "position": [99, 99]}]}]}
]})";

// A switchable game: a persistent scene with the managers and a few gameplay scenes, all in
// memory, with the save folder in a fresh temporary directory.
class SceneFixture : public testsupport::EngineTest {
protected:
    std::filesystem::path folder;
    std::unique_ptr<HubRecorder> recorder;
    JournalSaveable* saveable = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        folder = testsupport::FreshDataFolder("scenes");
        engine::Content::RegisterScene("PersistentScene", kPersistentScene);
        engine::Content::RegisterScene("LoadingScreenScene", R"({"objects": [{"name": "LoadingScreen"}]})");
        for (const char* name : {"PrologueFlat", "PrologueOffice", "PrologueBossOffice", "Scene1_Farm", "Scene2_Town"})
            engine::Content::RegisterScene(name, std::string(R"({"objects": [{"name": ")") + name + R"(Ground"}]})");
        Journal().clear();
        recorder = std::make_unique<HubRecorder>();
    }
    void TearDown() override {
        recorder.reset();
        EngineTest::TearDown();
        engine::PersistentData::SetFolder({});
        engine::PreferencesStore::Instance().Unload();
        std::filesystem::remove_all(folder);
    }

    static bool TickUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }

    static SceneControllerManager& Scenes() { return *SceneControllerManager::Instance(); }

    // The loading screen, then the persistent scene, as the title hands over; returns once the
    // first gameplay scene is playable.
    void StartGame() {
        Journal().clear();
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("LoadingScreenScene")));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PersistentScene")));
        engine::GameObject* holder = engine::GameObject::Create("JournalSaveable");
        engine::SceneManager::DontDestroyOnLoad(holder);
        saveable = holder->AddComponent<JournalSaveable>();
        ASSERT_TRUE(TickUntil([] { return Journaled("AfterSceneLoadAndDataRestoredAndSceneUnloaded"); }));
        ASSERT_TRUE(TickUntil([] { return !Scenes().IsInTransition(); }));
    }

    // Asks for a switch and steps until it has ended.
    void SwitchTo(SceneName scene, engine::Vector3 spawn = {}) {
        Scenes().FadeAndLoadScene(scene, spawn);
        ASSERT_TRUE(TickUntil([] { return !Scenes().IsInTransition(); }));
    }
};

}  // namespace scenetest
