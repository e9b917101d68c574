#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class SpriteRenderer;
}

class TriggerObscuringItemFader;

// A tall object that turns translucent while something stands behind it, and opaque again
// once the last one has left.
class ObscuringItemFader : public engine::Component {
public:
    void FadeOut(TriggerObscuringItemFader& obscurer);
    void FadeIn(TriggerObscuringItemFader& obscurer);
    size_t ObscurerCount() const { return obscurers_ ? obscurers_->size() : 0; }

    void Awake() override;
    void OnDestroy() override;

private:
    void StartFade(bool out);
    engine::Routine FadeOutRoutine();
    engine::Routine FadeInRoutine();
    // Alpha moves toward the target at a rate fixed by the alpha it started from; `above` is 1
    // when the fade comes down to the target, -1 when it goes up to it.
    engine::Routine Fade(float target, float seconds, float above);

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    std::optional<std::vector<engine::Ref<TriggerObscuringItemFader>>> obscurers_;
};
