#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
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

// Component types by the name content uses for them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(const std::string& typeName, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
};

#define HOLLOWMERE_REGISTER_COMPONENT_AS(Type, Name)                                          \
    namespace {                                                                               \
    const bool registered_##Type = ::engine::ComponentRegistry::Register(                     \
        Name, [] { return std::unique_ptr<::engine::Component>(std::make_unique<Type>()); }); \
    }
#define HOLLOWMERE_REGISTER_COMPONENT(Type) HOLLOWMERE_REGISTER_COMPONENT_AS(Type, #Type)

// The bundled content: scenes, templates and resources, from a folder or registered in memory.
class Content {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    // In-memory documents take precedence over files; tests use them for fixtures.
    static void RegisterScene(const std::string& name, const std::string& jsonText);
    static void RegisterTemplate(const std::string& name, const std::string& jsonText);
    static void RegisterResource(const std::string& path, const std::string& text);
    static void ClearRegistered();

    static std::shared_ptr<const nlohmann::json> SceneDocument(const std::string& name);
    static std::shared_ptr<const nlohmann::json> TemplateDocument(const std::string& name);
    static bool HasScene(const std::string& name);
    static bool HasTemplate(const std::string& name);
    // The scene's position in the build list ("scenes/build.json"), or -1.
    static int BuildIndexOf(const std::string& sceneName);
    static std::string SceneNameAt(int buildIndex);

    // A text resource by path below "resources/", with or without its extension.
    static std::optional<std::string> LoadText(const std::string& path);
    // Every resource path below a folder, sorted.
    static std::vector<std::string> ListResources(const std::string& folder);
};

// Builds objects from content descriptions.
class ObjectBuilder {
public:
    // The scene's objects, with references resolved, constructed but not yet woken.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& scene, int sceneHandle,
                                               const std::string& sceneName);
    static void Wake(const std::vector<GameObject*>& roots);
};

// A live copy of a template, woken at once. Named after the template + "(Clone)" unless named.
GameObject* Instantiate(const std::string& templateName, const Vector3& position = {}, GameObject* parent = nullptr,
                        const std::string& name = {});
GameObject* Instantiate(const std::string& templateName, const Vector3& position, const Vector3& eulerAngles,
                        GameObject* parent, const std::string& name = {});

}  // namespace engine
