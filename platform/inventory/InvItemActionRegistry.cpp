/*
 * Maps type names to action factories; registering a name again replaces its factory.
 */
#include "platform/inventory/InvItemActionRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, InvItemActionRegistry::Factory>& Factories() {
    // Built on first call, so registrations run by static initialisers in other source files find
    // the map ready.
    static std::map<std::string, InvItemActionRegistry::Factory> factories;
    return factories;
}
}  // namespace

bool InvItemActionRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<InvItemAction> InvItemActionRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace engine
