#include <memory>
#include <set>
#include <string>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/audio/Sound.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/enemies/Spikes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::Spikes;
using BrindleMark::Stats::CharacterStats;

constexpr const char* kCave = "Scene4_Dungeon";
constexpr const char* kClangClip = "spikes_clang";
constexpr int kEntries = 3;
// After the last entry: long enough for a clang and a hurt to have shown.
constexpr float kSecondsAfterLastEntry = 1.0f;

struct SpikesWatch {
    bool inside = false;
    // As of the frame before: a trap that fires does so in the step that sees the entry.
    bool wasBlocked = false;
    int entries = 0;
    int clangs = 0;
    int hurts = 0;
    int32_t health = 0;
    float lastEntryAt = 0;
    std::set<const Sound*> ringing;
};

std::shared_ptr<SpikesWatch> watch = std::make_shared<SpikesWatch>();

Spikes* TheSpikes() {
    const auto found = InActiveScene<Spikes>();
    return found.empty() ? nullptr : found.front();
}

// Whether the player's body overlaps the trap's trigger area.
bool OnTheSpikes(const Spikes& spikes) {
    const Player* player = Player::Instance();
    const auto* area = spikes.GetComponent<engine::Collider2D>();
    const auto* body = player ? player->GetComponent<engine::Collider2D>() : nullptr;
    return area && body && area->IsTouching(*body);
}

// New clangs: sound objects that started playing the trap's clip since the last frame.
void CountClangs() {
    std::set<const Sound*> now;
    for (const Sound* sound : engine::FindObjectsOfType<Sound>()) {
        const engine::AudioSource* source = sound->audioSource();
        if (source && source->isPlaying() && source->clip() && source->clip()->name() == kClangClip) now.insert(sound);
    }
    for (const Sound* sound : now)
        if (!watch->ringing.count(sound)) {
            ++watch->clangs;
            engine::Log::Info(engine::Concat("The spikes clang (", watch->clangs, ")"));
        }
    watch->ringing = std::move(now);
}

void Follow() {
    Spikes* spikes = TheSpikes();
    const CharacterStats* stats = CharacterStats::OfPlayer();
    if (!spikes || !stats) return;
    const bool inside = OnTheSpikes(*spikes);
    if (inside && !watch->inside) {
        ++watch->entries;
        watch->lastEntryAt = engine::Time::time();
        engine::Log::Info(engine::Concat("The player steps onto the spikes (entry ", watch->entries, ", the trap ",
                                         watch->wasBlocked ? "still out" : "armed", ")"));
    }
    watch->inside = inside;
    watch->wasBlocked = spikes->IsBlocked();
    CountClangs();
    if (stats->CurrentHealth() < watch->health) {
        ++watch->hurts;
        engine::Log::Info(engine::Concat("Spikes hurt the player: damage ", watch->health - stats->CurrentHealth(),
                                         ", health left ", stats->CurrentHealth()));
    }
    watch->health = stats->CurrentHealth();
}

}  // namespace

// From the north forest's east edge app/scripts/spikes.txt walks into the cave and over the
// spikes of its entrance room: on, off and on again within two seconds, then on once more when
// the trap has re-armed. The scenario prints each entry, clang and hurt, and the totals.
std::unique_ptr<Scenario> CaveSpikes() {
    auto scenario = std::make_unique<Scenario>("cave-spikes");
    watch = std::make_shared<SpikesWatch>();
    StartAtTheNorthForestEastEdge(*scenario);
    scenario->WaitUntil(
        "walk into the cave",
        [] {
            if (!GameSettled() || ActiveScene() != kCave) return false;
            const Spikes* spikes = TheSpikes();
            const CharacterStats* stats = CharacterStats::OfPlayer();
            if (!spikes || !stats) return false;
            watch->health = stats->CurrentHealth();
            engine::Log::Info(engine::Concat("Spikes in the entrance room at ",
                                             FormatExtensions::Vector3ToFixed2(spikes->transform().position()),
                                             ", damage ", spikes->damage, "; the player's health ", watch->health));
            return true;
        },
        900);
    scenario->WaitUntil(
        "step onto the spikes, off and on within two seconds, and on again once they re-armed",
        [] {
            Follow();
            return watch->entries >= kEntries && engine::Time::time() > watch->lastEntryAt + kSecondsAfterLastEntry;
        },
        1200);
    scenario->Do("count", [] {
        engine::Log::Info(engine::Concat("Spikes: ", watch->entries, " entries, ", watch->clangs, " clangs, ",
                                         watch->hurts, " hurts, health ", watch->health));
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
