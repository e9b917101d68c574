/*
 * Times writing a large save to bytes and reading it back. BuildSave makes the object graph from
 * the inside out: texts go into scenes, scenes into saveables, and saveables into one root
 * instance. Save and SaveBytes keep the graph and its encoded form for the rest of the process, so
 * both benchmarks work on the same data.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/serialization/nrbf/Libraries.h"
#include "platform/serialization/nrbf/NrbfReader.h"
#include "platform/serialization/nrbf/NrbfWriter.h"
#include "platform/serialization/nrbf/StringDictionary.h"

namespace {

using namespace engine::nrbf;

// The counts multiply to 40 * 25 * 9 = 9,000 texts of 10,000 characters, about 90 MB of text.
// Raising one of them raises memory use and run time in proportion.
constexpr int SAVEABLES = 40;
constexpr int SCENES = 25;
constexpr int TEXTS = 9;
constexpr size_t TEXT_LENGTH = 10000;

TypeSpec GameClass(const char* name) {
    return TypeSpec::Class(name, std::string(GAME_LIBRARY));
}

// JSON-like text, different for every (saveable, scene, key), so nothing is deduplicated.
std::string Payload(int saveable, int scene, int key) {
    std::string text = "{\"saveable\":" + std::to_string(saveable) + ",\"scene\":" + std::to_string(scene) +
                       ",\"key\":" + std::to_string(key) + ",\"cells\":\"";
    // Stops two characters short to leave room for the closing quote and brace, so each text is
    // exactly TEXT_LENGTH long. The letters step by 7 from the key, so key 0 gives a, h, o, v, c.
    // They do not depend on the saveable or the scene: only the numbers at the head tell those
    // texts apart.
    for (size_t i = 0; text.size() < TEXT_LENGTH - 2; ++i) text.push_back(static_cast<char>('a' + (i * 7 + key) % 26));
    return text + "\"}";
}

Value BuildSave() {
    const TypeSpec boolean = TypeSpec::Primitive(PrimitiveType::Boolean);
    const TypeSpec int32 = TypeSpec::Primitive(PrimitiveType::Int32);
    const TypeSpec intArray = TypeSpec::PrimitiveArray(PrimitiveType::Int32);
    const TypeSpec money = GameClass("CurrencyOwnerSaver+CurrencyOwnerSaveData");
    // Each layout is built once, outside the loops, and shared by all the instances made from it.
    // The order of its members is the order in which an instance's values are given.
    const LayoutPtr sceneLayout = MakeLayout("SceneSave", std::string(GAME_LIBRARY),
                                             {{"boolDictionary", StringDictionaryType(boolean)},
                                              {"stringDictionary", StringDictionaryType(TypeSpec::String())},
                                              {"intDictionary", StringDictionaryType(int32)},
                                              {"intArrayDictionary", StringDictionaryType(intArray)},
                                              {"currencyOwnerSaveData", money}});
    const LayoutPtr moneyLayout =
        MakeLayout("CurrencyOwnerSaver+CurrencyOwnerSaveData", std::string(GAME_LIBRARY),
                   {{"CurrencyAmounts", TypeSpec::Class("InvIdAmountRecord[]", std::string(INVENTORY_LIBRARY))}});
    const LayoutPtr objectLayout = MakeLayout("GameObjectSave", std::string(GAME_LIBRARY),
                                              {{"sceneData", StringDictionaryType(GameClass("SceneSave"))}});

    std::vector<DictionaryEntry> savers;
    for (int s = 0; s < SAVEABLES; ++s) {
        std::vector<DictionaryEntry> scenes;
        for (int c = 0; c < SCENES; ++c) {
            std::vector<DictionaryEntry> texts;
            for (int k = 0; k < TEXTS; ++k)
                texts.push_back({"key" + std::to_string(k), Value::String(Payload(s, c, k))});
            // One value for each member of sceneLayout, in the same order, so a change to either
            // list needs the same change in the other. The fourth, intArrayDictionary, is a
            // default Value, and so is the only member of the money instance.
            const Value values[] = {
                Value(MakeStringDictionary(boolean, {{"visited", Value::Boolean(true)}})),
                Value(MakeStringDictionary(TypeSpec::String(), std::move(texts))),
                Value(MakeStringDictionary(int32, {{"day", Value::Int32(c)}})),
                Value(),
                Value(MakeInstance(moneyLayout, {Value()}, true)),
            };
            // The texts were moved into their dictionary above, which is fine because the vector
            // is declared afresh for each scene. The same holds for the scenes of each saveable
            // below.
            scenes.push_back(
                {"Scene" + std::to_string(c),
                 Value(MakeInstance(sceneLayout, std::vector<Value>(std::begin(values), std::end(values))))});
        }
        savers.push_back({"saveable-" + std::to_string(s),
                          Value(MakeInstance(objectLayout, {Value(MakeStringDictionary(GameClass("SceneSave"),
                                                                                       std::move(scenes)))}))});
    }
    const LayoutPtr rootLayout = MakeLayout("GameSave", std::string(GAME_LIBRARY),
                                            {{"gameObjectData", StringDictionaryType(GameClass("GameObjectSave"))}});
    return Value(
        MakeInstance(rootLayout, {Value(MakeStringDictionary(GameClass("GameObjectSave"), std::move(savers)))}));
}

// Built on the first call. The reference stays valid until the process ends its statics.
const Value& Save() {
    static const Value save = BuildSave();
    return save;
}

// The bytes come from the writer that BM_WriteSave times, so the reader is measured on that
// writer's output.
const std::vector<uint8_t>& SaveBytes() {
    static const std::vector<uint8_t> bytes = NrbfWriter().Write(Save()).Get();
    return bytes;
}

void BM_WriteSave(benchmark::State& state) {
    const NrbfWriter writer;
    for (auto _ : state) {
        auto bytes = writer.Write(Save());
        if (!bytes.IsOk()) state.SkipWithError(bytes.Error().c_str());
        benchmark::DoNotOptimize(bytes);
    }
    // The library divides this total by the elapsed time to show a throughput. The size comes from
    // SaveBytes, whose own encoding happens here, after the timed loop.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SaveBytes().size()));
    state.counters["file_MB"] = static_cast<double>(SaveBytes().size()) / 1e6;
}

void BM_ReadSave(benchmark::State& state) {
    const NrbfReader reader;
    // Fetched before the loop, so that building and encoding the save on the first call is not
    // counted as reading time.
    const std::vector<uint8_t>& bytes = SaveBytes();
    for (auto _ : state) {
        auto graph = reader.Read(bytes);
        if (!graph.IsOk()) state.SkipWithError(graph.Error().c_str());
        benchmark::DoNotOptimize(graph);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_WriteSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
