/*
 * Builds conditions from content by finding the maker under the node's kind name, then letting the
 * new object read its own fields.
 */
#include "core/predicates/ConditionKinds.h"

#include <map>

#include "core/predicates/Condition.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Predicates {

namespace {

// Built on first call, so kinds registered by static initialisers in other sources find the map
// ready.
std::map<std::string, ConditionKinds::Maker>& Makers() {
    static std::map<std::string, ConditionKinds::Maker> makers{
        {"Condition", [] { return std::make_shared<Condition>(); }}};
    return makers;
}

}  // namespace

// The first maker of a name stays; registering the name again changes nothing and returns false.
bool ConditionKinds::Register(const std::string& kind, Maker maker) {
    return Makers().emplace(kind, std::move(maker)).second;
}

std::shared_ptr<Condition> ConditionKinds::Read(const engine::ConfigNode& node, const std::string& where) {
    const std::string kind = node.String("kind", "Condition");
    const auto it = Makers().find(kind);
    if (it == Makers().end()) {
        engine::Log::Error(where + ": no condition kind \"" + kind + "\"");
        return nullptr;
    }
    std::shared_ptr<Condition> condition = it->second();
    condition->Read(node, where);
    return condition;
}

}  // namespace BrindleMark::Predicates
