#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// Components read their fields, register their type and instantiate templates through these
// three; most callers want all of them together with the content store.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/ObjectBuilder.h"

namespace engine {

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

    // A text resource by path below "resources/", with or without its extension. Files are
    // read once; the text is shared until the content changes (see Version).
    static std::optional<std::string> LoadText(const std::string& path);
    // The same, without a copy; null when missing.
    static std::shared_ptr<const std::string> LoadSharedText(const std::string& path);
    // Changes whenever what LoadText or the documents may give changes (a new root, a
    // registration, clearing the registrations). Readers that keep what they built from a
    // text check it instead of reading the text again.
    static uint64_t Version();
    // Every resource path below a folder, sorted.
    static std::vector<std::string> ListResources(const std::string& folder);
};

}  // namespace engine
