/*
 * Reads gradients and curves from configuration, written either inline as an object or as the name
 * of a JSON resource. Both public readers share one template, which finds the object and hands it
 * to the type's own FromConfig. A missing key or an unusable value gives the caller's fallback.
 */
#include "world/light/LightCurves.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace LightCurves {

namespace {

// The object under the key, or the resource it names; calls read with it.
template <class T, class Read>
T ReadInlineOrResource(const engine::ConfigNode& fields, const std::string& key, const T& fallback, Read read) {
    // An absent key is not logged, since leaving it out is how a set-up takes over the fallback;
    // the failures below are logged and end in the same value.
    if (!fields.Has(key)) return fallback;
    const auto& raw = fields.Raw()[key];
    if (raw.is_object()) return read(fields.Child(key));
    if (!raw.is_string()) {
        engine::Log::Error("Light set-up: '" + key + "' should be an object or a resource name");
        return fallback;
    }
    const std::string path = raw.get<std::string>();
    const std::optional<std::string> text = engine::Content::LoadText(path);
    if (!text) {
        engine::Log::Error("Light set-up: resource '" + path + "' for '" + key + "' not found");
        return fallback;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("Light set-up: resource '" + path + "' is not a JSON object");
        return fallback;
    }
    // doc and the node end with this call, so read has to return a value that does not point into
    // them.
    return read(engine::ConfigNode(&doc, nullptr, path));
}

}  // namespace

engine::Gradient ReadGradient(const engine::ConfigNode& fields, const std::string& key,
                              const engine::Gradient& fallback) {
    return ReadInlineOrResource(fields, key, fallback,
                                [](const engine::ConfigNode& n) { return engine::Gradient::FromConfig(n); });
}

engine::AnimationCurve ReadCurve(const engine::ConfigNode& fields, const std::string& key,
                                 const engine::AnimationCurve& fallback) {
    return ReadInlineOrResource(fields, key, fallback,
                                [](const engine::ConfigNode& n) { return engine::AnimationCurve::FromConfig(n); });
}

}  // namespace LightCurves
