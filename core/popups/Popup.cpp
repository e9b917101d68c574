#include "core/popups/Popup.h"

#include "core/popups/PopupManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

void Popup::Configure(const engine::ConfigNode& fields) {
    speed = fields.Float("speed", kDefaultSpeed);
    fields.Reference("textMesh", textMesh);
}

void Popup::Awake() {
    if (!textMesh) textMesh = GetComponentInChildren<engine::ui::TextLabel>(true);
}

void Popup::StartFade(float time, float freezeTime) {
    StopRoutine(fade);
    fade = StartRoutine(FadeOut(time, freezeTime));
}

engine::Routine Popup::FadeOut(float time, float freezeTime) {
    float elapsed = 0;
    while (elapsed < time + freezeTime) {
        const float step = engine::Time::deltaTime();
        elapsed += step;
        if (elapsed > freezeTime) {
            transform().Translate({0, speed * step, 0});
            if (textMesh) {
                engine::Color colour = textMesh->color();
                // The alpha counts from the moment of showing, freeze included.
                colour.a = time > 0 ? 1 - engine::Mathf::Clamp01(elapsed / time) : 0;
                textMesh->SetColor(colour);
            }
        }
        co_await engine::NextFrame{};
    }
    if (controller) controller->Release(&gameObject());
}

HOLLOWMERE_REGISTER_COMPONENT(Popup)
