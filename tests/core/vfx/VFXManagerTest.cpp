#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventHandler.h"
#include "core/vfx/VFXManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InventoryFramework.h"
#include "player/Player.h"
#include "support/EngineFixture.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

// Counts acquisitions: the pool re-runs Start on every acquire.
std::vector<std::string> acquired;
class EffectProbe : public Component {
public:
    void Start() override { acquired.push_back(gameObject().name()); }
};
HOLLOWMERE_REGISTER_COMPONENT_AS(EffectProbe, "VfxEffectProbe")

// Items stand for themselves only: the lookup below tells them apart by address.
int itemTags[3] = {};
const InvItem* const kHarvestable = reinterpret_cast<const InvItem*>(&itemTags[0]);
const InvItem* const kThreeSeasons = reinterpret_cast<const InvItem*>(&itemTags[1]);
const InvItem* const kPlain = reinterpret_cast<const InvItem*>(&itemTags[2]);

class VFXManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        acquired.clear();
        for (const char* name :
             {"Leaf0", "Leaf1", "Leaf2", "Leaf3", "FishingNewRecordEffectStars", "SkillNewLevelEffect", "Charge"})
            Content::RegisterTemplate(
                name, std::string(R"({"name": ")") + name + R"(", "components": [{"type": "VfxEffectProbe"}]})");
        Content::RegisterScene("PersistentScene", R"({"objects": [
            {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_poolLibrary": [
                {"name": "Leaf0", "template": "Leaf0", "maximum": 2}, {"name": "Leaf1", "template": "Leaf1", "maximum": 2},
                {"name": "Leaf2", "template": "Leaf2", "maximum": 2}, {"name": "Leaf3", "template": "Leaf3", "maximum": 2},
                {"name": "FishingNewRecordEffectStars", "template": "FishingNewRecordEffectStars", "maximum": 1},
                {"name": "SkillNewLevelEffect", "template": "SkillNewLevelEffect", "maximum": 2}]}]},
            {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "c0ffee00-0000-4000-8000-000000000002"}, {"type": "TimeManager"}]},
            {"name": "Player", "position": [4, 2, 0], "components": [{"type": "Player"}]},
            {"name": "VFXManager", "components": [{"type": "VFXManager", "toolLongButtonHoldEffect": "Charge"}]}]})");
        LogCapture quiet;
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
        Tick();
        vfx = VFXManager::Instance();
        ASSERT_TRUE(vfx);
        VFXManager::itemEffectTemplates = [](const InvItem* item) -> std::vector<ObjectTemplate> {
            if (item == kHarvestable)
                return {ObjectTemplate("Leaf0"), ObjectTemplate("Leaf1"), ObjectTemplate("Leaf2"),
                        ObjectTemplate("Leaf3")};
            if (item == kThreeSeasons)
                return {ObjectTemplate("Leaf0"), ObjectTemplate("Leaf1"), ObjectTemplate("Leaf2")};
            return {};
        };
        acquired.clear();
    }
    void TearDown() override {
        VFXManager::itemEffectTemplates = nullptr;
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    static void SetSeason(Season season) { TimeManager::Instance()->TimeInfo().gameSeason = season; }
    static std::vector<std::string> Acquired(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& a : acquired)
            if (a.rfind(name, 0) == 0) out.push_back(a);
        return out;
    }

    VFXManager* vfx = nullptr;
};

}  // namespace

TEST_F(VFXManagerTest, TheHarvestEffectIsTheSeasonsAndGoesBackAfterTwoSeconds) {
    for (Season season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}) {
        SetSeason(season);
        acquired.clear();
        EventHandler::CallHarvestActionEffectEvent({1, 2, 0}, const_cast<InvItem*>(kHarvestable));
        ASSERT_EQ(acquired.size(), 1u);
        EXPECT_EQ(acquired[0].substr(0, 5), "Leaf" + std::to_string(static_cast<int>(season)));
    }
    GameObject* winter = nullptr;
    for (auto* probe : FindObjectsOfType<EffectProbe>())
        if (probe->gameObject().name().rfind("Leaf3", 0) == 0) winter = &probe->gameObject();
    ASSERT_TRUE(winter);
    EXPECT_EQ(winter->transform().position(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(winter->transform().eulerAngles().x, -90);
    Tick(99);
    EXPECT_TRUE(winter->activeSelf());
    Tick(2);
    EXPECT_FALSE(winter->activeSelf());
}

TEST_F(VFXManagerTest, ItemsWithoutASeasonsEffectShowNothing) {
    SetSeason(Season::Winter);
    EventHandler::CallHarvestActionEffectEvent({}, const_cast<InvItem*>(kThreeSeasons));
    EventHandler::CallHarvestActionEffectEvent({}, const_cast<InvItem*>(kPlain));
    EventHandler::CallHarvestActionEffectEvent({}, nullptr);
    EXPECT_TRUE(acquired.empty());
    EXPECT_EQ(vfx->PlayEffect({}, kPlain, 3, {}), nullptr);
}

TEST_F(VFXManagerTest, FishAndRecipeEffectsAppearAtThePlayersPivot) {
    GameObject* fish = vfx->PlayEffect({7, 7, 0}, kHarvestable, 3, {0, 0, 45});
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->transform().position(), Vector3(7, 7, 0));
    vfx->FishingRecipeCoughtEffect();
    ASSERT_EQ(Acquired("FishingNewRecordEffectStars").size(), 1u);
    GameObject* stars = nullptr;
    for (auto* probe : FindObjectsOfType<EffectProbe>())
        if (probe->gameObject().name().rfind("FishingNewRecordEffectStars", 0) == 0) stars = &probe->gameObject();
    EXPECT_EQ(stars->transform().position(), Player::Instance()->GetCharacterPivotPosition());
    Tick(151);
    EXPECT_FALSE(stars->activeSelf());
}

TEST_F(VFXManagerTest, LevelUpsShowOneAtATimeFourGameSecondsApart) {
    Skill fishing, mining;
    vfx->SkillNewLevelEffect(fishing);
    vfx->SkillNewLevelEffect(mining);
    EXPECT_EQ(Acquired("SkillNewLevelEffect").size(), 1u);
    EXPECT_TRUE(vfx->blockSkillEffect);
    GameObject* effect = nullptr;
    for (auto* probe : FindObjectsOfType<EffectProbe>())
        if (probe->gameObject().name().rfind("SkillNewLevelEffect", 0) == 0) effect = &probe->gameObject();
    EXPECT_EQ(effect->parent(), &Player::Instance()->gameObject()) << "moves with the player";

    Time::SetTimeScale(0);
    Tick(500);
    EXPECT_EQ(Acquired("SkillNewLevelEffect").size(), 1u) << "the second waits while game time stands still";
    Time::SetTimeScale(1);
    Tick(199);
    EXPECT_EQ(Acquired("SkillNewLevelEffect").size(), 1u);
    Tick(2);
    EXPECT_EQ(Acquired("SkillNewLevelEffect").size(), 2u);
    Tick(201);
    EXPECT_FALSE(vfx->blockSkillEffect);
}

TEST_F(VFXManagerTest, TheLongPressEffectIsMadeOnceFollowsThePlayerAndIsDestroyedOnHide) {
    vfx->HideToolLongButtonHoldEffect();
    GameObject& player = Player::Instance()->gameObject();
    for (int i = 0; i < 5; ++i) {
        player.transform().SetPosition({static_cast<float>(i), 1, 0});
        vfx->ShowToolLongButtonHoldEffect();
        Tick();
    }
    EXPECT_EQ(Acquired("Charge").size(), 1u);
    ASSERT_TRUE(vfx->toolLongButtonHoldEffectInstance);
    EXPECT_EQ(vfx->toolLongButtonHoldEffectInstance->transform().position(), Vector3(4, 1, 0));
    GameObject* made = vfx->toolLongButtonHoldEffectInstance.get();
    EXPECT_EQ(made->parent(), &player);
    Ref<GameObject> held(made);
    vfx->HideToolLongButtonHoldEffect();
    EXPECT_FALSE(vfx->toolLongButtonHoldEffectInstance);
    Tick();
    EXPECT_FALSE(held);
}

TEST_F(VFXManagerTest, WithoutAnotherSourceTheItemsOwnEffectAttributeIsShown) {
    VFXManager::itemEffectTemplates = nullptr;
    const auto db = InvDatabaseLoader::LoadFromText(R"({"items": [
        {"id": 1, "name": "Leafy", "attributes": {"Effect": {"TemplateList": ["Leaf0", "Leaf1", "Leaf2", "Leaf3"]}}},
        {"id": 2, "name": "Fish", "attributes": {"Effect": {"Template": "FishingNewRecordEffectStars"}}},
        {"id": 3, "name": "Odd", "attributes": {"Effect": {"Int": 4}}},
        {"id": 4, "name": "Plain"}]})",
                                                    "effects");
    const auto item = [&db](const char* name) { return db->FindDefinition(name)->DefaultItem().get(); };
    EXPECT_EQ(VFXManager::EffectTemplatesOf(item("Leafy")).size(), 4u);
    ASSERT_EQ(VFXManager::EffectTemplatesOf(item("Fish")).size(), 1u);
    EXPECT_TRUE(VFXManager::EffectTemplatesOf(item("Odd")).empty());
    EXPECT_TRUE(VFXManager::EffectTemplatesOf(item("Plain")).empty());
    EXPECT_TRUE(VFXManager::EffectTemplatesOf(nullptr).empty());

    SetSeason(Season::Autumn);
    EventHandler::CallHarvestActionEffectEvent({1, 2, 0}, const_cast<InvItem*>(item("Leafy")));
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(acquired[0].substr(0, 5), "Leaf2");
    EXPECT_NE(vfx->PlayEffect({}, item("Fish"), 3, {}), nullptr);
    EXPECT_EQ(vfx->PlayEffect({}, item("Plain"), 3, {}), nullptr);
}
