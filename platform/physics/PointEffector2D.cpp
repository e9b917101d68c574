#include "platform/physics/PointEffector2D.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(PointEffector2D)

namespace {

// An enumeration field given by name or number; false when neither matches.
template <class E>
bool ReadChoice(const ConfigNode& fields, const std::string& key, std::initializer_list<const char*> names, E& out) {
    const nlohmann::json& j = fields.Raw()[key];
    int index = -1;
    if (j.is_number_integer()) index = j.get<int>();
    if (j.is_string()) {
        int i = 0;
        for (const char* name : names) {
            if (j.get<std::string>() == name) index = i;
            ++i;
        }
    }
    if (index < 0 || index >= static_cast<int>(names.size())) return false;
    out = static_cast<E>(index);
    return true;
}

}  // namespace

PointEffector2D::~PointEffector2D() {
    if (registered_) PhysicsWorld::Get().RemoveEffector(*this);
}

void PointEffector2D::Configure(const ConfigNode& fields) {
    forceMagnitude_ = fields.Float("forceMagnitude", forceMagnitude_);
    forceVariation_ = fields.Float("forceVariation", forceVariation_);
    distanceScale_ = fields.Float("distanceScale", distanceScale_);
    drag_ = fields.Float("drag", drag_);
    angularDrag_ = fields.Float("angularDrag", angularDrag_);
    useColliderMask_ = fields.Bool("useColliderMask", useColliderMask_);
    colliderMask_ = fields.Int("colliderMask", colliderMask_);
    const std::string who = "PointEffector2D on '" + gameObject().name() + "': ";
    if (fields.Has("forceMode") &&
        !ReadChoice(fields, "forceMode", {"Constant", "InverseLinear", "InverseSquared"}, forceMode_))
        Log::Error(who + "forceMode should be Constant, InverseLinear or InverseSquared");
    if (fields.Has("forceSource") && !ReadChoice(fields, "forceSource", {"Rigidbody", "Collider"}, forceSource_))
        Log::Error(who + "forceSource should be Rigidbody or Collider");
    if (fields.Has("forceTarget") && !ReadChoice(fields, "forceTarget", {"Rigidbody", "Collider"}, forceTarget_))
        Log::Error(who + "forceTarget should be Rigidbody or Collider");
}

void PointEffector2D::Awake() {
    PhysicsWorld::Get().AddEffector(*this);
    registered_ = true;
}

void PointEffector2D::OnDestroy() {
    if (!registered_) return;
    registered_ = false;
    PhysicsWorld::Get().RemoveEffector(*this);
}

}  // namespace engine
