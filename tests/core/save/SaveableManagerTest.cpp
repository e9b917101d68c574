/*
 * Exercises the SaveableManager base through a minimal manager: taking its ID, registering with
 * SaveLoadManager, subscribing to events, and writing and reading scene records. NoteManager
 * counts scene loads, so one number shows both how often an event arrived and whether a record was
 * restored. The tests switch its object on and off, because registration and subscriptions must
 * follow the enabled state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "core/save/SaveableManager.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The record stored per scene. Visit names its field for the serializer, so it has to list
// whatever should survive a save.
struct Note {
    static constexpr std::string_view TypeName = "SaveableManagerTest+Note";
    int32_t count = 0;
    template <class V>
    void Visit(V& v) {
        v("count", count);
    }
};

// A manager on the shared base that counts scene loads and keeps the count per scene.
class NoteManager : public SaveableManager<NoteManager> {
public:
    static constexpr std::string_view KEY = "NoteManager";
    int loads = 0;
    int missingIDs = 0;

    int SavePriority() const override { return 0; }
    int LoadPriority() const override { return 0; }
    std::string ISaveableName() const override { return "NoteManager"; }
    std::shared_ptr<GameObjectSave> ISaveableSave() override { return gameObjectSave; }
    void ISaveableLoad(const GameSave&) override {}
    void ISaveableStoreScene(const std::string& scene) override { WriteSceneRecord(scene, KEY, Note{loads}); }
    // The count is taken over only when ReadSceneRecord returns true, so a missing or unreadable
    // record leaves it alone. The callback supplies the log line for an unreadable one.
    void ISaveableRestoreScene(const std::string& scene) override {
        Note note;
        if (ReadSceneRecord(scene, KEY, note,
                            [&](const std::string& error) { return "NoteManager: " + scene + " (" + error + ")"; }))
            loads = note.count;
    }

    // Opens the base's record so tests can plant and inspect scene entries directly.
    std::shared_ptr<GameObjectSave>& Record() { return gameObjectSave; }

private:
    void OnNoUniqueID() override { ++missingIDs; }
    // Handlers added through Subscriptions are dropped by the base on disable, so nothing is
    // unsubscribed by hand here.
    void Subscribe(Subscriptions& to) override {
        to.Add(EventHandler::AfterSceneLoadEvent, this, &NoteManager::OnSceneLoaded);
        to.Add(EventHandler::BeforeSceneUnloadEvent, this, &NoteManager::OnSceneUnloading);
    }
    void OnSceneLoaded(const std::string&) { ++loads; }
    void OnSceneUnloading() {}
};

class SaveableManagerTest : public testsupport::EngineTest {
protected:
    SaveLoadManager* saveLoad = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        saveLoad = GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    }

    // Keeps the object inactive until GUID and manager are both in place, since the manager picks
    // up its ID when it comes alive. An empty id leaves out the GenerateGUID component altogether.
    static NoteManager* MakeManager(const std::string& name, const std::string& id) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        if (!id.empty()) object->AddComponent<GenerateGUID>()->SetGUID(id);
        auto* manager = object->AddComponent<NoteManager>();
        object->SetActive(true);
        return manager;
    }

    // Counts in the manager's own list, so a double registration shows as 2 where a simple lookup
    // would hide it.
    size_t Entries(const ISaveable* saveable) const {
        return static_cast<size_t>(
            std::count(saveLoad->iSaveableObjectList.begin(), saveLoad->iSaveableObjectList.end(), saveable));
    }
};

constexpr const char* kId = "6a6a6a6a-0000-4000-8000-000000000001";

}  // namespace

TEST_F(SaveableManagerTest, TheInstanceTakesItsIDAndIsRegisteredOnceWhileEnabled) {
    NoteManager* manager = MakeManager("Notes", kId);
    EXPECT_EQ(manager->ISaveableUniqueID(), kId);
    EXPECT_EQ(manager->missingIDs, 0);
    EXPECT_EQ(Entries(manager), 1u);

    // Called by hand on a manager that is already enabled, as a repeated enable would do.
    manager->OnEnable();
    EXPECT_EQ(Entries(manager), 1u) << "a second enable adds no second entry";
    manager->gameObject().SetActive(false);
    EXPECT_EQ(Entries(manager), 0u);
    manager->gameObject().SetActive(true);
    EXPECT_EQ(Entries(manager), 1u);
}

TEST_F(SaveableManagerTest, SubscriptionsHoldOnlyWhileEnabled) {
    NoteManager* manager = MakeManager("Notes", kId);
    // Taken with the manager already subscribed, so one less is the number without it.
    const size_t listeners = EventHandler::AfterSceneLoadEvent.SubscriberCount();
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(manager->loads, 1);

    manager->gameObject().SetActive(false);
    EXPECT_EQ(EventHandler::AfterSceneLoadEvent.SubscriberCount(), listeners - 1);
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    EXPECT_EQ(manager->loads, 1) << "a disabled manager hears nothing";

    manager->gameObject().SetActive(true);
    manager->OnEnable();
    EventHandler::CallAfterSceneLoadEvent("Scene1_Farm");
    // A double subscription would have counted this event twice and given 3.
    EXPECT_EQ(manager->loads, 2) << "subscribed once however often enabled";
    manager->gameObject().SetActive(false);
    EXPECT_EQ(EventHandler::AfterSceneLoadEvent.SubscriberCount(), listeners - 1);
}

TEST_F(SaveableManagerTest, ASecondInstanceNeitherRegistersNorSubscribes) {
    NoteManager* first = MakeManager("Notes", kId);
    const size_t listeners = EventHandler::AfterSceneLoadEvent.SubscriberCount();
    // The first instance keeps its place. The second has a valid ID of its own, so it is left out
    // for being second and not for lacking an ID.
    NoteManager* second = MakeManager("More notes", "6a6a6a6a-0000-4000-8000-000000000002");
    EXPECT_EQ(Entries(second), 0u);
    EXPECT_EQ(EventHandler::AfterSceneLoadEvent.SubscriberCount(), listeners);
    EXPECT_EQ(NoteManager::Instance(), first);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Entries(first), 1u) << "the second's disable leaves the first's entry";
}

TEST_F(SaveableManagerTest, AnObjectWithoutAnIDGetsTheManagersOwnAnswer) {
    NoteManager* manager = MakeManager("Notes", "");
    // OnNoUniqueID is called once and the ID stays empty; how to react is left to the derived
    // manager.
    EXPECT_EQ(manager->missingIDs, 1);
    EXPECT_TRUE(manager->ISaveableUniqueID().empty());
}

TEST_F(SaveableManagerTest, ASceneRecordIsWrittenWholeAndReadBack) {
    NoteManager* manager = MakeManager("Notes", kId);
    manager->loads = 3;
    manager->Record()->sceneData.Set("Scene1_Farm", SceneSave{});
    // A leftover in another dictionary than the one the record uses. It must be gone after
    // storing, which a merge would not achieve.
    manager->Record()->sceneData.Find("Scene1_Farm")->Ints().Set("left over", 1);
    manager->Record()->sceneData.Set("Scene2_Town", SceneSave{});
    manager->ISaveableStoreScene("Scene1_Farm");

    const SceneSave* farm = manager->Record()->sceneData.Find("Scene1_Farm");
    ASSERT_NE(farm, nullptr);
    EXPECT_FALSE(farm->intDictionary) << "the entry is replaced, not merged";
    std::vector<std::string> order;
    // Farm was added before Town and is still listed first after its rewrite, so saving a scene
    // again does not reorder the entries.
    manager->Record()->sceneData.ForEach([&](const std::string& key, const SceneSave&) { order.push_back(key); });
    EXPECT_EQ(order, (std::vector<std::string>{"Scene1_Farm", "Scene2_Town"}))
        << "a rewritten entry takes the slot it freed, as the saved order has it";

    // Cleared so that 3 can only come from the stored record.
    manager->loads = 0;
    manager->ISaveableRestoreScene("Scene1_Farm");
    EXPECT_EQ(manager->loads, 3);
}

TEST_F(SaveableManagerTest, AnUnreadableSceneRecordIsLoggedWithTheManagersLineAndChangesNothing) {
    NoteManager* manager = MakeManager("Notes", kId);
    SceneSave scene;
    // Stored under the right key but not parseable, so reading gets as far as the record itself
    // and fails there.
    scene.Strings().Set(std::string(NoteManager::KEY), "{not a record");
    manager->Record()->sceneData.Set("Scene1_Farm", std::move(scene));
    manager->loads = 5;
    LogCapture log;
    manager->ISaveableRestoreScene("Scene1_Farm");
    EXPECT_EQ(manager->loads, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoteManager: Scene1_Farm (not a serialization record"));

    log.Clear();
    // This scene has no entry at all, which is the normal case for a scene not stored yet: nothing
    // changes and nothing is logged.
    manager->ISaveableRestoreScene("Scene2_Town");
    EXPECT_EQ(manager->loads, 5);
    EXPECT_TRUE(log.Lines().empty()) << "no record is no error";
}
