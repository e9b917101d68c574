#include "platform/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, StateMachineBehaviours::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviours::Factory> factories;
    return factories;
}

}  // namespace

bool StateMachineBehaviours::Register(const std::string& typeName, Factory factory) {
    return Factories().emplace(typeName, std::move(factory)).second;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const std::string& typeName) {
    const auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool StateMachineBehaviours::Has(const std::string& typeName) {
    return Factories().count(typeName) > 0;
}

std::vector<std::string> StateMachineBehaviours::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace engine
