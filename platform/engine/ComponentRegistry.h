#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// Component types by the name content uses for them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& typeName, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Every registered type name, sorted.
    static std::vector<std::string> Names();
};

#define HOLLOWMERE_REGISTER_COMPONENT_AS(Type, Name)                                                 \
    namespace {                                                                                      \
    const bool registered_##Type = ::engine::ComponentRegistry::Register(                            \
        Name, [] { return std::unique_ptr<::engine::Component>(::engine::MakeComponent<Type>()); }); \
    }
#define HOLLOWMERE_REGISTER_COMPONENT(Type) HOLLOWMERE_REGISTER_COMPONENT_AS(Type, #Type)

}  // namespace engine
