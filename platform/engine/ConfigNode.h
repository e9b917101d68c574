#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

struct BuildContext;

// The configured fields of one component (or any nested part of them), read from content.
// A missing or wrong-typed field yields the default; the wrong type is logged.
class ConfigNode {
public:
    ConfigNode(const nlohmann::json* node, BuildContext* context, std::string where);

    bool Has(const std::string& key) const;
    bool IsNull() const;
    int Int(const std::string& key, int fallback = 0) const;
    float Float(const std::string& key, float fallback = 0) const;
    double Double(const std::string& key, double fallback = 0) const;
    bool Bool(const std::string& key, bool fallback = false) const;
    std::string String(const std::string& key, const std::string& fallback = {}) const;
    Vector2 Vec2(const std::string& key, Vector2 fallback = {}) const;
    Vector3 Vec3(const std::string& key, Vector3 fallback = {}) const;
    Vector2Int Vec2Int(const std::string& key, Vector2Int fallback = {}) const;
    Vector3Int Vec3Int(const std::string& key, Vector3Int fallback = {}) const;
    Color Colour(const std::string& key, Color fallback = Color::white()) const;
    std::vector<int> IntList(const std::string& key) const;
    std::vector<float> FloatList(const std::string& key) const;
    std::vector<std::string> StringList(const std::string& key) const;
    ConfigNode Child(const std::string& key) const;
    std::vector<ConfigNode> List(const std::string& key) const;
    // The node itself read as a value (for list elements).
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(const std::string& fallback = {}) const;
    const nlohmann::json& Raw() const;

    // A reference to another object of the same scene (or template instance), by path
    // "Name" or "Name/Child". Resolved after the whole scene or instance is built.
    template <class T>
    void Reference(const std::string& key, Ref<T>& out) const {
        const std::string path = String(key);
        if (path.empty()) return;
        Defer(key, path, [&out](GameObject* target) {
            if constexpr (std::is_same_v<T, GameObject>)
                out = target;
            else
                out = target ? target->GetComponent<T>() : nullptr;
            return static_cast<bool>(out);
        });
    }
    template <class T>
    void ReferenceList(const std::string& key, std::vector<Ref<T>>& out) const {
        const auto paths = StringList(key);
        out.assign(paths.size(), Ref<T>());
        for (size_t i = 0; i < paths.size(); ++i) {
            Defer(key, paths[i], [&out, i](GameObject* target) {
                if constexpr (std::is_same_v<T, GameObject>)
                    out[i] = target;
                else
                    out[i] = target ? target->GetComponent<T>() : nullptr;
                return static_cast<bool>(out[i]);
            });
        }
    }

private:
    void Defer(const std::string& key, const std::string& path, std::function<bool(GameObject*)> assign) const;
    const nlohmann::json* Field(const std::string& key) const;
    void WrongType(const std::string& key, const char* expected) const;

    const nlohmann::json* node_;
    BuildContext* context_;
    std::string where_;
};

}  // namespace engine
