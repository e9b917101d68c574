/*
 * Passes trigger contacts on to the faders on the touched object and its children: entering asks
 * them to fade out, leaving asks them to fade in.
 */
#include "world/items/TriggerObscuringItemFader.h"

#include "core/constants/Layers.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/items/ObscuringItemFader.h"

void TriggerObscuringItemFader::Configure(const engine::ConfigNode& fields) {
    layersToFadeMask_ = fields.Int("layersToFadeMask");
}

void TriggerObscuringItemFader::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BrindleMark::Layers::CompareMasksEquals(layersToFadeMask_, other.layer())) return;
    // Hands itself over so that a fader can tell several overlapping triggers apart.
    for (ObscuringItemFader* fader : other.gameObject().GetComponentsInChildren<ObscuringItemFader>())
        fader->FadeOut(*this);
}

void TriggerObscuringItemFader::OnTriggerExit2D(engine::Collider2D& other) {
    // Must be the same test as on entry, or an obscurer added there would not be taken off here.
    if (!BrindleMark::Layers::CompareMasksEquals(layersToFadeMask_, other.layer())) return;
    for (ObscuringItemFader* fader : other.gameObject().GetComponentsInChildren<ObscuringItemFader>())
        fader->FadeIn(*this);
}

HOLLOWMERE_REGISTER_COMPONENT(TriggerObscuringItemFader)
