#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Story {

class CustomStoryRule;

// The custom rule kinds a story may name by "type". Kinds register once per program, from their
// own source (HOLLOWMERE_REGISTER_STORY_RULE), so a rule that asks a later layer sits there.
class StoryRuleKinds {
public:
    using Maker = std::function<std::shared_ptr<CustomStoryRule>()>;

    static bool Register(const std::string& kind, Maker maker);

    // The rule the node describes, its fields read; null with the reason in error for a kind
    // nobody registered or fields that do not read.
    static std::shared_ptr<const CustomStoryRule> Read(const engine::ConfigNode& node, std::string& error);
    // Every registered kind, in name order.
    static std::vector<std::string> Names();
};

}  // namespace BrindleMark::Story

#define HOLLOWMERE_REGISTER_STORY_RULE(Type)                                                                     \
    namespace {                                                                                                  \
    const bool registeredStoryRule_##Type = ::BrindleMark::Story::StoryRuleKinds::Register(                      \
        #Type, [] { return std::shared_ptr<::BrindleMark::Story::CustomStoryRule>(std::make_shared<Type>()); }); \
    }
