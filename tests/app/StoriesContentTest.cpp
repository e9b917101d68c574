// The shipped stories: the story manager lists every story file, each reads with its rules and
// names a template that holds a step runner, and every story rule kind the game has is named by a
// shipped story unless a later story places it.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "story/stories/Story.h"
#include "story/stories/StoryRuleKinds.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

using namespace BrindleMark::Story;
using engine::Content;

namespace {

// Rule kinds no shipped story names yet, each with what places it. A line goes when a story
// names its kind: the test fails on a kind listed here that a story already names.
const std::map<std::string, std::string>& PlacedLater() {
    // Built once, on the first call, and handed out by reference. The text beside each kind is
    // printed when the entry names no registered rule.
    static const std::map<std::string, std::string> later = {
        {"StoryRuleAtLeastDay", "placed with the stories that wait for a later day"},
        {"StoryRuleDaysRange", "placed with the stories of a festival's days"},
        {"StoryRuleSeason", "placed with the stories of a season"},
    };
    return later;
}

// Sets the content root but loads no scene: the tests read scenes, templates and stories as
// documents, and the story manager's list is taken from the scene's JSON rather than from a
// running manager.
class StoriesContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::SetRoot(testsupport::ContentDir());
    }

    // The names the persistent scene's story manager lists, in its order.
    static std::vector<std::string> ListedStories() {
        std::vector<std::string> names;
        const auto document = Content::SceneDocument("PersistentScene");
        // A missing scene gives an empty list, which the test using it turns into a failure.
        if (!document) return names;
        // Only top-level objects are searched, so the manager has to sit on one of them.
        for (const auto& object : (*document)["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", std::string()) == "StoryManager")
                    for (const auto& name : component["stories"]) names.push_back(name.get<std::string>());
        return names;
    }

    static std::set<std::string> StoryFiles() {
        std::set<std::string> names;
        for (const std::string& path : Content::ListResources("Data/Stories")) {
            // Cuts a path down to the name a story is listed by: "Data/Stories/Prologue.json"
            // becomes "Prologue". A path without a slash or a dot passes through whole, as rfind
            // then gives npos, and npos + 1 is 0.
            const std::string file = path.substr(path.rfind('/') + 1);
            names.insert(file.substr(0, file.rfind('.')));
        }
        return names;
    }
};

}  // namespace

TEST_F(StoriesContentTest, TheManagerListsEveryStoryFileAndEachReadsWithATemplateThatHoldsARunner) {
    const std::vector<std::string> listed = ListedStories();
    ASSERT_FALSE(listed.empty());
    // Equal sets work both ways: a file the manager forgot fails, and so does a listed name
    // without a file.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), StoryFiles());
    // Sets drop duplicates, so the comparison above cannot see a name listed twice; the sizes can,
    // as three entries with one repeat make a set of two.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a story listed twice";

    // Capturing starts before the load, so a problem that is only logged still fails the test.
    engine::LogCapture log;
    const auto stories = LoadStories(listed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // No story may be dropped on the way, even one dropped without an error in the log.
    ASSERT_EQ(stories.size(), listed.size());
    std::set<std::string> ids;
    for (const auto& story : stories) {
        SCOPED_TRACE(story->name);
        // insert reports false when the id is already there, so the second story to use an id is
        // the one named in the failure.
        EXPECT_TRUE(ids.insert(story->id).second) << "the id " << story->id << " is taken";
        EXPECT_EQ(ValidateStory(*story), "");
        const auto prefab = Content::TemplateDocument(story->storyPrefab);
        ASSERT_NE(prefab, nullptr) << "no template " << story->storyPrefab;
        // Looks at the components on the template's root only; a runner on a child does not count.
        bool runner = false;
        for (const auto& component : prefab->value("components", nlohmann::json::array()))
            runner = runner || component.value("type", std::string()) == "StorySteps";
        EXPECT_TRUE(runner) << story->storyPrefab << " holds no StorySteps";
    }
}

TEST_F(StoriesContentTest, EveryStoryRuleKindStandsInAShippedStoryUnlessALaterStoryPlacesIt) {
    // Maps each kind to a story that uses it. emplace keeps the first one, which is the first by
    // name since StoryFiles is sorted; it only serves to name a story in the message.
    std::map<std::string, std::string> used;
    for (const std::string& name : StoryFiles()) {
        const auto text = Content::LoadText("Data/Stories/" + name);
        ASSERT_TRUE(text) << name;
        const auto story = nlohmann::json::parse(*text);
        // The custom rule is optional: a story without one, or with a value that is no object,
        // adds nothing.
        if (const auto rule = story.find("customStoryRule"); rule != story.end() && rule->is_object())
            used.emplace(rule->value("type", std::string()), name);
    }
    const std::vector<std::string> registered = StoryRuleKinds::Names();
    const std::set<std::string> known(registered.begin(), registered.end());
    // First direction: every registered kind must be used by a story or be excused in PlacedLater,
    // so a new kind cannot go unnoticed.
    for (const std::string& kind : registered)
        if (!used.count(kind) && !PlacedLater().count(kind))
            ADD_FAILURE() << kind << " is registered but no shipped story names it";
    // Second direction keeps the excuses honest: an entry must name a kind that exists, and has to
    // go once a story uses it.
    for (const auto& [kind, what] : PlacedLater()) {
        EXPECT_TRUE(known.count(kind)) << kind << " (" << what << ") is no registered rule kind";
        if (used.count(kind)) ADD_FAILURE() << kind << " now stands in the story " << used.at(kind) << "; strike it";
    }
}

namespace {

// Where a prologue scene sends the player on: its own door, or its story's last step when that
// step switches scenes. Empty when neither does.
std::string WayOut(const std::string& scene, const std::string& storyTemplate) {
    // The story's template is asked first, so a scene switch in its last step wins over any door
    // in the scene.
    const auto story = Content::TemplateDocument(storyTemplate);
    // Steps are the template's children. The empty check must come before back(), and only the
    // last child is read, so a teleport in an earlier step is not taken as the way out.
    if (story && story->contains("children") && !(*story)["children"].empty())
        for (const auto& component : (*story)["children"].back().value("components", nlohmann::json::array()))
            if (component.value("type", std::string()) == "StoryStepTeleportToScene")
                return component.value("sceneNameGoto", std::string());
    // Reached when the last step does not switch scenes. The first SceneTeleport on a top-level
    // object then counts as the door.
    const auto document = Content::SceneDocument(scene);
    if (!document) return "";
    for (const auto& object : (*document)["objects"])
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", std::string()) == "SceneTeleport")
                return component.value("sceneNameGoto", std::string());
    return "";
}

}  // namespace

TEST_F(StoriesContentTest, ThePrologueLeadsFromTheFlatThroughBothOfficesToTheFarmEachStoryAfterTheLast) {
    // One step of the chain: the scene a story plays in, what must be finished before it, and
    // where it leads.
    struct Leg {
        const char* story;
        const char* scene;
        const char* after;  // the story it requires; none for the first
        const char* next;
    };
    // Each leg's next is the scene of the leg after it, and each after is the story before it. A
    // change to the order of the prologue has to keep both links in step here.
    const Leg legs[] = {
        {"Prologue", "PrologueFlat", nullptr, "PrologueOffice"},
        {"PrologueOffice", "PrologueOffice", "Prologue", "PrologueBossOffice"},
        {"PrologueBossOffice", "PrologueBossOffice", "PrologueOffice", "Scene1_Farm"},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.story);
        const auto text = Content::LoadText(std::string("Data/Stories/") + leg.story);
        ASSERT_TRUE(text);
        const auto story = nlohmann::json::parse(*text);
        EXPECT_EQ(story["startStoryRule"].value("sceneName", std::string()), leg.scene);
        const auto required = story.value("requireStoriesFinished", std::vector<std::string>());
        // Exact equality: a story may require nothing beyond the one before it, and the first must
        // require nothing at all. A story without the field reads as an empty list.
        EXPECT_EQ(required, leg.after ? std::vector<std::string>{leg.after} : std::vector<std::string>{});
        EXPECT_EQ(WayOut(leg.scene, story.value("storyPrefab", std::string())), leg.next);
        // The name matching is not enough, as the scene it leads to must also exist; this is the
        // only check here on the farm, which has no leg of its own.
        EXPECT_NE(Content::SceneDocument(leg.next), nullptr) << "no scene " << leg.next;
    }
}
