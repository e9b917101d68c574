#include "core/scenes/SwitchConfineBoundingShape.h"

#include "core/constants/Tags.h"
#include "core/events/EventHandler.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/PolygonCollider2D.h"

void SwitchConfineBoundingShape::OnEnable() {
    EventHandler::AfterSceneLoadEvent.Subscribe(this, &SwitchConfineBoundingShape::EventHandler_AfterSceneLoadEvent);
}

void SwitchConfineBoundingShape::OnDisable() {
    EventHandler::AfterSceneLoadEvent.Unsubscribe(this, &SwitchConfineBoundingShape::EventHandler_AfterSceneLoadEvent);
}

void SwitchConfineBoundingShape::EventHandler_AfterSceneLoadEvent(const std::string&) {
    SwitchBoundingShape();
}

void SwitchConfineBoundingShape::SwitchBoundingShape() {
    engine::CameraRig* rig = GetComponent<engine::CameraRig>();
    if (!rig) {
        engine::Log::Error("SwitchConfineBoundingShape on " + gameObject().name() + " has no CameraRig to confine");
        return;
    }
    const engine::GameObject* confiner =
        engine::GameObject::FindWithTag(std::string(BrindleMark::Tags::BoundsConfiner));
    rig->SetBoundingShape(confiner ? confiner->GetComponent<engine::PolygonCollider2D>() : nullptr);
    rig->InvalidateConfinerCache();
}

HOLLOWMERE_REGISTER_COMPONENT(SwitchConfineBoundingShape)
