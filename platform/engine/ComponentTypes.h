#pragma once

#include <string>

namespace engine {

class Component;

// Whether the component's own type is the one content names typeName: for picking one of
// several components that share a base on one object.
bool IsOfRegisteredType(const Component& component, const std::string& typeName);

}  // namespace engine
