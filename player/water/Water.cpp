/*
 * Fills a fixed number of slots with fish and keeps them turning over. Init() fills the slots,
 * then starts two endless routines: one looks at a single slot per pause and refills it if empty,
 * the other asks the eldest fish to leave. A leaving fish shrinks and then calls Dispose(slot),
 * which frees its slot for the refill. Places and angles come from the generator in FishInfo and
 * so follow its seed.
 */
#include "player/water/Water.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/PolygonCollider2D.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "player/water/WaterInfo.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::Water {

namespace {

float Uniform(float low, float high) {
    return static_cast<float>(low + FishInfo::Random().NextDouble() * (high - low));
}

// An object already marked for destruction counts as gone, even while the reference still finds
// it.
bool Alive(const FishAndTime& slot) {
    return slot.fish && !slot.fish->IsDestroyPending();
}

}  // namespace

void Water::Configure(const engine::ConfigNode& fields) {
    const std::string info = fields.String("waterInfo");
    if (!info.empty()) waterInfo = WaterInfo::Load(info);
    fields.Reference("spawnCollider", spawnCollider);
}

void Water::Awake() {
    if (!spawnCollider) spawnCollider = GetComponent<engine::PolygonCollider2D>();
    EnsureSlots();
}

void Water::EnsureSlots() {
    const size_t slots = waterInfo ? static_cast<size_t>(waterInfo->FishMax()) : 0;
    if (fishArray.size() != slots) fishArray.resize(slots);
}

void Water::Init() {
    if (!waterInfo) {
        engine::Log::Error("Water '" + gameObject().name() + "' has no water settings; it gets no fish");
        return;
    }
    waterInfo->Init();
    EnsureSlots();
    SpawnAll();
    // A second Init() must not leave two pairs of routines running, which would refill and send
    // away fish twice as often.
    if (refill_) StopRoutine(refill_);
    if (leaving_) StopRoutine(leaving_);
    refill_ = StartRoutine(LookForEmptyIndexAndSpawn());
    leaving_ = StartRoutine(LookForEldestFishAndDispose());
}

void Water::SpawnAll() {
    for (size_t i = 0; i < fishArray.size(); ++i) {
        fishArray[i].fish = SpawnOne(static_cast<int32_t>(i));
        fishArray[i].timeWhenSpawned = engine::Time::time();
    }
}

bool Water::PointInArea(engine::Vector3& point) const {
    if (!spawnCollider) return false;
    const engine::Bounds box = spawnCollider->bounds();
    for (int i = 0; i < kPointAttempts; ++i) {
        // Draws in the bounding box until the polygon covers the point; x is drawn before y, as
        // braces fix the order. If the outline fills half the box, 30 misses in a row come about
        // once in a billion searches.
        point = {Uniform(box.min().x, box.max().x), Uniform(box.min().y, box.max().y), 0};
        if (spawnCollider->OverlapPoint({point.x, point.y})) return true;
    }
    return false;
}

engine::GameObject* Water::SpawnOne(int32_t slot) {
    engine::Vector3 at;
    // The place comes first, so a failed search uses up no species draw.
    if (!waterInfo || !PointInArea(at)) return nullptr;
    const TimeManager* time = TimeManager::Instance();
    const auto species =
        waterInfo->GetRandomFishInfo(time ? time->Hour() : 0, time ? time->Season() : ::Season::Spring);
    if (!species) return nullptr;
    if (species->prefab.empty()) {
        engine::Log::Error("Fish '" + species->name + "' names no template; the slot stays empty");
        return nullptr;
    }
    const float angle = Uniform(-180, 180);
    engine::GameObject* object = engine::Instantiate(species->prefab, at, {0, 0, angle}, &gameObject());
    Fish* fish = object ? object->GetComponent<Fish>() : nullptr;
    if (!fish) {
        engine::Log::Error("Fish template '" + species->prefab + "' carries no Fish; the slot stays empty");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // Until this call the fish has no steering and stays still.
    fish->Init(this, slot, species);
    return object;
}

void Water::Dispose(int32_t slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= fishArray.size()) return;
    if (fishArray[static_cast<size_t>(slot)].fish) engine::Destroy(fishArray[static_cast<size_t>(slot)].fish.get());
    fishArray[static_cast<size_t>(slot)].fish = nullptr;
}

void Water::Dispose() {
    if (waterInfo) waterInfo->inited = false;
    StopSpawning();
}

void Water::FishGoesAway(FishAndTime& slot) {
    if (!Alive(slot)) return;
    if (Fish* fish = slot.fish->GetComponent<Fish>()) fish->FishGoesAway();
}

void Water::StopSpawning() {
    if (refill_) StopRoutine(refill_);
    if (leaving_) StopRoutine(leaving_);
    refill_ = {};
    leaving_ = {};
    for (FishAndTime& slot : fishArray) {
        if (slot.fish) engine::Destroy(slot.fish.get());
        slot.fish = nullptr;
    }
}

int32_t Water::FishCount() const {
    int32_t count = 0;
    for (const FishAndTime& slot : fishArray) count += Alive(slot) ? 1 : 0;
    return count;
}

int32_t Water::EldestSlot() const {
    int32_t eldest = -1;
    for (size_t i = 0; i < fishArray.size(); ++i) {
        if (!Alive(fishArray[i])) continue;
        // The strict comparison keeps the lower slot on a tie: spawn times 3, 1, 1 give slot 1.
        if (eldest < 0 || fishArray[i].timeWhenSpawned < fishArray[static_cast<size_t>(eldest)].timeWhenSpawned)
            eldest = static_cast<int32_t>(i);
    }
    return eldest;
}

void Water::LookAtNextSlot() {
    if (fishArray.empty()) return;
    // Wrapping before use also covers an array that has shrunk since the last look.
    if (nextSlot_ >= static_cast<int32_t>(fishArray.size())) nextSlot_ = 0;
    FishAndTime& slot = fishArray[static_cast<size_t>(nextSlot_)];
    if (!Alive(slot)) {
        // A failed spawn leaves the slot empty, to be tried again a full round later: with 5 slots
        // and a 2 s pause, after about 10 s.
        slot.fish = SpawnOne(nextSlot_);
        slot.timeWhenSpawned = engine::Time::time();
    }
    ++nextSlot_;
}

engine::Routine Water::LookForEmptyIndexAndSpawn() {
    // Read once, so a later change of waitTime does not reach a running routine; the leaving
    // routine asks for a new pause each round.
    const float wait = waterInfo ? waterInfo->waitTime : 1;
    while (true) {
        engine::WaitForSeconds pause(wait);
        co_await pause;
        LookAtNextSlot();
    }
}

engine::Routine Water::LookForEldestFishAndDispose() {
    while (true) {
        engine::WaitForSeconds pause(waterInfo ? waterInfo->GetFishRandomDisposeTime() : 40);
        co_await pause;
        const int32_t eldest = EldestSlot();
        // A fish chasing or biting a bob ignores this; no other leaves in its place, and the next
        // try follows a new pause.
        if (eldest >= 0) FishGoesAway(fishArray[static_cast<size_t>(eldest)]);
    }
}

HOLLOWMERE_REGISTER_COMPONENT(Water)

}  // namespace BrindleMark::Water
