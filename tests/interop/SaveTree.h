#pragma once

// The save tree both sides of the interop check build and expect (SaveChecker.cs builds the
// same one), and a complete text form of a GameSave for comparing trees.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/GameSave.h"
#include "platform/engine/Concat.h"

namespace savetree {

inline const char* const PLAYER_ID = "6f1c2b7e-3d4a-4f5b-8c9d-0e1f2a3b4c5d";
inline const char* const NOTHING_TO_SAVE_ID = "a0b1c2d3-e4f5-4a6b-9c8d-7e6f5a4b3c2d";
inline const char* const NO_SCENES_ID = "11111111-2222-4333-8444-555555555555";
inline const char* const INTERIOR = "Scene2_Town | Coop | 12 5 0";
inline const char* const MONEY_ID = "dcb547c7-a162-4ad9-92bb-bd6c4df67b0c";

// The player's stats record: health 64, energy 110, Fishing level 2 with 7 experience and
// EnergyReserve level 1 with 3 (the stats saver's test checks that the game writes this text).
inline const char* const STATS_RECORD_KEY = "CharacterStatsSaver5a7e0c3d-9b1f-4e2a-8d6c-3f4b5a6c7d8e";
inline constexpr int32_t STATS_HEALTH = 64;
inline constexpr int32_t STATS_ENERGY = 110;
inline const char* const STATS_RECORD =
    R"({"m_ObjectType":"CharacterStatsSaver+SaveStats","m_ValueHashes":[-2064618279,-2142069499,332482755,-801441643,157054550,-1965019754,-786540958,-429168291,-801442080,157274151,-2028576077,-786567149,-429338836],"m_ValuePositions":[0,4,8,12,12,12,16,20,24,24,24,28,32],"m_Values":[64,0,0,0,110,0,0,0,2,0,0,0,0,0,0,0,2,0,0,0,7,0,0,0,8,0,0,0,1,0,0,0,3,0,0,0],"m_VelumObjects":[],"m_Version":"3.1"})";

// The look's record: "Ölga", Female, hair form 1, skin colour 1, eyes colour 2, boots colour 3
// (the customisation saver's test checks that the game writes this text).
inline const char* const PCS_NAME = "Ölga";
inline const char* const PCS_RECORD =
    R"({"m_ObjectType":"PlayerCustomisationSaver+SaveCustomisation","m_ValueHashes":[-1487707877,1567166,671953715,45636781,582490909,582490536,582491707,582491318,582509249,582509404,1661047612,-52851517,-52851076,-52854295,-52853990,-52854121,-52853760],"m_ValuePositions":[0,5,5,9,13,17,21,25,29,33,37,41,45,49,53,57,61],"m_Values":[195,150,108,103,97,1,0,0,0,6,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,6,0,0,0,1,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,3,0,0,0],"m_VelumObjects":[],"m_Version":"3.1"})";

inline SceneSave PersistentScene() {
    SceneSave scene;
    scene.Strings().Add("TimeManager", "Spring\tMon\t2023\t1\t6\t0\t0");
    scene.Strings().Add("CurrencyOwnerSaver", "");
    scene.Strings().Add("Привет", "Grüße, 世界 🌾 \"quoted\" \\ back");
    scene.Strings().Add(STATS_RECORD_KEY, STATS_RECORD);
    scene.Strings().Add("PCS", PCS_RECORD);
    scene.Ints().Add("Y", 2023);
    scene.Ints().Add("D", 1);
    scene.Ints().Add("min", std::numeric_limits<int32_t>::min());
    scene.Ints().Add("max", std::numeric_limits<int32_t>::max());
    scene.IntArrays().Add("list", {1, -2, 3});
    scene.IntArrays().Add("empty", {});
    scene.currencyOwnerSaveData.CurrencyAmounts.emplace();
    scene.currencyOwnerSaveData.CurrencyAmounts->push_back({1u, 250, ""});
    scene.currencyOwnerSaveData.CurrencyAmounts->push_back({4294967295u, -3, "Gold"});
    return scene;
}

inline SceneSave FarmScene() {
    SceneSave scene;
    scene.Bools().Add("isFirstTimeSceneLoaded", false);
    scene.Bools().Add("t", true);
    // A removed entry's slot goes to the next key: gC, gdd, gpd, shared.
    scene.Strings().Add("gC", "0,0,1,0,0,1,");
    scene.Strings().Add("tmp", "removed");
    scene.Strings().Add("gpd", "1034|3|-,?,?,");
    scene.Strings().Remove("tmp");
    scene.Strings().Add("gdd", "0,0,-1,");
    scene.Strings().Add("shared", "PersistentScene");
    scene.Ints();  // present, never held an entry
    return scene;
}

inline SceneSave InteriorScene() {
    SceneSave scene;
    scene.Bools().Add("gone", true);  // held an entry once: stored with its (empty) entries
    scene.Bools().Remove("gone");
    scene.currencyOwnerSaveData.CurrencyAmounts.emplace();
    return scene;
}

// The money saver's record as it writes one: no maps, one (currency ID, amount) per coin of
// the purse (Bronze 1, Silver 2, Gold 3) with an empty name.
inline std::shared_ptr<GameObjectSave> MoneyRecord() {
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.currencyOwnerSaveData.CurrencyAmounts =
        std::vector<engine::InvIdAmountRecord>{{1u, 45, ""}, {2u, 3, ""}, {3u, 2, ""}};
    record->sceneData.Add("PersistentScene", scene);
    return record;
}

inline GameSave InteropSave() {
    GameSave save;
    auto player = std::make_shared<GameObjectSave>();
    player->sceneData.Add("PersistentScene", PersistentScene());
    player->sceneData.Add("Scene1_Farm", FarmScene());
    player->sceneData.Add(INTERIOR, InteriorScene());
    save.gameObjectData.Add(PLAYER_ID, player);
    save.gameObjectData.Add(NOTHING_TO_SAVE_ID, nullptr);
    save.gameObjectData.Add(NO_SCENES_ID, std::make_shared<GameObjectSave>());
    save.gameObjectData.Add(MONEY_ID, MoneyRecord());
    return save;
}

template <class Map>
std::string MapHeader(const char* name, const std::optional<Map>& map) {
    if (!map) return std::string("    ") + name + ": absent\n";
    std::string out = std::string("    ") + name + ": " + std::to_string(map->size()) + " entries";
    if (map->empty()) out += map->everHeldEntries() ? ", held entries once" : ", never held entries";
    return out + "\n";
}

// Everything a file carries, in enumeration order, one line per value.
inline std::string Dump(const GameSave& save) {
    std::string out;
    save.gameObjectData.ForEach([&](const std::string& id, const std::shared_ptr<GameObjectSave>& record) {
        out += "record " + id + (record ? "\n" : ": null\n");
        if (!record) return;
        record->sceneData.ForEach([&](const std::string& key, const SceneSave& scene) {
            out += "  scene " + key + "\n";
            out += MapHeader("bools", scene.boolDictionary);
            if (scene.boolDictionary) {
                scene.boolDictionary->ForEach(
                    [&](const std::string& k, bool v) { out += "      " + k + " = " + (v ? "true" : "false") + "\n"; });
            }
            out += MapHeader("strings", scene.stringDictionary);
            if (scene.stringDictionary) {
                scene.stringDictionary->ForEach(
                    [&](const std::string& k, const std::string& v) { out += "      " + k + " = [" + v + "]\n"; });
            }
            out += MapHeader("ints", scene.intDictionary);
            if (scene.intDictionary) {
                scene.intDictionary->ForEach(
                    [&](const std::string& k, int32_t v) { out += "      " + k + " = " + std::to_string(v) + "\n"; });
            }
            out += MapHeader("int arrays", scene.intArrayDictionary);
            if (scene.intArrayDictionary) {
                scene.intArrayDictionary->ForEach([&](const std::string& k, const std::vector<int32_t>& v) {
                    out += "      " + k + " = {";
                    for (const int32_t n : v) out += engine::Concat(" ", n);
                    out += " }\n";
                });
            }
            const auto& amounts = scene.currencyOwnerSaveData.CurrencyAmounts;
            if (!amounts) {
                out += "    money: absent\n";
            } else {
                out += "    money: " + std::to_string(amounts->size()) + " amounts\n";
                for (const engine::InvIdAmountRecord& r : *amounts) {
                    out += "      " + std::to_string(r.ID) + " x " + std::to_string(r.Amount) + " [" + r.name + "]\n";
                }
            }
            out +=
                std::string("    live cells: ") + (scene.gridPropertyDetailsDictionary ? "present" : "absent") + "\n";
        });
    });
    return out;
}

}  // namespace savetree
