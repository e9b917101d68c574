#include "platform/engine/ObjectBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/BuildContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/SceneManager.h"

namespace engine {

using json = nlohmann::json;

namespace {

void ApplyTransform(GameObject& o, const ConfigNode& desc) {
    o.transform().SetLocalPosition(desc.Vec3("position"));
    o.transform().SetLocalEulerAngles(desc.Vec3("rotation"));
    o.transform().SetLocalScale(desc.Vec3("scale", {1, 1, 1}));
}

}  // namespace

struct Builder {
    // depth: how many objects enclose this one.
    static std::unique_ptr<GameObject> Build(const json& desc, BuildContext& ctx, const std::string& where,
                                             int depth = 0) {
        ConfigNode node(&desc, &ctx, where);
        auto object = std::make_unique<GameObject>(node.String("name", "GameObject"));
        object->constructing_ = true;
        object->SetTag(node.String("tag", "Untagged"));
        object->SetLayer(node.Int("layer", 0));
        object->activeSelf_ = node.Bool("active", true);
        object->activeInHierarchy_ = object->activeSelf_;  // the whole tree is refreshed where it is placed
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
        const std::vector<ConfigNode> children = node.List("children");
        if (!children.empty() && depth + 1 >= ObjectBuilder::kMaxNestingDepth) {
            Log::Error("Content error in " + here + ": objects are nested deeper than " +
                       std::to_string(ObjectBuilder::kMaxNestingDepth) + " levels; its children are left out");
            return object;
        }
        for (const ConfigNode& child : children) AttachChild(*object, Build(child.Raw(), ctx, here, depth + 1));
        return object;
    }

    static void AttachChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        child->parent_ = &parent;
        parent.children_.push_back(std::move(child));
    }
    static void Place(GameObject& parent, std::unique_ptr<GameObject> child) {
        GameObject& placed = *child;
        AttachChild(parent, std::move(child));
        placed.RefreshActiveInHierarchy();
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
    DispatchScope scope;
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
    DispatchScope scope;  // the new object is checked after waking, even if it destroyed itself
    BuildContext ctx;
    ctx.templateInstance = true;
    auto built = Builder::Build(*doc, ctx, "template " + templateName);
    built->SetName(name.empty() ? templateName + "(Clone)" : name);
    GameObject* object = built.get();
    ctx.roots = {object};
    Builder::ResolveReferences(ctx);
    if (parent && IsAlive(parent))
        Builder::Place(*parent, std::move(built));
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
