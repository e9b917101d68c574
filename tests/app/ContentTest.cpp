// The shipped content as a whole: every scene and template builds, names only component types
// the game has, and every component type the game has stands somewhere a player meets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Types that stand in no content file yet, each with what places it. A line goes when its type
// is placed: the test fails on a type listed here that content already uses.
const std::map<std::string, std::string>& PlacedLater() {
    // Empty means no exceptions: every registered component type has to stand in a scene or
    // template now. A new type that content does not place yet needs a line here, with its reason.
    static const std::map<std::string, std::string> later = {};
    return later;
}

// Gives names without folder or extension, the form the Content calls take. The file with the stem
// "build" is left out, so it is never read as a scene or template.
std::vector<std::string> DocumentNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::ContentDir()) / folder))
        if (entry.path().extension() == ".json" && entry.path().stem() != "build")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the tests visit files in the same order each
    // run, and makes the file remembered for a type the same one too.
    std::sort(names.begin(), names.end());
    return names;
}

// Walks an object and its children to any depth, passing the same label down, so a type found on a
// grandchild is still reported under its scene or template. Parts of an unexpected shape are
// skipped here rather than failed.
void CollectTypes(const nlohmann::json& object, const std::string& where, std::map<std::string, std::string>& used) {
    if (!object.is_object()) return;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& component : *components)
            if (component.is_object() && component.contains("type") && component["type"].is_string())
                used.emplace(component["type"].get<std::string>(), where);
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children) CollectTypes(child, where, used);
}

class ContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up and before any test body, as every name and document below
        // is looked up in the shipped content.
        Content::SetRoot(testsupport::ContentDir());
    }

    // Each component type in the shipped scenes and templates, with one file that names it.
    static std::map<std::string, std::string> UsedTypes() {
        std::map<std::string, std::string> used;
        // Scenes go first and emplace keeps the first entry, so a type found in both a scene and a
        // template is reported with the scene.
        for (const std::string& scene : DocumentNames("scenes")) {
            const auto document = Content::SceneDocument(scene);
            // A scene that does not read is skipped, not failed: the test that reads every file
            // reports it.
            if (!document || !document->contains("objects")) continue;
            for (const auto& object : (*document)["objects"]) CollectTypes(object, "scene " + scene, used);
        }
        for (const std::string& name : DocumentNames("templates"))
            if (const auto document = Content::TemplateDocument(name))
                CollectTypes(*document, "template " + name, used);
        return used;
    }

    // Picks log lines by their text, not their level, so other messages logged while building do
    // not fail a test. The callers compare the result with an empty list, which prints the
    // offending lines on failure.
    static std::vector<std::string> ContentErrors(const LogCapture& log) {
        std::vector<std::string> errors;
        for (const LogLine& line : log.Lines())
            if (line.text.find("Content error") != std::string::npos) errors.push_back(line.text);
        return errors;
    }
};

}  // namespace

TEST_F(ContentTest, EveryFileReadsAndNamesOnlyComponentTypesTheGameHas) {
    // An empty folder would let the loops below pass without checking anything.
    ASSERT_FALSE(DocumentNames("scenes").empty());
    ASSERT_FALSE(DocumentNames("templates").empty());
    for (const std::string& scene : DocumentNames("scenes")) EXPECT_NE(Content::SceneDocument(scene), nullptr) << scene;
    for (const std::string& name : DocumentNames("templates"))
        EXPECT_NE(Content::TemplateDocument(name), nullptr) << name;
    for (const auto& [type, where] : UsedTypes())
        EXPECT_TRUE(ComponentRegistry::Has(type)) << where << " names the unknown component type " << type;
}

TEST_F(ContentTest, EveryComponentTypeOfTheGameStandsInContentUnlessALaterPartPlacesIt) {
    const auto used = UsedTypes();
    // Compares both ways: each registered type must be used or listed, and each listed type must
    // be registered and still unused.
    const std::vector<std::string> registered = ComponentRegistry::Names();
    const std::set<std::string> known(registered.begin(), registered.end());
    for (const std::string& type : registered)
        if (!used.count(type) && !PlacedLater().count(type))
            ADD_FAILURE() << type << " is registered but no scene or template places it";
    for (const auto& [type, what] : PlacedLater()) {
        EXPECT_TRUE(known.count(type)) << type << " (" << what << ") is no registered type";
        if (used.count(type))
            ADD_FAILURE() << type << " now stands in " << used.at(type) << "; strike it from the list";
    }
}

TEST_F(ContentTest, EveryTemplateBuildsWithoutAContentError) {
    for (const std::string& name : DocumentNames("templates")) {
        SCOPED_TRACE(name);
        // Each template is built in a scene of its own, so objects of the one before cannot affect
        // it.
        SceneManager::SetActiveScene(SceneManager::CreateScene("Templates"));
        // Opened before the template is built, so errors from building and from the following tick
        // both count. A fresh capture per turn keeps one template's errors out of the next one's
        // result.
        LogCapture log;
        GameObject* object = Instantiate(name, Vector3{10, 10, 0});
        EXPECT_NE(object, nullptr);
        Tick();
        EXPECT_EQ(ContentErrors(log), std::vector<std::string>{});
        // The log has been compared by now, so nothing written during the reset counts against the
        // template. The root is then set again, so the next turn reads the shipped content
        // whatever the reset leaves behind.
        Engine::Reset();
        Content::SetRoot(testsupport::ContentDir());
    }
}

TEST_F(ContentTest, EverySceneLoadsWithoutAContentError) {
    for (const std::string& scene : DocumentNames("scenes")) {
        SCOPED_TRACE(scene);
        LogCapture log;
        // A scene that does not finish loading ends the whole test, so the scenes after it are not
        // tried. A content error below only marks the failure and lets the loop go on.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync(scene)));
        Tick();
        EXPECT_EQ(ContentErrors(log), std::vector<std::string>{});
        Engine::Reset();
        Content::SetRoot(testsupport::ContentDir());
    }
}
