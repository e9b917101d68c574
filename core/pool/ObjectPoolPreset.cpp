#include "core/pool/ObjectPoolPreset.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

std::shared_ptr<ObjectPoolPreset> ObjectPoolPreset::FromConfig(const engine::ConfigNode& node) {
    auto preset = std::make_shared<ObjectPoolPreset>();
    preset->m_library.AddPools(node.List("m_library"));
    return preset;
}

std::shared_ptr<ObjectPoolPreset> ObjectPoolPreset::Load(const std::string& resourcePath) {
    const auto text = engine::Content::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("Object pool preset '" + resourcePath + "' not found");
        return nullptr;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Object pool preset '" + resourcePath + "' is not a valid JSON object");
        return nullptr;
    }
    return FromConfig(engine::ConfigNode(&doc, nullptr, "preset " + resourcePath));
}
