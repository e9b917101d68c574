// Saving and loading the item objects of a large game: 200 savers (chests, storage, the
// inventory) registering 5,000 item objects between them, a fifth of them pouches that list
// three tools each as nested item objects.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameSave.h"
#include "core/save/GenerateGUID.h"
#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InventoryFramework.h"

namespace {

using namespace engine;

constexpr int SAVERS = 200;
constexpr int ITEMS = 5000;
constexpr int POUCH_EVERY = 5;

const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Pickupable"}],
  "items": [{"id": 10, "name": "Hammer", "category": "Pickupable", "stack": 1, "mutable": true},
            {"id": 11, "name": "Pouch", "category": "Pickupable", "stack": 1, "mutable": true}]
})";

std::shared_ptr<InvDatabase> Database() {
    // Parsed on the first call only. World's constructor and the paused part of each load
    // iteration get the same pointer back.
    static const auto database = InvDatabaseLoader::LoadFromText(kDatabase, "bench");
    return database;
}

// Holds the filled register and the one saver for the length of a benchmark. Constructor and
// destructor both reset the process-wide engine, so two of these must not be alive at once. The
// saver pointer is not owned: it belongs to the game object created in the constructor.
struct World {
    InventorySystemManagerItemSaver* saver = nullptr;

    World() {
        Engine::Reset();
        InvRegistry::Use(Database());
        GameObject* object = GameObject::Create("ItemSaver");
        object->AddComponent<GenerateGUID>()->SetGUID("item-objects");
        saver = object->AddComponent<InventorySystemManagerItemSaver>();
        const InvItemDefinition& hammer = *InvRegistry::GetItemDefinition("Hammer");
        const InvItemDefinition& pouch = *InvRegistry::GetItemDefinition("Pouch");
        std::vector<uint32_t> ids;
        std::vector<std::shared_ptr<InvItem>> tools;
        for (int i = 0; i < ITEMS; ++i) {
            // With POUCH_EVERY at 5, i = 4, 9, 14 and so on become pouches, 1,000 of the 5,000.
            // The size test keeps the subtraction below from wrapping around: it already holds at
            // i = 4, when four tools exist, but would matter if POUCH_EVERY were made smaller than
            // 4.
            if (i % POUCH_EVERY == POUCH_EVERY - 1 && tools.size() >= 3) {
                InvItemAmounts contents;
                // Lists the three newest hammers. At i = 9 there are eight tools, so k runs over
                // 5, 6 and 7, the hammers made at i = 6, 7 and 8; the one made at i = 5 stays
                // outside any pouch.
                for (size_t k = tools.size() - 3; k < tools.size(); ++k) contents.Add({tools[k], 1});
                auto item = InvRegistry::CreateItem(pouch);
                item->OverrideAttribute("Contents", InvAttributeValue::FromItemAmounts(contents));
                // A pouch's id is saved like a hammer's, but the pouch is not added to tools, so
                // pouches do not nest in one another.
                ids.push_back(item->ID());
                continue;
            }
            auto item = InvRegistry::CreateItem(hammer);
            item->OverrideAttribute("Durability", InvAttributeValue::FromInt(i % 100));
            item->OverrideAttribute("Engraving", InvAttributeValue::FromText("no. " + std::to_string(i)));
            tools.push_back(item);
            ids.push_back(item->ID());
        }
        // 5,000 / 200 gives 25 ids to each saver. The division rounds down, so with counts that do
        // not divide evenly the last ids would be registered with no saver.
        const size_t each = ids.size() / SAVERS;
        for (int s = 0; s < SAVERS; ++s) {
            // Saver 3, for example, gets the ids at positions 75 to 99, so no id is listed by two
            // savers.
            const auto from = ids.begin() + static_cast<std::ptrdiff_t>(each * static_cast<size_t>(s));
            saver->SetItemsToSave("saver-" + std::to_string(s), std::vector<uint32_t>(from, from + each));
        }
    }
    ~World() {
        Engine::Reset();
        InvRegistry::Reset();
    }
};

void BM_SaveItemObjects(benchmark::State& state) {
    World world;
    for (auto _ : state) benchmark::DoNotOptimize(world.saver->ISaveableSave());
    state.counters["items"] = static_cast<double>(world.saver->CurrentSaveData().Items.size());
}
BENCHMARK(BM_SaveItemObjects)->Unit(benchmark::kMillisecond);

// Each load starts from a register holding only the database's own items, as a new run does.
void BM_LoadItemObjects(benchmark::State& state) {
    World world;
    GameSave save;
    // The key has to be the GUID given to the object in World's constructor, so that the record is
    // filed under the saver's own id.
    save.gameObjectData.Add("item-objects", world.saver->ISaveableSave());
    for (auto _ : state) {
        state.PauseTiming();
        InvRegistry::Use(Database());
        state.ResumeTiming();
        world.saver->ISaveableLoad(save);
    }
    state.counters["items"] = static_cast<double>(InvRegistry::RegisteredItemCount());
}
BENCHMARK(BM_LoadItemObjects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
