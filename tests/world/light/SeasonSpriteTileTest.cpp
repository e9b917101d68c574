#include <gtest/gtest.h>

#include "ClockScene.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "world/light/SeasonAnimatedTile.h"
#include "world/light/SeasonSpriteTile.h"

using namespace engine;

namespace {

class SeasonSpriteTileTest : public lighttest::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        std::string sprites;
        for (const char* s : {"spring", "summer", "autumn", "winter"})
            for (int f = 0; f < 2; ++f)
                sprites += std::string(sprites.empty() ? "" : ",") + R"({"name": ")" + s + std::to_string(f) +
                           R"(", "rect": [0, 0, 16, 16]})";
        Content::RegisterResource("Sprites/Seasons", R"({"sprites": [)" + sprites + "]}");
        Content::RegisterResource("Tiles/Grass", R"({"type": "SeasonSpriteTile", "spring": "Seasons/spring0",
            "summer": "Seasons/summer0", "autumn": "Seasons/autumn0", "winter": "Seasons/winter0"})");
        Content::RegisterResource("Tiles/Flowers", R"({"type": "SeasonAnimatedTile", "minSpeed": 1, "maxSpeed": 1,
            "spring": ["Seasons/spring0", "Seasons/spring1"], "summer": ["Seasons/summer0", "Seasons/summer1"],
            "autumn": ["Seasons/autumn0", "Seasons/autumn1"], "winter": ["Seasons/winter0", "Seasons/winter1"]})");
        Content::RegisterScene("Meadow",
                               R"({"objects": [{"name": "Grid", "components": [{"type": "Grid"}], "children": [
            {"name": "Ground", "components": [{"type": "Tilemap", "tiles": [{"tile": "Grass", "from": [0, 0], "to": [3, 2]},
                                                                             {"tile": "Flowers", "cells": [[5, 5]]}]}]}]}]})");
    }

    Tilemap* LoadMeadow() {
        if (SceneManager::IsLoaded("Meadow")) {
            if (!TickUntilDone(SceneManager::UnloadSceneAsync("Meadow"))) return nullptr;
        }
        if (!TickUntilDone(SceneManager::LoadSceneAsync("Meadow"))) return nullptr;
        return GameObject::Find("Grid/Ground")->GetComponent<Tilemap>();
    }
};

}  // namespace

TEST_F(SeasonSpriteTileTest, SeasonalTilesShowTheClocksSeasonWhenTheSceneLoads) {
    const struct {
        Season season;
        const char* sprite;
    } cases[] = {{Season::Spring, "spring"},
                 {Season::Summer, "summer"},
                 {Season::Autumn, "autumn"},
                 {Season::Winter, "winter"},
                 {Season::None, "spring"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        SetSeason(c.season);
        Tilemap* ground = LoadMeadow();
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->GetSprite({2, 1, 0})->name(), std::string(c.sprite) + "0");
        const auto animation = ground->GetAnimationData({5, 5, 0});
        ASSERT_TRUE(animation);
        ASSERT_EQ(animation->animatedSprites.size(), 2u);
        EXPECT_EQ(animation->animatedSprites[1]->name(), std::string(c.sprite) + "1");
        EXPECT_EQ(ground->GetSprite({5, 5, 0})->name(), std::string(c.sprite) + "0");
    }
}

TEST_F(SeasonSpriteTileTest, ASeasonChangeShowsOnlyWhenTheCellsAreBuiltAgain) {
    SetSeason(Season::Summer);
    Tilemap* ground = LoadMeadow();
    SetSeason(Season::Winter);
    EXPECT_EQ(ground->GetSprite({0, 0, 0})->name(), "summer0");
    ground->RefreshAllTiles();
    EXPECT_EQ(ground->GetSprite({0, 0, 0})->name(), "winter0");
    // The asset is shared: its frames are the latest request's season.
    EXPECT_EQ(TileAssets::Load("Flowers")->name(), "Flowers");
    auto flowers = std::dynamic_pointer_cast<SeasonAnimatedTile>(TileAssets::Load("Flowers"));
    ASSERT_TRUE(flowers);
    EXPECT_EQ(flowers->m_AnimatedSprites.front()->name(), "winter0");
}

TEST_F(SeasonSpriteTileTest, WithoutARunningClockTilesShowSpring) {
    SetSeason(Season::Autumn);
    DestroyImmediate(&clock->gameObject());
    Tilemap* ground = LoadMeadow();
    EXPECT_EQ(ground->GetSprite({0, 0, 0})->name(), "spring0");
}
