#include "platform/engine/ComponentTypes.h"

#include <map>
#include <memory>
#include <typeindex>

#include "platform/engine/ComponentRegistry.h"

namespace engine {

bool IsOfRegisteredType(const Component& component, const std::string& typeName) {
    // One probe per name tells the type its factory makes; the probe never joins an object.
    static std::map<std::string, std::type_index> known;
    auto found = known.find(typeName);
    if (found == known.end()) {
        const std::unique_ptr<Component> probe = ComponentRegistry::Create(typeName);
        if (!probe) return false;
        const Component& made = *probe;
        found = known.emplace(typeName, std::type_index(typeid(made))).first;
    }
    return found->second == std::type_index(typeid(component));
}

}  // namespace engine
