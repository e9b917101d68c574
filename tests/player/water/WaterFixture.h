/*
 * Provides the species, the water and the pinned randomness that the water tests share. Species
 * makes a plain fish description, usable without a scene; WaterSceneTest adds an engine, a fish
 * template and a pond that reads its settings from info.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/physics/PolygonCollider2D.h"
#include "player/water/Fish.h"
#include "player/water/FishInfo.h"
#include "player/water/Water.h"
#include "player/water/WaterInfo.h"
#include "support/EngineFixture.h"

namespace watertest {

// A species active all day in every season, swimming as the template "TestFish".
inline std::shared_ptr<BrindleMark::Water::FishInfo> Species(const std::string& name, int level = 0) {
    // Each call makes a new object, so a test can change fields without touching another test's
    // species.
    auto info = std::make_shared<BrindleMark::Water::FishInfo>();
    info->name = name;
    info->prefab = "TestFish";
    info->requiredSkillLevel = level;
    info->minTimeBiting = 1;
    info->maxTimeBiting = 2;
    info->minLength = 10;
    info->maxLength = 30;
    info->meanLength = 20;
    info->standardDiviation = 5;
    return info;
}

// An engine with the fish generator seeded from a pinned clock, a fish template, and a square
// water area of 4 by 4 around the origin.
class WaterSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemClock::SetOverride({2026, 5, 1, 9, 0, 0, 0});
        // Must follow the clock override, since the reset takes its seed from the clock.
        BrindleMark::Water::FishInfo::ResetRandom();
        engine::Content::RegisterTemplate(
            "TestFish",
            R"({"name": "TestFish", "components": [{"type": "Fish", "maxSpeed": 1, "maxAcceleration": 4}]})");
        // Filled before MakeArea, which hands info to the new water. Equal minimum and maximum
        // dispose times fix that wait at 100.
        info = std::make_shared<BrindleMark::Water::WaterInfo>();
        info->waitTime = 1;
        info->minWaitDisposeTime = 100;
        info->maxWaitDisposeTime = 100;
        info->fishMax = 3;
        info->fishes = {{Species("Perch"), 1}};
        area = MakeArea("Pond", {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The engine goes down while the clock is still pinned. The generator is reset after the
        // override is gone, so the pinned seed does not pass to later tests.
        engine::SystemClock::ClearOverride();
        BrindleMark::Water::FishInfo::ResetRandom();
    }

    BrindleMark::Water::Water* MakeArea(const std::string& name, std::vector<engine::Vector2> outline) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetTag("Water");
        // Kept inactive until the tag, outline and waterInfo are set, so that nothing that runs on
        // activation meets a half-built area. Areas made in one test share the same info.
        object->SetActive(false);
        auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
        polygon->SetPoints(std::move(outline));
        polygon->SetIsTrigger(true);
        auto* water = object->AddComponent<BrindleMark::Water::Water>();
        water->waterInfo = info;
        object->SetActive(true);
        return water;
    }

    std::shared_ptr<BrindleMark::Water::WaterInfo> info;
    BrindleMark::Water::Water* area = nullptr;
};

}  // namespace watertest
