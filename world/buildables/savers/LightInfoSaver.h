#pragma once

#include "platform/engine/Object.h"
#include "world/buildables/savers/BoolInfoSaver.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// A lamp's on/off state. Content fields: "lightGameobject" (path of the light object),
// "lightAnimator" (path of an object with an Animator; optional).
class LightInfoSaver : public BoolInfoSaver {
public:
    engine::Ref<engine::GameObject> lightGameobject;
    engine::Ref<engine::Animator> lightAnimator;

    // True for a new lamp.
    bool IsOn() const { return isOn; }
    // Switches the light object and, when set, the animator's "IsOn".
    void SetLight(bool v);

    void OnDataFailedToLoad() override;
    bool GetBoolValue() const override { return isOn; }
    void OnDataLoaded(bool boolValue) override;

    void Configure(const engine::ConfigNode& fields) override;
    // Light object and animator start in step with the flag.
    void Awake() override;

protected:
    std::string SaverName() const override { return "LightInfoSaver"; }

private:
    bool isOn = true;
};
