#pragma once

#include <memory>
#include <string>

#include "platform/pool/ObjectPoolLibrary.h"

namespace engine {
class ConfigNode;
}

// A data asset of pool definitions that the pool manager merges into its own when it starts.
class ObjectPoolPreset {
public:
    const engine::ObjectPoolLibrary& Library() const { return m_library; }
    engine::ObjectPoolLibrary& Library() { return m_library; }

    // From {"m_library": [pool definitions]}.
    static std::shared_ptr<ObjectPoolPreset> FromConfig(const engine::ConfigNode& node);
    // From the JSON resource at the path; none (logged) when it is missing or broken.
    static std::shared_ptr<ObjectPoolPreset> Load(const std::string& resourcePath);

private:
    engine::ObjectPoolLibrary m_library;
};
