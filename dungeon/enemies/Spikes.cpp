/*
 * Springs a floor trap when the player enters and rearms it through a routine. The spikesBlock
 * flag links the two: the trigger sets it and Rearm clears it.
 */
#include "dungeon/enemies/Spikes.h"

#include "core/audio/AudioManager.h"
#include "core/constants/Tags.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "player/stats/CharacterStats.h"

namespace BrindleMark::Dungeon {

namespace {
constexpr const char* kOn = "On";
}

void Spikes::Configure(const engine::ConfigNode& fields) {
    damage = fields.Int("damage", damage);
    fields.Reference("animator", animator);
}

void Spikes::Awake() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void Spikes::OnTriggerEnter2D(engine::Collider2D& other) {
    // An entry during the wait is dropped, not stored: a player who enters again 1.5 s after the
    // first hit and stays is not hurt at 2 s.
    if (spikesBlock || !other.gameObject().CompareTag(std::string(Tags::Player))) return;
    spikesBlock = true;
    if (animator) animator->SetBool(kOn, true);
    StartRoutine(Rearm());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::SpikesClang);
    // Without player stats the trap still springs and rearms, but deals no damage.
    if (Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer()) stats->DealDamage(damage);
}

engine::Routine Spikes::Rearm() {
    co_await engine::WaitForSeconds(kSecondsToRearm);
    spikesBlock = false;
    if (animator) animator->SetBool(kOn, false);
}

HOLLOWMERE_REGISTER_COMPONENT(Spikes)

}  // namespace BrindleMark::Dungeon
