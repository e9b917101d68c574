#include "platform/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto found = floats_.find(name);
    if (found == floats_.end())
        floats_.emplace(std::string(name), value);
    else
        found->second = value;
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.find(name) != floats_.end();
}

}  // namespace engine
