// Every kind of dialogue action stands in a shipped dialogue and every kind of quest objective in a
// shipped quest, unless the list below names what places it later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/quests/QuestKinds.h"
#include "story/dialogue/DialogueAction.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// A line goes when its kind is placed: the test fails on a kind listed here that content uses.
const std::map<std::string, std::string>& ActionsPlacedLater() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid. The second string of an entry is only the reason, printed when the entry itself is
    // found wrong.
    static const std::map<std::string, std::string> later = {
        {"DialogueTestAction", "a kind for tests: it only writes the log"},
    };
    return later;
}

const std::map<std::string, std::string>& ObjectivesPlacedLater() {
    // Keyed by the kind's registered name. An entry excuses its kind from standing in a quest, but
    // the name must still be registered, so removing a kind from the game means removing its line
    // here too.
    static const std::map<std::string, std::string> later = {
        {"QuestTestObjective", "a kind for tests: never met"},
        {"QuestWaitForFinishKeyObjective", "placed with the quests finished by a reply"},
    };
    return later;
}

// Every "kind" named anywhere in the folder's files, with one file that names it.
std::map<std::string, std::string> KindsIn(const std::string& folder) {
    // Keeps the first file met for a kind, as emplace ignores later ones. The folder is walked in
    // no fixed order, so the file named in a failure may differ between runs.
    std::map<std::string, std::string> used;
    for (const auto& entry : fs::directory_iterator(fs::path(testsupport::ContentDir()) / "resources" / folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // The false turns parse exceptions off: a broken file comes back as a discarded value, is
        // reported below, and adds no kinds because it is neither object nor array. The other
        // files are still read.
        const auto document = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(document.is_discarded()) << entry.path();
        const std::string file = entry.path().filename().string();
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
            if (value.is_object()) {
                // Depth and surroundings do not matter: any object with a text under "kind"
                // counts. A "kind" that is not a string is passed over.
                if (auto kind = value.find("kind"); kind != value.end() && kind->is_string())
                    used.emplace(kind->get<std::string>(), file);
                // Goes on into the members even when this object had a kind, so kinds nested
                // inside another one are found too.
                for (const auto& [key, member] : value.items()) collect(member);
            } else if (value.is_array()) {
                for (const auto& member : value) collect(member);
            }
        };
        collect(document);
    }
    return used;
}

void ExpectEveryKindPlaced(const std::vector<std::string>& registered, const std::map<std::string, std::string>& used,
                           const std::map<std::string, std::string>& later, const std::string& where) {
    // Without this an empty registry would pass, since the loop over it would check nothing. The
    // assertion leaves only this helper, which must return void for it to compile.
    ASSERT_FALSE(registered.empty());
    const std::set<std::string> known(registered.begin(), registered.end());
    for (const std::string& kind : registered)
        if (!used.count(kind) && !later.count(kind))
            ADD_FAILURE() << kind << " is registered but no " << where << " uses it";
    // The other direction keeps the list honest: an entry must name a registered kind, and one
    // that no content uses yet.
    for (const auto& [kind, what] : later) {
        EXPECT_TRUE(known.count(kind)) << kind << " (" << what << ") is no registered kind";
        if (used.count(kind))
            ADD_FAILURE() << kind << " now stands in " << used.at(kind) << "; strike it from the list";
    }
}

}  // namespace

TEST(ContentKindsTest, EveryDialogueActionKindStandsInAShippedDialogue) {
    ExpectEveryKindPlaced(BrindleMark::NPC::Dialogue::DialogueAction::KindNames(), KindsIn("Data/Dialogues"),
                          ActionsPlacedLater(), "shipped dialogue");
}

TEST(ContentKindsTest, EveryQuestObjectiveKindStandsInAShippedQuest) {
    ExpectEveryKindPlaced(BrindleMark::Quest::QuestKinds::ObjectiveNames(), KindsIn("Quests"), ObjectivesPlacedLater(),
                          "shipped quest");
}
