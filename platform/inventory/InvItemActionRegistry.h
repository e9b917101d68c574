#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/inventory/InvItemAction.h"

namespace engine {

// Item action types by the name content uses for them (an action panel's "actions").
class InvItemActionRegistry {
public:
    using Factory = std::function<std::unique_ptr<InvItemAction>()>;
    static bool Register(const std::string& typeName, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<InvItemAction> Create(const std::string& typeName);
};

#define HOLLOWMERE_REGISTER_ITEM_ACTION(Type)                                                      \
    namespace {                                                                                    \
    const bool registeredAction_##Type = ::engine::InvItemActionRegistry::Register(                \
        #Type, [] { return std::unique_ptr<::engine::InvItemAction>(std::make_unique<Type>()); }); \
    }

}  // namespace engine
