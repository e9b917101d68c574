/*
 * Drives PopupManager and reads the outcome from the popups, their pools and the log. Interface
 * popups sit under the canvas parent and are run through one table of kinds, while those made by
 * Show are world popups, which the manager also keeps in Popups(). Tests that use manager or
 * uiParent call Load first; those that load another scene ask PopupManager::Instance() instead.
 * Lifetimes run in game time, so tests step frames to just before and just after the expected
 * moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/popups/PopupFixture.h"
#include "core/popups/PopupManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "story/dialogue/PlayerConversant.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

class PopupManagerTest : public testsupport::PopupTest {
protected:
    // The skill carries only a localization key, not a name. The key has to match the ID in the
    // fixture's table, where the word Fishing comes from.
    static Skill FishingSkill() {
        auto data = std::make_shared<SO_SkillData>();
        data->skillName = SkillName::Fishing;
        data->icon = "skillFishingIcon";
        data->localizationKeyName = "Skill_Fishing";
        return Skill{data, 3, 0};
    }
    static ui::RectTransform& RectOf(GameObject& popup) { return *popup.GetComponent<ui::RectTransform>(); }
    // Allows 0.01 canvas units of rounding error and leaves z out.
    static void ExpectAt(const GameObject& popup, Vector2 at) {
        EXPECT_NEAR(popup.transform().position().x, at.x, 1e-2) << popup.name();
        EXPECT_NEAR(popup.transform().position().y, at.y, 1e-2) << popup.name();
    }
    // The offset is in world units and is added before the projection, so an offset of one unit
    // upwards moves the expected point by 108 canvas units.
    Vector2 OverThePlayer(const Vector3& offset) const {
        return ScreenPointOf(Player::Instance()->GetCharacterPivotPosition() + offset);
    }

    // One kind of interface popup: the pool it must come from, a call that shows it, and the
    // seconds of game time until it goes back.
    struct Kind {
        const char* pool;
        std::function<GameObject*(PopupManager&)> show;
        float lifetime;
    };
    // Only the congratulation takes its lifetime from the caller, so its 2.5 appears both in the
    // call and in the table. The other three are set by the manager, and their numbers here must
    // change along with it. The 4 s of the experience popup are 3 s of rising and 1 s of fading.
    static std::vector<Kind> InterfaceKinds() {
        return {
            {"CongratulationPopup",
             [](PopupManager& m) {
                 return m.ShowCongratulationPopup({1, 2, 0}, "New fish!", 2.5f);
             },
             2.5f},
            {"XPpopup",
             [](PopupManager& m) {
                 return m.ShowXPpopup({1, 2, 0}, "+5 XP");
             },
             4},
            {"SkillPopup", [](PopupManager& m) { return m.ShowNewLevelSkillText(FishingSkill(), 3); }, 3},
            {"BonusHarvestPopup", [](PopupManager& m) { return m.ShowBonusHarvest(2); }, 1},
        };
    }
};

}  // namespace

TEST_F(PopupManagerTest, InterfacePopupsComeFromTheirPoolsUnderTheParentAndGoBackAfterTheirTime) {
    for (const Kind& kind : InterfaceKinds()) {
        // Starts each kind from a fresh engine, so popups and pools of the kind before cannot
        // affect the sibling indexes. Load then replaces the manager and uiParent pointers.
        Engine::Reset();
        Load();
        GameObject* first = kind.show(*manager);
        ASSERT_NE(first, nullptr) << kind.pool;
        first->transform().SetLocalScale({3, 3, 3});
        // Needs the second of the two copies that Load makes by default, as the first is still on
        // show.
        GameObject* second = kind.show(*manager);
        ASSERT_NE(second, nullptr) << kind.pool;
        EXPECT_TRUE(IsCopyOf(kind.pool, first)) << kind.pool;
        EXPECT_TRUE(IsCopyOf(kind.pool, second)) << kind.pool;
        EXPECT_EQ(second->parent(), uiParent) << kind.pool;
        EXPECT_EQ(second->GetSiblingIndex(), 0) << kind.pool << ": drawn below the popups added before it";
        EXPECT_EQ(first->GetSiblingIndex(), 1) << kind.pool;
        EXPECT_EQ(second->transform().localScale(), Vector3::one()) << kind.pool;
        EXPECT_TRUE(manager->Popups().empty()) << kind.pool << ": interface popups are not listed";
        // Both popups were shown without a tick in between, so they expire together. For a
        // lifetime of 2.5 s the checks fall at 2.4 s, still shown, and at 2.6 s, returned.
        TickSeconds(kind.lifetime - 0.1);
        EXPECT_TRUE(first->activeSelf()) << kind.pool;
        TickSeconds(0.2);
        EXPECT_TRUE(IsBackInPool(kind.pool, first)) << kind.pool;
        EXPECT_TRUE(IsBackInPool(kind.pool, second)) << kind.pool;
    }
}

TEST_F(PopupManagerTest, WhileGameTimeIsPausedInterfacePopupsWaitForTheirRelease) {
    Load();
    GameObject* popup = manager->ShowCongratulationPopup({0, 0, 0}, "Caught!", 1);
    Time::SetTimeScale(0);
    // 10 s of ticks at scale 0, ten times the lifetime, use up none of it. The popup then still
    // needs its full second, which the 1.1 s below cover.
    Tick(100, 0.1);
    EXPECT_TRUE(popup->activeSelf());
    Time::SetTimeScale(1);
    TickSeconds(1.1);
    EXPECT_TRUE(IsBackInPool("CongratulationPopup", popup));
}

TEST_F(PopupManagerTest, ACongratulationShowsAtTheScreenPointOfItsWorldPosition) {
    Load();
    GameObject* popup = manager->ShowCongratulationPopup({-2, 1.5f, 0}, "A new fish!", 3);
    ExpectAt(*popup, ScreenPointOf({-2, 1.5f, 0}));
    EXPECT_EQ(LabelOf(*popup).text(), "A new fish!");
}

TEST_F(PopupManagerTest, AnExperiencePopupRisesByItsTweenThenFadesAndGoesBack) {
    Load();
    GameObject* popup = manager->ShowXPpopup({1, 2, 0}, "+5 Fishing");
    ui::TextLabel& label = LabelOf(*popup);
    // The rise is measured from here, because anchoredPosition is relative to the anchor and
    // differs from the screen point checked next.
    const float startY = RectOf(*popup).anchoredPosition().y;
    ExpectAt(*popup, ScreenPointOf({1, 2, 0}));
    EXPECT_EQ(label.color().a, 1);
    // Half of the 3 s rise gives half of its 50 units.
    TickSeconds(1.5);
    EXPECT_NEAR(RectOf(*popup).anchoredPosition().y, startY + 25, 0.5);
    EXPECT_EQ(label.color().a, 1) << "opaque while rising";
    // The total is now 3.02 s, one frame past the rise, so the end value is reached and can be
    // compared closely.
    TickSeconds(1.52);
    EXPECT_FLOAT_EQ(RectOf(*popup).anchoredPosition().y, startY + 50);
    // At 3.52 s the 1 s fade is about half done, which leaves an alpha near 0.5.
    TickSeconds(0.5);
    EXPECT_NEAR(label.color().a, 0.5f, 0.05f);
    EXPECT_TRUE(popup->activeSelf());
    TickSeconds(0.56);
    EXPECT_TRUE(IsBackInPool("XPpopup", popup));
    // The label keeps its faded alpha while it lies in the pool, so showing the copy again has to
    // make it opaque, as the next test checks.
    EXPECT_NEAR(label.color().a, 0, 0.03f);
}

TEST_F(PopupManagerTest, AReusedExperiencePopupIsNotDisturbedByItsEarlierTweens) {
    // With a single copy, the second popup must be the same object as the first, and tweens left
    // over from the first would act on it.
    Load(1);
    GameObject* popup = manager->ShowXPpopup({1, 2, 0}, "+5");
    TickSeconds(1);
    // Returns the popup 1 s into its life, while its rise is still running and its fade is yet to
    // come.
    ASSERT_TRUE(ObjectPoolManager::Instance().ReleaseIfInQueueToRelease(popup));
    GameObject* again = manager->ShowXPpopup({-1, -1, 0}, "+6");
    ASSERT_EQ(again, popup);
    ui::TextLabel& label = LabelOf(*again);
    EXPECT_EQ(label.color().a, 1);
    const float startY = RectOf(*again).anchoredPosition().y;
    // The rise is linear over 3 s, so after 2.9 s it has covered 50 * 2.9 / 3, about 48.3 units.
    TickSeconds(2.9);
    EXPECT_NEAR(RectOf(*again).anchoredPosition().y, startY + 50 * 2.9f / 3, 0.5);
    TickSeconds(0.2);
    // 3.1 s after the second show, its own fade has run 0.1 s and alpha is about 0.9. The first
    // popup's fade would have run from 3 s to 4 s after the first show, and 4.1 s have passed
    // since then, so a surviving tween would have brought alpha to 0.
    EXPECT_GT(label.color().a, 0.75f) << "the earlier fade would have ended by now";
    EXPECT_FLOAT_EQ(RectOf(*again).anchoredPosition().y, startY + 50);
}

TEST_F(PopupManagerTest, ANewSkillLevelShowsTheSkillsNameAndIconOverThePlayer) {
    Load();
    GameObject* popup = manager->ShowNewLevelSkillText(FishingSkill(), 3);
    EXPECT_EQ(LabelOf(*popup).text(), "Fishing");
    EXPECT_EQ(popup->GetComponentInChildren<ui::Image>()->sprite(), "skillFishingIcon");
    ExpectAt(*popup, OverThePlayer(PopupManager::kSkillTextOffset));
    Player::Instance()->transform().SetPosition({-2, 0, 0});
    // One frame is enough for the popup to catch up with the player's new place.
    Tick(1, kFrame);
    ExpectAt(*popup, OverThePlayer(PopupManager::kSkillTextOffset));
}

TEST_F(PopupManagerTest, ASkillWithoutDataShowsAnEmptyNameAndIsLogged) {
    Load();
    // The capture has to exist before the call, since the error is logged while the popup is being
    // shown.
    LogCapture cap;
    GameObject* popup = manager->ShowNewLevelSkillText(Skill{}, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(*popup).text(), "");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "a skill without its data"));
}

TEST_F(PopupManagerTest, TheBonusHarvestIsColouredByItsAmountAndFollowsThePlayer) {
    struct Case {
        int amount;
        Color colour;
    };
    const Color yellow{1, 235.0f / 255, 4.0f / 255, 1};
    // A single copy serves the five cases in turn. White after red therefore shows that the colour
    // is set on each show and not left from the previous amount; amounts other than 2 and 3 give
    // white.
    Load(1);
    for (const Case& c : {Case{1, Color::white()}, Case{2, yellow}, Case{3, Color(1, 0, 0, 1)}, Case{4, Color::white()},
                          Case{0, Color::white()}}) {
        GameObject* popup = manager->ShowBonusHarvest(c.amount);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(LabelOf(*popup).text(), "x" + std::to_string(c.amount));
        EXPECT_EQ(LabelOf(*popup).color(), c.colour) << c.amount;
        ExpectAt(*popup, OverThePlayer({}));
        // The lifetime is 1 s, and the copy must be back before the next case asks for it.
        TickSeconds(1.1);
        ASSERT_TRUE(IsBackInPool("BonusHarvestPopup", popup)) << c.amount;
    }
}

TEST_F(PopupManagerTest, CarriageReturnsAreTakenOutOfTheTexts) {
    Load();
    // Only the carriage returns go; the line feed stays, so the text still has two lines.
    EXPECT_EQ(manager->Show({}, "1\r\n2\r", Color::white(), 1, 0)->textMesh->text(), "1\n2");
    EXPECT_EQ(LabelOf(*manager->ShowCongratulationPopup({}, "\rNew\r\nrecord", 1)).text(), "New\nrecord");
    EXPECT_EQ(LabelOf(*manager->ShowXPpopup({}, "+5\r")).text(), "+5");
}

TEST_F(PopupManagerTest, AnEmptyEnforcedPoolShowsNothingAndTheCallerGoesOn) {
    // Enforcement makes the pool's maximum a hard limit. No time passes in this test, so the first
    // popup of each kind keeps its only copy in use.
    Load(1, true);
    ASSERT_NE(manager->Show({}, "1", Color::white(), 5, 0), nullptr);
    for (const Kind& kind : InterfaceKinds()) ASSERT_NE(kind.show(*manager), nullptr) << kind.pool;
    LogCapture cap;
    // Null is an ordinary answer here, given without an error in the log, so callers have to check
    // for it. The refused popup is not listed either, which leaves one entry in Popups().
    EXPECT_EQ(manager->Show({}, "2", Color::white(), 5, 0), nullptr);
    for (const Kind& kind : InterfaceKinds()) EXPECT_EQ(kind.show(*manager), nullptr) << kind.pool;
    EXPECT_EQ(manager->Popups().size(), 1u);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST_F(PopupManagerTest, AnExhaustedPoolWithoutEnforcementLendsACopyThatIsDestroyedOnItsReturn) {
    Load(1);
    manager->Show({}, "1", Color::white(), 0.5f, 0);
    // A Ref turns false once its object is destroyed, which the check after the wait relies on; a
    // plain pointer would dangle there.
    Ref<GameObject> extra = &manager->Show({}, "2", Color::white(), 0.5f, 0)->gameObject();
    EXPECT_FALSE(IsCopyOf("Popup", extra.get()));
    EXPECT_EQ(manager->Popups().size(), 2u);
    TickSeconds(0.6);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(manager->Popups().empty());
    // Only the pool's own copy came back, so lending the extra one did not enlarge the pool.
    EXPECT_EQ(PoolOf("Popup").FreeCount(), 1u);
}

TEST_F(PopupManagerTest, WithoutAPoolManagerPopupsAreRefusedWithThePoolError) {
    // The scene has no ObjectPoolManager. Since Load is not used, the fixture's manager pointer
    // stays null and the instance is asked for directly.
    Content::RegisterScene("Lonely",
                           R"({"objects": [{"name": "PopupManager", "components": [{"type": "PopupManager"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Lonely")));
    LogCapture cap;
    EXPECT_EQ(PopupManager::Instance()->Show({}, "1", Color::white(), 1, 0), nullptr);
    EXPECT_EQ(PopupManager::Instance()->ShowBonusHarvest(2), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "No Object Pool object found in scene"));
}

TEST_F(PopupManagerTest, ReleaseTakesAWorldPopupOffTheListAndBackAtOnce) {
    Load();
    Popup* popup = manager->Show({}, "1", Color::white(), 10, 0);
    // The popup still had its 10 s to run. Its pointer stays usable afterwards because a pool copy
    // is hidden, not destroyed.
    manager->Release(&popup->gameObject());
    EXPECT_TRUE(manager->Popups().empty());
    EXPECT_TRUE(IsBackInPool("Popup", &popup->gameObject()));
    Tick(5, kFrame);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "its routine ended with it";
}

TEST_F(PopupManagerTest, WithoutAConfiguredCameraTheFirstOneFoundIsUsed) {
    // The PopupManager entry has no gameCamera, unlike the one in Load, so the manager has to find
    // the camera in the scene by itself.
    Content::RegisterScene("NoCameraField", R"({"objects": [
        {"name": "Camera", "position": [1, 0, -10], "components": [{"type": "CameraProjection"}]},
        {"name": "PopupManager", "components": [{"type": "PopupManager"}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("NoCameraField")));
    EXPECT_EQ(PopupManager::Instance()->GameCamera(), GameObject::Find("Camera")->GetComponent<CameraProjection>());
}

TEST_F(PopupManagerTest, TheShippedPersistentSceneShowsEveryKindOfPopupFromItsPools) {
    Content::SetRoot(testsupport::ContentDir());
    // Opened before loading, so the final check for no errors also covers the shipped scene's
    // start.
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("PersistentScene")));
    Tick();
    // The camera is added before the first popup is shown, because popups are placed through it.
    GameObject::Create("Camera")->AddComponent<CameraProjection>();
    PopupManager* shipped = PopupManager::Instance();
    ASSERT_NE(shipped, nullptr);
    Popup* world = shipped->Show({0, 1, 0}, "12", Color::white(), 1, 0);
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(IsCopyOf("Popup", &world->gameObject()));
    EXPECT_GT(world->speed, 0);
    for (const Kind& kind : InterfaceKinds()) {
        GameObject* popup = kind.show(*shipped);
        ASSERT_NE(popup, nullptr) << kind.pool;
        EXPECT_TRUE(IsCopyOf(kind.pool, popup)) << kind.pool;
        EXPECT_NE(popup->GetComponentInParent<ui::Canvas>(), nullptr) << kind.pool << " is shown on a canvas";
    }
    // The prologue plays meanwhile; its last line, which pauses game time, is read through.
    for (int frame = 0; frame < static_cast<int>(4.2 / kFrame + 0.5); ++frame) {
        Tick(1, kFrame);
        if (const auto* talk = Player::Instance()->GetComponent<BrindleMark::NPC::Dialogue::PlayerConversant>();
            talk && talk->InDialogue())
            ui::EventSystem::current().Submit();
    }
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    // Compares with the pool's own number of copies, so the shipped pool sizes can change without
    // touching the test.
    for (const Kind& kind : InterfaceKinds()) EXPECT_EQ(PoolOf(kind.pool).FreeCount(), PoolOf(kind.pool).copies.size());
}
