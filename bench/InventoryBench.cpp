/*
 * Times two operations of the inventory library on a two-item database: reading attributes from
 * one item, and adding an amount to a collection and taking it out again. Both benchmarks call
 * Install first, because the registry they look items up in is shared by the whole process.
 */
#include <benchmark/benchmark.h>

#include "platform/inventory/InventoryFramework.h"

namespace {

using namespace engine;

const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Goods", "attributes": {"Quality": {"Int": 1}}},
                 {"id": 2, "name": "Crop", "parents": ["Goods"]}],
  "items": [{"id": 10, "name": "Parsnip", "category": "Crop", "stack": 99,
             "attributes": {"GrowthStages": {"IntList": [1, 2, 2, 3]}}},
            {"id": 11, "name": "Stone", "category": "Goods", "stack": 99}]
})";

void Install() {
    // The initialiser of a static local runs once per process, so a benchmark function that is
    // called several times does not load the database again.
    static const bool installed = [] {
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(kDatabase, "bench"));
        return true;
    }();
    (void)installed;
}

// A crop redraw reads its stages every time it is shown.
void BM_AttributeLookup(benchmark::State& state) {
    Install();
    const auto item = InvRegistry::GetItem(10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(item->GetAttributeValue<std::vector<int32_t>>("GrowthStages"));
        benchmark::DoNotOptimize(item->GetAttributeValue<int32_t>("Quality"));  // inherited from the category's parent
    }
}
BENCHMARK(BM_AttributeLookup);

// Filling a large chest and emptying it again.
void BM_AddAndRemove(benchmark::State& state) {
    Install();
    const InvItemDefinition& stone = *InvRegistry::GetItemDefinition("Stone");
    auto collection = InvItemCollection::Create("Chest");
    const auto amount = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        collection->AddItem(InvRegistry::CreateItemInfo(stone, amount));
        // Takes out the amount just added, so that stones do not pile up from one iteration to the
        // next.
        benchmark::DoNotOptimize(collection->RemoveItem(stone, amount));
    }
}
// One full stack of stone, then 36 stacks' worth, 3,564.
BENCHMARK(BM_AddAndRemove)->Arg(99)->Arg(99 * 36);

}  // namespace

BENCHMARK_MAIN();
