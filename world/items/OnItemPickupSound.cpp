/*
 * Ties a sound to the pickup event of the component beside it: Awake subscribes a handler and
 * OnDestroy takes it off again.
 */
#include "world/items/OnItemPickupSound.h"

#include "core/audio/AudioManager.h"
#include "core/audio/SoundName.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemPickup.h"

void OnItemPickupSound::Awake() {
    itemPickup_ = GetComponent<engine::InvItemPickup>();
    if (!itemPickup_) {
        engine::Log::Warning("OnItemPickupSound on " + gameObject().name() + " has no InvItemPickup");
        return;
    }
    subscription_ = itemPickup_->OnPickup.Add([](const engine::InvItemInfo&) {
        if (auto* audio = AudioManager::Instance()) audio->PlaySound(SoundName::OnItemPickup);
    });
}

void OnItemPickupSound::OnDestroy() {
    // Without a pickup component nothing was subscribed, and an id of 0 stands for no
    // subscription, so both are checked before removal.
    if (itemPickup_ && subscription_ != 0) itemPickup_->OnPickup.Remove(subscription_);
    subscription_ = 0;
}

HOLLOWMERE_REGISTER_COMPONENT(OnItemPickupSound)
