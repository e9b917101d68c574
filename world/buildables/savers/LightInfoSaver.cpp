/*
 * Holds a lamp's on/off flag and passes each change through SetLight, so that flag, light object
 * and animator agree.
 */
#include "world/buildables/savers/LightInfoSaver.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

void LightInfoSaver::SetLight(bool v) {
    isOn = v;
    if (lightGameobject) lightGameobject->SetActive(v);
    if (lightAnimator) lightAnimator->SetBool(engine::Animator::StringToHash("IsOn"), v);
}

void LightInfoSaver::OnDataFailedToLoad() {
    // With no usable saved value the lamp goes on, the same as a new one.
    OnDataLoaded(true);
}

void LightInfoSaver::OnDataLoaded(bool boolValue) {
    SetLight(boolValue);
}

void LightInfoSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("lightGameobject", lightGameobject);
    fields.Reference("lightAnimator", lightAnimator);
}

void LightInfoSaver::Awake() {
    BoolInfoSaver::Awake();
    // A value set before this point is kept, since the current flag is applied rather than a fixed
    // true.
    SetLight(isOn);
}

HOLLOWMERE_REGISTER_COMPONENT(LightInfoSaver)
