#pragma once

#include <string>

#include "platform/engine/Component.h"

// On the follow camera: after every scene load the camera is confined to the new scene's
// "BoundsConfiner" polygon, or to nothing when the scene has none.
class SwitchConfineBoundingShape : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SwitchBoundingShape();

private:
    void EventHandler_AfterSceneLoadEvent(const std::string& sceneName);
};
