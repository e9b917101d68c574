// A cave level left and entered again is rebuilt from its saved enemy lines, each made from the
// enemies manager's entry for its kind: a kind the content fights with but has no entry for would
// vanish from its level on the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

// The enemy kind each template makes: the kind named by the enemy info its enemy component reads.
std::map<std::string, std::string> KindsByTemplate() {
    const fs::path root(testsupport::ContentDir());
    std::map<std::string, std::string> kinds;
    for (const auto& entry : fs::directory_iterator(root / "templates")) {
        if (entry.path().extension() != ".json") continue;
        const json document = Read(entry.path());
        if (!document.is_object() || !document.contains("components")) continue;
        for (const json& component : document["components"]) {
            if (!component.is_object() || !component.contains("enemyInfo") || !component["enemyInfo"].is_string())
                continue;
            const json info =
                Read(root / "resources" / "Data" / "Enemies" / (component["enemyInfo"].get<std::string>() + ".json"));
            if (info.is_object() && info.contains("type") && info["type"].is_string())
                kinds[entry.path().stem().string()] = info["type"].get<std::string>();
        }
    }
    return kinds;
}

std::map<std::string, std::string> ManagerEntries() {
    std::map<std::string, std::string> entries;
    const json scene = Read(fs::path(testsupport::ContentDir()) / "scenes" / "PersistentScene.json");
    for (const json& object : scene.value("objects", json::array()))
        for (const json& component : object.value("components", json::array()))
            if (component.value("type", "") == "EnemiesManager")
                for (const json& line : component.value("enemyEntries", json::array()))
                    entries[line.value("type", "")] = line.value("prefab", "");
    return entries;
}

TEST(EnemyEntriesContentTest, EveryKindTheContentMakesHasAnEntryThatMakesThatKind) {
    const auto kinds = KindsByTemplate();
    const auto entries = ManagerEntries();
    ASSERT_FALSE(kinds.empty());
    ASSERT_FALSE(entries.empty());
    for (const auto& [templateName, kind] : kinds) {
        const auto entry = entries.find(kind);
        if (entry == entries.end()) {
            ADD_FAILURE() << templateName << " makes a " << kind << ", which the enemies manager has no entry for";
            continue;
        }
        const auto made = kinds.find(entry->second);
        EXPECT_TRUE(made != kinds.end() && made->second == kind)
            << "the entry for " << kind << " makes " << entry->second << ", which is no " << kind;
    }
}

}  // namespace
