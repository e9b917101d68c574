/*
 * Maps the "type" name in a story's custom rule to a function that makes the rule, which then
 * reads its own fields.
 */
#include "story/stories/StoryRuleKinds.h"

#include <map>

#include "platform/engine/ConfigNode.h"
#include "story/stories/Story.h"

namespace BrindleMark::Story {

namespace {

std::map<std::string, StoryRuleKinds::Maker>& Makers() {
    // Created on first use, because registrations run during static initialization, where the
    // order between source files is not fixed.
    static std::map<std::string, StoryRuleKinds::Maker> makers;
    return makers;
}

}  // namespace

bool StoryRuleKinds::Register(const std::string& kind, Maker maker) {
    // emplace keeps the first maker for a name; a second registration changes nothing and returns
    // false.
    return Makers().emplace(kind, std::move(maker)).second;
}

std::shared_ptr<const CustomStoryRule> StoryRuleKinds::Read(const engine::ConfigNode& node, std::string& error) {
    const std::string kind = node.String("type");
    const auto it = Makers().find(kind);
    if (it == Makers().end()) {
        error = "'" + kind + "' is not a story rule";
        return nullptr;
    }
    std::shared_ptr<CustomStoryRule> rule = it->second();
    if (!rule->ReadFields(node, error)) return nullptr;
    return rule;
}

std::vector<std::string> StoryRuleKinds::Names() {
    std::vector<std::string> names;
    for (const auto& [kind, maker] : Makers()) names.push_back(kind);
    return names;
}

}  // namespace BrindleMark::Story
