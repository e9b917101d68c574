/*
 * Shows popups through the shared manager and follows them from leaving the pool to going back.
 * Each test loads the scene first, shows a popup, then advances game time and reads its height and
 * alpha. Both stand still during a freeze; afterwards the popup rises for its full time, while
 * alpha is 1 - elapsed / time with elapsed counted from the showing. A popup pointer stays usable
 * after the return, because the pool keeps the object for reuse.
 */
#include <gtest/gtest.h>

#include "core/popups/Popup.h"
#include "core/popups/PopupFixture.h"

using namespace engine;

namespace {

constexpr float kSpeed = 2;  // the test template's rise speed
const Vector3 kAt{2, 3, 0};
const Color kOrange{1, 0.6f, 0, 1};

class PopupTest : public testsupport::PopupTest {
protected:
    Popup* ShowAt(float time, float freezeTime) { return manager->Show(kAt, "12", kOrange, time, freezeTime); }
    static float Rise(const Popup& p) { return p.transform().position().y - kAt.y; }
    static float Alpha(const Popup& p) { return p.textMesh->color().a; }
    // Compares addresses, so it can also be asked about a popup that has already gone back to the
    // pool.
    bool Listed(const Popup* p) const {
        for (const auto& shown : manager->Popups())
            if (shown.get() == p) return true;
        return false;
    }
};

}  // namespace

TEST_F(PopupTest, AWorldPopupComesFromItsPoolWithItsTextAndColour) {
    Load();
    Popup* popup = ShowAt(2, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsCopyOf("Popup", &popup->gameObject()));
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_TRUE(Listed(popup));
    EXPECT_EQ(popup->controller.get(), manager);
    EXPECT_EQ(popup->showToCamera.get(), GameObject::Find("Camera")->GetComponent<CameraProjection>())
        << "the game camera";
    EXPECT_EQ(popup->textMesh->text(), "12");
    const Color c = popup->textMesh->color();
    // Alpha is replaced by 1 because the fade changes it; this compares red, green and blue.
    EXPECT_EQ(Color(c.r, c.g, c.b, 1), kOrange);
    EXPECT_NEAR(popup->transform().position().x, kAt.x, 1e-5);
}

TEST_F(PopupTest, WithoutAFreezeItRisesAndFadesFromTheFirstFrameAndGoesBackAfterItsTime) {
    Load();
    Popup* popup = ShowAt(1, 0);
    Tick(1, kFrame);
    EXPECT_GT(Rise(*popup), 0);
    EXPECT_LT(Alpha(*popup), 1);
    for (int i = 0; i < 4; ++i) {
        TickSeconds(0.2);
        // Rise and alpha both count the time since showing: rise = speed x elapsed, alpha = 1 - elapsed.
        EXPECT_NEAR(Rise(*popup), kSpeed * (1 - Alpha(*popup)), 1e-4);
    }
    ASSERT_TRUE(popup->gameObject().activeSelf()) << "0.82 s";
    TickSeconds(0.3);
    EXPECT_TRUE(IsBackInPool("Popup", &popup->gameObject()));
    EXPECT_FALSE(Listed(popup));
    EXPECT_EQ(PoolOf("Popup").FreeCount(), 2u);
}

TEST_F(PopupTest, AFrozenPopupStandsStillThenRisesWithItsAlphaCountedFromTheShowing) {
    Load();
    Popup* popup = ShowAt(2, 1);
    TickSeconds(0.9);
    EXPECT_EQ(Rise(*popup), 0);
    EXPECT_EQ(Alpha(*popup), 1);
    // The guard ends the loop after 20 frames, so a popup that never rises fails the check below
    // instead of hanging the test.
    int guard = 0;
    while (Rise(*popup) == 0 && guard++ < 20) Tick(1, kFrame);
    // Movement starts at 1 s of a 2 s fade, so alpha drops from 1 straight to 1 - 1 / 2 = 0.5.
    EXPECT_NEAR(Alpha(*popup), 0.5f, 0.03f) << "the first change after the freeze";
    TickSeconds(1.04);
    EXPECT_EQ(Alpha(*popup), 0) << "transparent from 2 s on";
    const float risen = Rise(*popup);
    // The popup lives for freeze plus time, 1 + 2 = 3 s: still out at 2.8 s, gone at 3.1 s.
    TickSeconds(0.8);
    ASSERT_TRUE(popup->gameObject().activeSelf()) << "2.8 s";
    EXPECT_GT(Rise(*popup), risen) << "still rising while transparent";
    TickSeconds(0.3);
    EXPECT_TRUE(IsBackInPool("Popup", &popup->gameObject()));
}

TEST_F(PopupTest, WhileGameTimeIsPausedAPopupStandsStill) {
    Load();
    Popup* popup = ShowAt(1, 0);
    TickSeconds(0.3);
    const Vector3 where = popup->transform().position();
    const float alpha = Alpha(*popup);
    Time::SetTimeScale(0);
    // 200 frames of 0.05 s are 10 s of unscaled time, ten times the popup's own time.
    Tick(200, 0.05);
    EXPECT_EQ(popup->transform().position(), where);
    EXPECT_EQ(Alpha(*popup), alpha);
    EXPECT_TRUE(Listed(popup));
    Time::SetTimeScale(1);
    TickSeconds(0.8);
    EXPECT_TRUE(IsBackInPool("Popup", &popup->gameObject()));
}

TEST_F(PopupTest, PopupsWithoutTimeGoBackAtOnce) {
    Load();
    // The second pair has a freeze of 0.5 s, which must not keep a popup without time alive.
    for (const auto& [time, freeze] : {std::pair{0.0f, 0.0f}, std::pair{-1.0f, 0.5f}}) {
        Popup* popup = ShowAt(time, freeze);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(IsBackInPool("Popup", &popup->gameObject())) << time;
        EXPECT_FALSE(Listed(popup));
    }
    Tick(3, kFrame);
}

TEST_F(PopupTest, AReusedPopupStartsAfreshWhereItIsShownNext) {
    Load(1);
    Popup* first = ShowAt(0.5f, 0);
    TickSeconds(0.6);
    ASSERT_TRUE(IsBackInPool("Popup", &first->gameObject()));
    Popup* again = manager->Show({-1, -1, 0}, "7", Color(0, 1, 0, 1), 1, 0.5f);
    EXPECT_EQ(again, first) << "one copy in the pool";
    EXPECT_EQ(again->transform().position(), Vector3(-1, -1, 0));
    EXPECT_EQ(again->textMesh->color(), Color(0, 1, 0, 1));
    // 0.4 s is still inside the new 0.5 s freeze, so any movement here could only come from the
    // first showing.
    TickSeconds(0.4);
    EXPECT_EQ(again->transform().position(), Vector3(-1, -1, 0)) << "frozen, not carried on by the old routine";
}
