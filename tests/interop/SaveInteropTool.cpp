// The game's side of the save-file interop check with .NET (scripts/interop.sh):
//   SaveInteropTool write FILE    writes the interop save as the game does
//   SaveInteropTool verify FILE   reads a file written by .NET and checks it holds the interop save
//   SaveInteropTool corpus DIR    writes small valid saves as fuzzing seeds
// Exits with 1 on any mismatch or failure.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/SaveFileFormat.h"
#include "tests/interop/SaveTree.h"

namespace {

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Save(const GameSave& save, const std::string& path) {
    const auto bytes = SaveFileFormat::Write(save);
    if (!bytes) {
        std::cerr << path << ": " << bytes.Error() << "\n";
        return false;
    }
    if (!WriteFile(path, bytes.Get())) {
        std::cerr << path << ": cannot write the file\n";
        return false;
    }
    std::cout << "wrote " << path << " (" << bytes->size() << " bytes)\n";
    return true;
}

// Prints the first line where the two dumps part.
void ReportDifference(const std::string& expected, const std::string& actual) {
    size_t line = 1, e = 0, a = 0;
    while (e < expected.size() || a < actual.size()) {
        const size_t eEnd = std::min(expected.find('\n', e), expected.size());
        const size_t aEnd = std::min(actual.find('\n', a), actual.size());
        const std::string eLine = expected.substr(e, eEnd - e), aLine = actual.substr(a, aEnd - a);
        if (eLine != aLine) {
            std::cerr << "line " << line << ":\n  expected: " << eLine << "\n  read:     " << aLine << "\n";
            return;
        }
        e = eEnd + 1;
        a = aEnd + 1;
        ++line;
    }
}

int Verify(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open the file\n";
        return 1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto save = SaveFileFormat::Read(bytes);
    if (!save) {
        std::cerr << path << ": " << save.Error() << "\n";
        return 1;
    }
    const std::string expected = savetree::Dump(savetree::InteropSave());
    const std::string actual = savetree::Dump(*save.Get());
    if (expected != actual) {
        std::cerr << path << " does not hold the expected save\n";
        ReportDifference(expected, actual);
        return 1;
    }
    // What the game writes back from .NET's file it reads again unchanged.
    const auto again = SaveFileFormat::Write(*save.Get());
    if (!again) {
        std::cerr << path << ": the game cannot write the save back: " << again.Error() << "\n";
        return 1;
    }
    const auto reread = SaveFileFormat::Read(again.Get());
    if (!reread || savetree::Dump(*reread.Get()) != expected) {
        std::cerr << path << ": the save does not survive being written again by the game\n";
        return 1;
    }
    std::cout << "game read " << path << ": ok (" << bytes.size() << " bytes)\n";
    return 0;
}

// One scene record of one saver, filled by `fill`.
GameSave OneScene(void (*fill)(SceneSave&)) {
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    fill(record->sceneData["PersistentScene"]);
    save.gameObjectData.Add(savetree::PLAYER_ID, record);
    return save;
}

// Small saves, one kind of record each, so that every seed stays a few kilobytes.
int Corpus(const std::string& dir) {
    std::vector<std::pair<std::string, GameSave>> seeds;
    seeds.emplace_back("empty.save", GameSave());
    GameSave records;
    records.gameObjectData.Add(savetree::NOTHING_TO_SAVE_ID, nullptr);
    records.gameObjectData.Add(savetree::NO_SCENES_ID, std::make_shared<GameObjectSave>());
    seeds.emplace_back("records.save", std::move(records));
    seeds.emplace_back("strings.save", OneScene([](SceneSave& s) {
                           s.Strings().Add("gC", "0,0,1,0,0,1,");
                           s.Strings().Add("Привет", "Grüße, 世界 🌾");
                           s.Strings().Add("again", "0,0,1,0,0,1,");
                       }));
    seeds.emplace_back("flags.save", OneScene([](SceneSave& s) {
                           s.Bools().Add("isFirstTimeSceneLoaded", false);
                           s.Bools().Add("gone", true);
                           s.Bools().Remove("gone");
                       }));
    seeds.emplace_back("numbers.save", OneScene([](SceneSave& s) {
                           s.Ints().Add("Y", 2023);
                           s.Ints().Add("min", -2147483647 - 1);
                       }));
    seeds.emplace_back("lists.save", OneScene([](SceneSave& s) {
                           s.IntArrays().Add("list", {1, -2, 3});
                           s.IntArrays().Add("empty", {});
                       }));
    seeds.emplace_back("money.save", OneScene([](SceneSave& s) {
                           s.currencyOwnerSaveData.CurrencyAmounts = {{1u, 250, ""}, {4294967295u, -3, "Gold"}};
                       }));
    for (const auto& [name, save] : seeds) {
        if (!Save(save, dir + "/" + name)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "write") return Save(savetree::InteropSave(), argv[2]) ? 0 : 1;
    if (command == "verify") return Verify(argv[2]);
    if (command == "corpus") return Corpus(argv[2]);
    std::cerr << "usage: SaveInteropTool write FILE | verify FILE | corpus DIR\n";
    return 2;
}
