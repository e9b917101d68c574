#pragma once

#include <functional>
#include <memory>
#include <string>

class Condition;

namespace engine {
class ConfigNode;
}

namespace BrindleMark::Predicates {

// The condition kinds content may name by "kind"; "Condition" (or no kind) is the plain
// question {"predicate": 2, "parameters": ["Oya", "10"]}. Kinds register once per program from
// their own source (HOLLOWMERE_REGISTER_CONDITION).
class ConditionKinds {
public:
    using Maker = std::function<std::shared_ptr<Condition>()>;

    static bool Register(const std::string& kind, Maker maker);
    // The condition the node describes, its fields read; null (logged with where) for a kind
    // nobody registered.
    static std::shared_ptr<Condition> Read(const engine::ConfigNode& node, const std::string& where);
};

}  // namespace BrindleMark::Predicates

#define HOLLOWMERE_REGISTER_CONDITION(Type)                                                      \
    namespace {                                                                                  \
    const bool registeredCondition_##Type = ::BrindleMark::Predicates::ConditionKinds::Register( \
        #Type, [] { return std::shared_ptr<::Condition>(std::make_shared<Type>()); });           \
    }
