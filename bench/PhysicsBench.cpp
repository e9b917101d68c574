/*
 * Times the engine's 2D physics layer and, for comparison, Box2D on its own. BuildArena serves
 * both the stepping and the box query benchmarks, while the bare run builds the same arena by hand
 * in a b2World, so sizes, positions, seed and the order of random draws have to change in both
 * places together. The engine is one global instance, so a benchmark resets it before building and
 * again when done. Setup and teardown stay out of the timing, in paused sections or outside the
 * loop.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr float kArena = 60.0f;

struct Counter : Component {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

void Wall(Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create("wall");
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider2D>()->SetSize(size);
}

// 1,000 bouncing dynamic bodies in a walled arena crossed by 200 static trigger zones.
void BuildArena() {
    Random::InitState(7);
    // The inner faces lie on 0 and kArena: the floor is centred at y = -1 and 2 high, so its top
    // is at 0. The extra 4 in length runs the walls from -2 to 62, closing the corners.
    Wall({kArena / 2, -1}, {kArena + 4, 2});
    Wall({kArena / 2, kArena + 1}, {kArena + 4, 2});
    Wall({-1, kArena / 2}, {2, kArena + 4});
    Wall({kArena + 1, kArena / 2}, {2, kArena + 4});
    for (int i = 0; i < 200; ++i) {
        GameObject* zone = GameObject::Create("zone");
        zone->transform().SetPosition({Random::Range(2.0f, kArena - 2), Random::Range(2.0f, kArena - 2)});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        zone->AddComponent<Counter>();
    }
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = GameObject::Create("body");
        // Rows of 40, with i / 40 an integer division: i = 41 lands at (2.45, 3.3), the last body
        // at (57.55, 56.2). The spacing exceeds the 0.6 diameter, so no two bodies start in
        // contact.
        o->transform().SetPosition(
            {1.0f + static_cast<float>(i % 40) * 1.45f, 1.0f + static_cast<float>(i / 40) * 2.3f});
        o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        rb->SetVelocity({Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
    }
}

void BM_ThousandBodiesAndTwoHundredTriggersFor600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        BuildArena();
        state.ResumeTiming();
        for (int step = 0; step < 600; ++step) Engine::Get().Tick(0.02);
        state.PauseTiming();
        Engine::Reset();
        state.ResumeTiming();
    }
    // Rate and invert together give time per step, not steps per second: 3 iterations that took
    // 0.18 s are 1,800 steps, shown as 0.0001 s.
    state.counters["step"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandBodiesAndTwoHundredTriggersFor600Steps)->Unit(benchmark::kMillisecond);

// The same arena stepped by the physics library alone, with the settings our layer gives it:
// what a step costs before any of our bookkeeping. With zones, the 200 triggers are sensors in
// the library's own broad phase, where the library pairs and tests them itself; without, only
// the walls and the bodies, the least the library can do for this arena.
void BM_BareLibraryArenaFor600Steps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Random::InitState(7);
        auto world = std::make_unique<b2World>(b2Vec2(0, 0));
        const auto box = [&](Vector2 at, Vector2 size, bool sensor) {
            b2BodyDef def;
            def.position.Set(at.x, at.y);
            b2PolygonShape shape;
            // SetAsBox takes half extents, so a 64 x 2 wall is passed as 32 x 1.
            shape.SetAsBox(size.x / 2, size.y / 2);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.friction = 0.4f;
            fixture.isSensor = sensor;
            world->CreateBody(&def)->CreateFixture(&fixture);
        };
        box({kArena / 2, -1}, {kArena + 4, 2}, false);
        box({kArena / 2, kArena + 1}, {kArena + 4, 2}, false);
        box({-1, kArena / 2}, {2, kArena + 4}, false);
        box({kArena + 1, kArena / 2}, {2, kArena + 4}, false);
        for (int i = 0; i < 200; ++i) {
            // Drawn even when the zones are left out, so that the generator reaches the body loop
            // in the same state and the velocities match in both variants.
            const Vector2 at{Random::Range(2.0f, kArena - 2), Random::Range(2.0f, kArena - 2)};
            if (state.range(0) != 0) box(at, {2, 2}, true);
        }
        for (int i = 0; i < 1000; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position.Set(1.0f + static_cast<float>(i % 40) * 1.45f, 1.0f + static_cast<float>(i / 40) * 2.3f);
            // Braces fix the order of the two draws, left to right, which parentheses would not; x
            // and y thus come in the same order as in BuildArena.
            def.linearVelocity = b2Vec2{Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)};
            b2CircleShape shape;
            shape.m_radius = 0.3f;
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = 1.0f;
            fixture.friction = 0.4f;
            b2Body* body = world->CreateBody(&def);
            body->CreateFixture(&fixture);
            // The density gives the body a mass from its area, about 0.28; this replaces it with 1
            // and keeps the other values just read. It has to follow CreateFixture, which
            // recomputes the mass when the density is above zero.
            b2MassData mass;
            body->GetMassData(&mass);
            mass.mass = 1.0f;
            body->SetMassData(&mass);
        }
        state.ResumeTiming();
        for (int step = 0; step < 600; ++step) world->Step(0.02f, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["step"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareLibraryArenaFor600Steps)->ArgName("zones")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A tool's box query among the same 1,200 colliders, transforms synced first as every query does.
void BM_BoxQueryAmongTwelveHundredColliders(benchmark::State& state) {
    Engine::Reset();
    BuildArena();
    Engine::Get().Tick(0.02);
    float x = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::OverlapBoxAll({x, 30}, {0.92f, 0.92f}, 0));
        // Sweeps x from 2 in steps of 0.37 and goes back to 2 once past 58, so the query visits
        // 153 different places rather than repeating one.
        x = x > kArena - 2 ? 2 : x + 0.37f;
    }
    Engine::Reset();
}
BENCHMARK(BM_BoxQueryAmongTwelveHundredColliders)->Unit(benchmark::kMicrosecond);

// The morning after a night on a big farm: 638 of 4,000 placed things (a body and a collider
// each) go at once among 2,000 fences that stay.
void BM_Destroy638Of4000ObjectsAmong2000Others(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        for (int i = 0; i < 2000; ++i)
            Wall({static_cast<float>(i % 50) * 2, static_cast<float>(i / 50) * 2}, {1, 0.2f});
        std::vector<GameObject*> things;
        for (int i = 0; i < 4000; ++i) {
            GameObject* o = GameObject::Create("thing");
            o->transform().SetPosition({static_cast<float>(i % 80) + 0.5f, static_cast<float>(i / 80) + 0.5f});
            o->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            things.push_back(o);
        }
        Engine::Get().Tick(0.02);
        state.ResumeTiming();
        // Taking every sixth thing spreads the removals over the block of 80 columns; the last
        // index is 637 * 6 = 3822, within the 4,000. The pointers used here dangle afterwards and
        // are dropped with the vector.
        for (size_t i = 0; i < 638; ++i) DestroyImmediate(things[i * 6]);
        state.PauseTiming();
        Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Destroy638Of4000ObjectsAmong2000Others)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
