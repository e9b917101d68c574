#include "platform/engine/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"

namespace engine {

using json = nlohmann::json;
namespace fs = std::filesystem;

struct BuildContext {
    struct Pending {
        std::string where;
        std::string path;
        std::function<bool(GameObject*)> assign;
    };
    std::vector<GameObject*> roots;  // what paths resolve against
    bool templateInstance = false;
    std::vector<Pending> pending;

    GameObject* Resolve(const std::string& path) const {
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (templateInstance && (path == "." || path.empty())) return root;
            if (root->name() == head) {
                if (slash == std::string::npos) return root;
                if (GameObject* child = root->FindChild(path.substr(slash + 1))) return child;
            }
            if (templateInstance)
                if (GameObject* child = root->FindChild(path)) return child;
        }
        return nullptr;
    }
};

// ---- ConfigNode ----

ConfigNode::ConfigNode(const json* node, BuildContext* context, std::string where)
    : node_(node), context_(context), where_(std::move(where)) {}

const json& ConfigNode::Raw() const {
    static const json empty;
    return node_ ? *node_ : empty;
}

bool ConfigNode::IsNull() const {
    return !node_ || node_->is_null();
}

const json* ConfigNode::Field(const std::string& key) const {
    if (!node_ || !node_->is_object()) return nullptr;
    auto it = node_->find(key);
    return it == node_->end() || it->is_null() ? nullptr : &*it;
}

bool ConfigNode::Has(const std::string& key) const {
    return Field(key) != nullptr;
}

void ConfigNode::WrongType(const std::string& key, const char* expected) const {
    Log::Error("Content error in " + where_ + ": field '" + key + "' should be " + expected);
}

int ConfigNode::Int(const std::string& key, int fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_number_integer()) return f->get<int>();
    if (f->is_number()) return static_cast<int>(f->get<double>());
    if (f->is_boolean()) return f->get<bool>() ? 1 : 0;
    WrongType(key, "a number");
    return fallback;
}

double ConfigNode::Double(const std::string& key, double fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_number()) return f->get<double>();
    WrongType(key, "a number");
    return fallback;
}

float ConfigNode::Float(const std::string& key, float fallback) const {
    return static_cast<float>(Double(key, fallback));
}

bool ConfigNode::Bool(const std::string& key, bool fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_boolean()) return f->get<bool>();
    if (f->is_number()) return f->get<double>() != 0;
    WrongType(key, "true or false");
    return fallback;
}

std::string ConfigNode::String(const std::string& key, const std::string& fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    if (f->is_string()) return f->get<std::string>();
    WrongType(key, "a text");
    return fallback;
}

namespace {

bool ReadFloats(const json& j, float* out, size_t n) {
    if (j.is_array()) {
        if (j.size() < 2) return false;
        for (size_t i = 0; i < n && i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            if (it != j.end() && it->is_number()) out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

}  // namespace

Vector2 ConfigNode::Vec2(const std::string& key, Vector2 fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    float v[2] = {fallback.x, fallback.y};
    if (!ReadFloats(*f, v, 2)) WrongType(key, "a vector");
    return {v[0], v[1]};
}

Vector3 ConfigNode::Vec3(const std::string& key, Vector3 fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    float v[3] = {fallback.x, fallback.y, fallback.z};
    if (!ReadFloats(*f, v, 3)) WrongType(key, "a vector");
    return {v[0], v[1], v[2]};
}

Vector2Int ConfigNode::Vec2Int(const std::string& key, Vector2Int fallback) const {
    const Vector2 v = Vec2(key, {static_cast<float>(fallback.x), static_cast<float>(fallback.y)});
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

Vector3Int ConfigNode::Vec3Int(const std::string& key, Vector3Int fallback) const {
    const Vector3 v =
        Vec3(key, {static_cast<float>(fallback.x), static_cast<float>(fallback.y), static_cast<float>(fallback.z)});
    return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z)};
}

Color ConfigNode::Colour(const std::string& key, Color fallback) const {
    const json* f = Field(key);
    if (!f) return fallback;
    Color c = fallback;
    if (f->is_array() && f->size() >= 3) {
        float v[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
        for (size_t i = 0; i < 4 && i < f->size(); ++i)
            if ((*f)[i].is_number()) v[i] = (*f)[i].get<float>();
        c = {v[0], v[1], v[2], v[3]};
    } else if (f->is_object()) {
        c.r = f->value("r", fallback.r);
        c.g = f->value("g", fallback.g);
        c.b = f->value("b", fallback.b);
        c.a = f->value("a", fallback.a);
    } else {
        WrongType(key, "a colour");
    }
    return c;
}

std::vector<int> ConfigNode::IntList(const std::string& key) const {
    std::vector<int> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsInt());
    return out;
}

std::vector<float> ConfigNode::FloatList(const std::string& key) const {
    std::vector<float> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsFloat());
    return out;
}

std::vector<std::string> ConfigNode::StringList(const std::string& key) const {
    std::vector<std::string> out;
    for (const ConfigNode& n : List(key)) out.push_back(n.AsString());
    return out;
}

ConfigNode ConfigNode::Child(const std::string& key) const {
    return ConfigNode(Field(key), context_, where_ + "." + key);
}

std::vector<ConfigNode> ConfigNode::List(const std::string& key) const {
    std::vector<ConfigNode> out;
    const json* f = Field(key);
    if (!f) return out;
    if (!f->is_array()) {
        WrongType(key, "a list");
        return out;
    }
    for (size_t i = 0; i < f->size(); ++i)
        out.emplace_back(&(*f)[i], context_, where_ + "." + key + "[" + std::to_string(i) + "]");
    return out;
}

int ConfigNode::AsInt(int fallback) const {
    if (node_ && node_->is_number()) return static_cast<int>(node_->get<double>());
    return fallback;
}

float ConfigNode::AsFloat(float fallback) const {
    if (node_ && node_->is_number()) return node_->get<float>();
    return fallback;
}

std::string ConfigNode::AsString(const std::string& fallback) const {
    if (node_ && node_->is_string()) return node_->get<std::string>();
    return fallback;
}

void ConfigNode::Defer(const std::string& key, const std::string& path, std::function<bool(GameObject*)> assign) const {
    if (!context_) {
        Log::Error("Content error in " + where_ + ": reference '" + key + "' outside a scene or template");
        return;
    }
    context_->pending.push_back({where_ + "." + key, path, std::move(assign)});
}

// ---- ComponentRegistry ----

namespace {
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) {
    return Factories().count(typeName) > 0;
}

// ---- Content ----

namespace {

struct ContentStore {
    std::string root = "content";
    std::map<std::string, std::shared_ptr<const json>> scenes, templates, cachedScenes, cachedTemplates;
    std::map<std::string, std::string> resources;
    std::vector<std::string> buildList;
    bool buildListLoaded = false;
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
}

const std::string& Content::Root() {
    return Store().root;
}

void Content::RegisterScene(const std::string& name, const std::string& jsonText) {
    if (auto doc = ParseDocument(jsonText, "scene " + name)) Store().scenes[name] = doc;
}

void Content::RegisterTemplate(const std::string& name, const std::string& jsonText) {
    if (auto doc = ParseDocument(jsonText, "template " + name)) Store().templates[name] = doc;
}

void Content::RegisterResource(const std::string& path, const std::string& text) {
    Store().resources[path] = text;
}

void Content::ClearRegistered() {
    ContentStore& s = Store();
    s.scenes.clear();
    s.templates.clear();
    s.resources.clear();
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

std::optional<std::string> Content::LoadText(const std::string& path) {
    ContentStore& s = Store();
    if (auto it = s.resources.find(path); it != s.resources.end()) return it->second;
    for (const char* ext : {"", ".json", ".txt"}) {
        if (auto it = s.resources.find(path + ext); it != s.resources.end()) return it->second;
        if (path.find("..") != std::string::npos) return std::nullopt;  // resources stay inside content
        if (auto text = ReadFile(fs::path(s.root) / "resources" / (path + ext))) return text;
    }
    return std::nullopt;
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

// ---- ObjectBuilder ----

namespace {

void ApplyTransform(GameObject& o, const ConfigNode& desc) {
    o.transform().SetLocalPosition(desc.Vec3("position"));
    o.transform().SetLocalEulerAngles(desc.Vec3("rotation"));
    o.transform().SetLocalScale(desc.Vec3("scale", {1, 1, 1}));
}

}  // namespace

struct Builder {
    static std::unique_ptr<GameObject> Build(const json& desc, BuildContext& ctx, const std::string& where) {
        ConfigNode node(&desc, &ctx, where);
        auto object = std::make_unique<GameObject>(node.String("name", "GameObject"));
        object->constructing_ = true;
        object->SetTag(node.String("tag", "Untagged"));
        object->SetLayer(node.Int("layer", 0));
        object->activeSelf_ = node.Bool("active", true);
        ApplyTransform(*object, node);
        const std::string here = where + "/" + object->name();
        for (const ConfigNode& cdesc : node.List("components")) {
            const std::string type = cdesc.String("type");
            auto component = ComponentRegistry::Create(type);
            if (!component) {
                Log::Error("Content error in " + here + ": unknown component type '" + type + "'");
                continue;
            }
            Component* c = object->AddComponent(std::move(component));
            c->enabled_ = cdesc.Bool("enabled", true);
            try {
                c->Configure(ConfigNode(&cdesc.Raw(), &ctx, here + ":" + type));
            } catch (const std::exception& e) {
                Log::Error("Content error in " + here + ":" + type + ": " + e.what());
            }
        }
        for (const ConfigNode& child : node.List("children")) AttachChild(*object, Build(child.Raw(), ctx, here));
        return object;
    }

    static void AttachChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        child->parent_ = &parent;
        parent.children_.push_back(std::move(child));
    }

    static void ResolveReferences(BuildContext& ctx) {
        for (auto& p : ctx.pending) {
            GameObject* target = ctx.Resolve(p.path);
            if (!p.assign(target)) Log::Error("Content error in " + p.where + ": reference '" + p.path + "' not found");
        }
        ctx.pending.clear();
    }
};

std::vector<GameObject*> ObjectBuilder::BuildScene(const json& scene, int sceneHandle, const std::string& sceneName) {
    BuildContext ctx;
    std::vector<GameObject*> roots;
    if (!Engine::Get().FindScene(sceneHandle)) return roots;
    auto objects = scene.find("objects");
    if (objects != scene.end() && objects->is_array()) {
        for (const auto& desc : *objects) {
            if (!desc.is_object()) {
                Log::Error("Content error in scene " + sceneName + ": an object entry is not an object");
                continue;
            }
            roots.push_back(SceneManager::AdoptRoot(Builder::Build(desc, ctx, sceneName), sceneHandle));
        }
    }
    ctx.roots = roots;
    Builder::ResolveReferences(ctx);
    return roots;
}

void ObjectBuilder::Wake(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) Lifecycle::ClearConstructing(*r);
    for (GameObject* r : roots)
        if (IsAlive(r)) Lifecycle::Activate(*r);
}

namespace {

GameObject* InstantiateTemplate(const std::string& templateName, const Vector3& position, const Vector3* eulerAngles,
                                GameObject* parent, const std::string& name) {
    auto doc = Content::TemplateDocument(templateName);
    if (!doc) {
        Log::Error("Template '" + templateName + "' not found");
        return nullptr;
    }
    BuildContext ctx;
    ctx.templateInstance = true;
    auto built = Builder::Build(*doc, ctx, "template " + templateName);
    built->SetName(name.empty() ? templateName + "(Clone)" : name);
    GameObject* object = built.get();
    ctx.roots = {object};
    Builder::ResolveReferences(ctx);
    if (parent && IsAlive(parent))
        Builder::AttachChild(*parent, std::move(built));
    else
        SceneManager::AdoptRoot(std::move(built));
    object->transform().SetPosition(position);
    if (eulerAngles) object->transform().SetEulerAngles(*eulerAngles);
    ObjectBuilder::Wake({object});
    return IsAlive(object) ? object : nullptr;
}

}  // namespace

GameObject* Instantiate(const std::string& templateName, const Vector3& position, GameObject* parent,
                        const std::string& name) {
    return InstantiateTemplate(templateName, position, nullptr, parent, name);
}

GameObject* Instantiate(const std::string& templateName, const Vector3& position, const Vector3& eulerAngles,
                        GameObject* parent, const std::string& name) {
    return InstantiateTemplate(templateName, position, &eulerAngles, parent, name);
}

}  // namespace engine
