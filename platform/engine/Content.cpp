#include "platform/engine/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "platform/engine/Log.h"

namespace engine {

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

struct ContentStore {
    std::string root = "content";
    std::map<std::string, std::shared_ptr<const json>> scenes, templates, cachedScenes, cachedTemplates;
    std::map<std::string, std::shared_ptr<const std::string>> resources;
    // What LoadText found for a path, as of `version`.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> texts;
    std::vector<std::string> buildList;
    bool buildListLoaded = false;
    uint64_t version = 1;

    void Changed() {
        ++version;
        texts.clear();
    }
};

ContentStore& Store() {
    static ContentStore store;
    return store;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const json> ParseDocument(const std::string& text, const std::string& what) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Content error: " + what + " is not a valid JSON object");
        return nullptr;
    }
    return std::make_shared<const json>(std::move(doc));
}

std::shared_ptr<const json> FindDocument(std::map<std::string, std::shared_ptr<const json>>& registered,
                                         std::map<std::string, std::shared_ptr<const json>>& cache,
                                         const std::string& folder, const std::string& name) {
    if (auto it = registered.find(name); it != registered.end()) return it->second;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const fs::path file = fs::path(Store().root) / folder / (name + ".json");
    auto text = ReadFile(file);
    if (!text) return nullptr;
    auto doc = ParseDocument(*text, file.string());
    if (doc) cache[name] = doc;
    return doc;
}

void LoadBuildList() {
    ContentStore& s = Store();
    if (s.buildListLoaded) return;
    s.buildListLoaded = true;
    auto text = ReadFile(fs::path(s.root) / "scenes" / "build.json");
    if (!text) return;
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Log::Error("Content error: scenes/build.json should hold a list \"scenes\"");
        return;
    }
    for (const auto& n : doc["scenes"])
        if (n.is_string()) s.buildList.push_back(n.get<std::string>());
}

}  // namespace

void Content::SetRoot(const std::string& folder) {
    ContentStore& s = Store();
    s.root = folder;
    s.cachedScenes.clear();
    s.cachedTemplates.clear();
    s.buildList.clear();
    s.buildListLoaded = false;
    s.Changed();
}

const std::string& Content::Root() {
    return Store().root;
}

void Content::RegisterScene(const std::string& name, const std::string& jsonText) {
    if (auto doc = ParseDocument(jsonText, "scene " + name)) {
        Store().scenes[name] = doc;
        Store().Changed();
    }
}

void Content::RegisterTemplate(const std::string& name, const std::string& jsonText) {
    if (auto doc = ParseDocument(jsonText, "template " + name)) {
        Store().templates[name] = doc;
        Store().Changed();
    }
}

void Content::RegisterResource(const std::string& path, const std::string& text) {
    Store().resources[path] = std::make_shared<const std::string>(text);
    Store().Changed();
}

void Content::ClearRegistered() {
    ContentStore& s = Store();
    s.scenes.clear();
    s.templates.clear();
    s.resources.clear();
    s.Changed();
}

uint64_t Content::Version() {
    return Store().version;
}

std::shared_ptr<const json> Content::SceneDocument(const std::string& name) {
    return FindDocument(Store().scenes, Store().cachedScenes, "scenes", name);
}

std::shared_ptr<const json> Content::TemplateDocument(const std::string& name) {
    return FindDocument(Store().templates, Store().cachedTemplates, "templates", name);
}

bool Content::HasScene(const std::string& name) {
    return SceneDocument(name) != nullptr;
}
bool Content::HasTemplate(const std::string& name) {
    return TemplateDocument(name) != nullptr;
}

int Content::BuildIndexOf(const std::string& sceneName) {
    LoadBuildList();
    const auto& list = Store().buildList;
    auto it = std::find(list.begin(), list.end(), sceneName);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string Content::SceneNameAt(int buildIndex) {
    LoadBuildList();
    const auto& list = Store().buildList;
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

namespace {

std::shared_ptr<const std::string> FindText(const ContentStore& s, const std::string& path) {
    if (auto it = s.resources.find(path); it != s.resources.end()) return it->second;
    for (const char* ext : {"", ".json", ".txt"}) {
        if (auto it = s.resources.find(path + ext); it != s.resources.end()) return it->second;
        if (path.find("..") != std::string::npos) return nullptr;  // resources stay inside content
        if (auto text = ReadFile(fs::path(s.root) / "resources" / (path + ext)))
            return std::make_shared<const std::string>(std::move(*text));
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const std::string> Content::LoadSharedText(const std::string& path) {
    ContentStore& s = Store();
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    auto text = FindText(s, path);
    // A missing resource is looked for again next time: it may be registered or written later.
    if (text) s.texts.emplace(path, text);
    return text;
}

std::optional<std::string> Content::LoadText(const std::string& path) {
    const auto text = LoadSharedText(path);
    if (!text) return std::nullopt;
    return *text;
}

std::vector<std::string> Content::ListResources(const std::string& folder) {
    std::vector<std::string> out;
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& [path, text] : Store().resources)
        if (path.rfind(prefix, 0) == 0) out.push_back(path);
    const fs::path dir = fs::path(Store().root) / "resources" / folder;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (entry.is_regular_file()) out.push_back(prefix + fs::relative(entry.path(), dir).generic_string());
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine
