#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "core/types/Season.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Story {

// The scene and day on which a story may start; day -1 is any day.
struct StartStoryRule {
    SceneName sceneName = SceneName::Scene1_Farm;
    int32_t day = -1;
};

// One further condition a story must meet to start. Kinds register by name (StoryRuleKinds.h).
class CustomStoryRule {
public:
    virtual ~CustomStoryRule() = default;
    virtual bool Match() const = 0;
    // Reads the kind's authored fields; false with the reason in error when they do not read.
    virtual bool ReadFields(const engine::ConfigNode& node, std::string& error) = 0;
};

class StoryRuleAtLeastDay : public CustomStoryRule {
public:
    int32_t dayStart = 0;
    bool Match() const override;
    bool ReadFields(const engine::ConfigNode& node, std::string& error) override;
};

class StoryRuleDaysRange : public CustomStoryRule {
public:
    int32_t dayStartRangeIncluded = 0;
    int32_t dayEndRangeIncluded = 0;
    bool Match() const override;
    bool ReadFields(const engine::ConfigNode& node, std::string& error) override;
};

class StoryRuleSeason : public CustomStoryRule {
public:
    ::Season season = ::Season::Spring;
    bool Match() const override;
    bool ReadFields(const engine::ConfigNode& node, std::string& error) override;
};

// The running day number of the game clock, or nullopt without a clock.
std::optional<int32_t> RunningDayNumber();

// One authored story, read from "Data/Stories/<name>".
struct Story {
    std::string name;
    std::string id;
    StartStoryRule startStoryRule;
    std::shared_ptr<const CustomStoryRule> customStoryRule;
    // The object template holding the story's runner and steps.
    std::string storyPrefab;
    bool allowOtherStoriesAfterThis = true;
    bool finished = false;
    std::vector<const Story*> requireStoriesFinished;

    bool AllRequiredStoriesFinished() const;
    void ResetStory() { finished = false; }
};

// Reads the named stories; required stories are resolved by name among them. A broken or
// missing file is logged and left out.
std::vector<std::unique_ptr<Story>> LoadStories(const std::vector<std::string>& names);

// Reads one story from its JSON text; nullopt (with the reason in error) when it does not read.
// Required story names are returned in requiredNames for the caller to resolve.
std::unique_ptr<Story> ParseStory(const std::string& name, const std::string& text, std::string& error,
                                  std::vector<std::string>& requiredNames);

// The error of a story whose custom rule comes with a fixed day, or empty.
std::string ValidateStory(const Story& story);

}  // namespace BrindleMark::Story
