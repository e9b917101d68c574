/*
 * Turns authored JSON text into Story objects and answers whether a story's day, season and
 * prerequisite conditions hold. LoadStories drives the reading: for each name it loads the text,
 * has ParseStory build the object, logs what ValidateStory reports, and links required names to
 * pointers once the whole list has been read. The rule kinds defined here register by class name,
 * and ParseStory builds them through StoryRuleKinds::Read when a file carries a customStoryRule.
 * Their Match methods ask TimeManager afresh on each call, so a story stores nothing about the
 * current day.
 */
#include "story/stories/Story.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/GenerateGUID.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "story/stories/StoryRuleKinds.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::Story {

std::optional<int32_t> RunningDayNumber() {
    if (const TimeManager* clock = TimeManager::Instance()) return clock->TotalDayNumberSinceStart();
    return std::nullopt;
}

bool StoryRuleAtLeastDay::Match() const {
    const auto day = RunningDayNumber();
    // Without a clock the rule fails instead of taking the day as 0, so even a dayStart of 0 needs
    // a running TimeManager.
    return day && *day >= dayStart;
}

bool StoryRuleDaysRange::Match() const {
    const auto day = RunningDayNumber();
    // Both ends count: a range of 3 to 5 matches days 3, 4 and 5. A start above the end matches
    // nothing, and a rule with neither field written covers day 0 alone.
    return day && dayStartRangeIncluded <= *day && *day <= dayEndRangeIncluded;
}

bool StoryRuleSeason::Match() const {
    const TimeManager* clock = TimeManager::Instance();
    return clock && clock->GetSeason() == season;
}

bool StoryRuleAtLeastDay::ReadFields(const engine::ConfigNode& node, std::string& /*error*/) {
    dayStart = node.Int("dayStart", 0);
    return true;
}

bool StoryRuleDaysRange::ReadFields(const engine::ConfigNode& node, std::string& /*error*/) {
    dayStartRangeIncluded = node.Int("dayStartRangeIncluded", 0);
    dayEndRangeIncluded = node.Int("dayEndRangeIncluded", 0);
    return true;
}

bool StoryRuleSeason::ReadFields(const engine::ConfigNode& node, std::string& error) {
    const std::string name = node.String("season", "Spring");
    // The order must follow the values of ::Season, because the index found is cast straight to
    // the enum: "Autumn" sits at index 2 and becomes the season with value 2. The comparison is
    // exact, so "autumn" is refused.
    static constexpr const char* kNames[] = {"Spring", "Summer", "Autumn", "Winter"};
    const auto* found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames)) {
        error = "'" + name + "' is not a season";
        return false;
    }
    season = static_cast<::Season>(found - std::begin(kNames));
    return true;
}

HOLLOWMERE_REGISTER_STORY_RULE(StoryRuleAtLeastDay)
HOLLOWMERE_REGISTER_STORY_RULE(StoryRuleDaysRange)
HOLLOWMERE_REGISTER_STORY_RULE(StoryRuleSeason)

bool Story::AllRequiredStoriesFinished() const {
    // A null entry stands for a required name that was not found and keeps the result false for
    // good. An empty list gives true, so a story without requirements passes.
    return std::all_of(requireStoriesFinished.begin(), requireStoriesFinished.end(),
                       [](const Story* s) { return s && s->finished; });
}

std::unique_ptr<Story> ParseStory(const std::string& name, const std::string& text, std::string& error,
                                  std::vector<std::string>& requiredNames) {
    // With exceptions turned off, broken text gives a discarded value, which is no object either,
    // so the one check below covers both bad syntax and a wrong root type.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto story = std::make_unique<Story>();
    story->name = name;
    try {
        story->id = root.value("id", std::string());
        if (story->id.empty()) {
            // Kept fresh, as an absent id is; its finished state cannot be found in a later run.
            story->id = GenerateGUID::NewUuidText();
            engine::Log::Error("Story " + name + " has no id; it takes " + story->id +
                               " for this run only, so its end is not remembered");
        }
        // A missing rule throws here, and so does a field of the wrong type in the value calls;
        // the catch below turns both into an error text and a null result. Defaults apply only to
        // keys that are absent.
        const nlohmann::json& rule = root.at("startStoryRule");
        const std::string scene = rule.value("sceneName", std::string());
        const auto sceneName = TryParseSceneName(scene);
        if (!sceneName) {
            error = "'" + scene + "' is not a scene name";
            return nullptr;
        }
        story->startStoryRule.sceneName = *sceneName;
        story->startStoryRule.day = rule.value("day", -1);
        // contains has to come first, since operator[] on a const json object must not be used
        // with a missing key. An explicit null counts as having no custom rule.
        if (root.contains("customStoryRule") && !root["customStoryRule"].is_null()) {
            const engine::ConfigNode custom(&root["customStoryRule"], nullptr, "story " + name);
            story->customStoryRule = StoryRuleKinds::Read(custom, error);
            // A custom rule that does not read rejects the whole story; otherwise it would start
            // without its condition.
            if (!story->customStoryRule) return nullptr;
        }
        story->storyPrefab = root.value("storyPrefab", std::string());
        story->allowOtherStoriesAfterThis = root.value("allowOtherStoriesAfterThis", true);
        requiredNames = root.value("requireStoriesFinished", std::vector<std::string>{});
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
    return story;
}

std::string ValidateStory(const Story& story) {
    if (story.customStoryRule && story.startStoryRule.day != -1)
        return "if you have custom rule start story day must be == -1";
    return {};
}

std::vector<std::unique_ptr<Story>> LoadStories(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<Story>> stories;
    std::vector<std::vector<std::string>> required;
    for (const std::string& name : names) {
        const std::string path = "Data/Stories/" + name;
        const std::optional<std::string> text = engine::Content::LoadText(path);
        if (!text) {
            engine::Log::Error("StoryManager: no story " + path);
            continue;
        }
        std::string error;
        std::vector<std::string> requiredNames;
        auto story = ParseStory(name, *text, error, requiredNames);
        if (!story) {
            engine::Log::Error("StoryManager: " + path + " does not read (" + error + ")");
            continue;
        }
        // A story reported here is still kept. ChooseStory then asks for both the fixed day and
        // the custom rule.
        if (const std::string invalid = ValidateStory(*story); !invalid.empty())
            engine::Log::Error(invalid + " (story " + name + ")");
        // Both lists grow together and skipped files reach neither, so index i means the same
        // story in each when the names are linked below.
        stories.push_back(std::move(story));
        required.push_back(std::move(requiredNames));
    }
    // Linking waits for the full list so that a story may require one named after it. The raw
    // pointers survive returning the vector because each Story has its own heap allocation, but
    // they are valid only as long as the owning list keeps those stories.
    for (size_t i = 0; i < stories.size(); ++i)
        for (const std::string& wanted : required[i]) {
            const auto found = std::find_if(stories.begin(), stories.end(),
                                            [&](const std::unique_ptr<Story>& s) { return s->name == wanted; });
            if (found == stories.end()) {
                // A requirement that can never be met keeps the story from starting, as authored.
                engine::Log::Error("Story " + stories[i]->name + " requires the unknown story " + wanted);
                stories[i]->requireStoriesFinished.push_back(nullptr);
            } else {
                stories[i]->requireStoriesFinished.push_back(found->get());
            }
        }
    return stories;
}

}  // namespace BrindleMark::Story
