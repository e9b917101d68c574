#include "core/save/SaveLoadUI.h"

#include <algorithm>

#include "core/save/SaveLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

void SaveLoadUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("saveLoadIconGO", saveLoadIconGO);
}

void SaveLoadUI::Awake() {
    saveLoadManager = GetComponent<SaveLoadManager>();
    if (saveLoadManager) saveLoadManager->SavingEnded.Subscribe(this, &SaveLoadUI::OnSavingEnded);
    if (saveLoadIconGO) saveLoadImage = saveLoadIconGO->GetComponent<engine::ui::Image>();
    if (saveLoadImage) initialColor = saveLoadImage->color();
}

void SaveLoadUI::OnDestroy() {
    if (saveLoadManager) saveLoadManager->SavingEnded.Unsubscribe(this, &SaveLoadUI::OnSavingEnded);
    StopAllRoutines();
}

void SaveLoadUI::OnSavingEnded(bool isBackup) {
    if (isBackup || !saveLoadIconGO || !saveLoadImage) return;
    StopRoutine(fadeOutSmoothlyCr);
    fadeOutSmoothlyCr = StartRoutine(FadeOutSmoothly(kFadeTime, kFreezeTime));
}

engine::Routine SaveLoadUI::FadeOutSmoothly(float time, float freezeTime) {
    saveLoadIconGO->SetActive(true);
    saveLoadImage->SetColor(initialColor);
    float elapsed = 0;
    for (;;) {
        if (!saveLoadIconGO || !saveLoadImage) co_return;
        if (elapsed >= time + freezeTime) {
            saveLoadIconGO->SetActive(false);
            co_return;
        }
        elapsed += engine::Time::unscaledDeltaTime();
        if (elapsed > freezeTime) {
            engine::Color c = initialColor;
            c.a = 1.0f - std::clamp((elapsed - freezeTime) / time, 0.0f, 1.0f);
            saveLoadImage->SetColor(c);
        }
        co_await engine::NextFrame{};
    }
}

HOLLOWMERE_REGISTER_COMPONENT(SaveLoadUI)
HOLLOWMERE_REGISTER_COMPONENT(QuickSaveOnDesktop)
