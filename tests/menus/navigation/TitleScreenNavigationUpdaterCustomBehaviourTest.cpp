/*
 * Sets up a title screen of six buttons whose links all start at one extra selectable, so a link
 * that still points there was not rewritten. The tests hide buttons by deactivating their objects,
 * run the updater and compare links: the shown buttons form a vertical ring, and the social and
 * privacy buttons are also reached sideways. The back button of the settings window is tested
 * apart, since its links follow the option rows and arrive through a subscription instead of a
 * direct call.
 */
#include <gtest/gtest.h>

#include "menus/navigation/TitleScreenNavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Content.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Navigation::SettingsNavigationUpdaterCustomBehaviour;
using BrindleMark::Navigation::TitleScreenNavigationUpdaterCustomBehaviour;
using BrindleMark::Settings::SettingsUIController;

namespace {

class TitleScreenNavigationTest : public testsupport::EngineTest {
protected:
    TitleScreenNavigationUpdaterCustomBehaviour* nav = nullptr;
    ui::Selectable *cont = nullptr, *newGame = nullptr, *settings = nullptr, *quit = nullptr, *social = nullptr,
                   *privacy = nullptr, *untouched = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* title = GameObject::Create("Title");
        nav = title->AddComponent<TitleScreenNavigationUpdaterCustomBehaviour>();
        // Made before the buttons, because Make copies this pointer into the links of each new
        // selectable. Its own links are null, as the member is still null while this call runs.
        untouched = Make("Untouched");
        cont = Make("Continue");
        newGame = Make("NewGame");
        settings = Make("Settings");
        quit = Make("Quit");
        social = Make("Social");
        privacy = Make("Privacy");
        nav->continueButton = cont;
        nav->newGameButton = newGame;
        nav->settingsButton = settings;
        nav->quitButton = quit;
        nav->twitterButton = social;
        nav->privacyPolicyButton = privacy;
    }

    // Presetting all four links lets a test tell a rewritten link from one that was left alone.
    ui::Selectable* Make(const std::string& name) {
        auto* s = GameObject::Create(name)->AddComponent<ui::Selectable>();
        ui::Navigation n;
        n.mode = ui::Navigation::Mode::Explicit;
        n.selectOnUp = n.selectOnDown = n.selectOnLeft = n.selectOnRight = untouched;
        s->SetNavigation(n);
        return s;
    }

    static ui::Selectable* Up(ui::Selectable* s) { return s->navigation().selectOnUp.get(); }
    static ui::Selectable* Down(ui::Selectable* s) { return s->navigation().selectOnDown.get(); }
    static ui::Selectable* Left(ui::Selectable* s) { return s->navigation().selectOnLeft.get(); }
    static ui::Selectable* Right(ui::Selectable* s) { return s->navigation().selectOnRight.get(); }
};

}  // namespace

TEST_F(TitleScreenNavigationTest, WithoutContinueAndSocialTheRingIsNewGameSettingsQuit) {
    // The hidden buttons stay assigned to the updater's fields, so it has to leave them out by
    // their active state; a null check would still count them in.
    cont->gameObject().SetActive(false);
    social->gameObject().SetActive(false);
    privacy->gameObject().SetActive(false);
    nav->UpdateUINavigation(nullptr);
    EXPECT_FALSE(nav->EnableTwitterButtonNavigation());
    // The three shown buttons close into a ring: up from the first gives the last, and down from
    // the last gives the first.
    EXPECT_EQ(Up(newGame), quit);
    EXPECT_EQ(Down(newGame), settings);
    EXPECT_EQ(Up(settings), newGame);
    EXPECT_EQ(Down(settings), quit);
    EXPECT_EQ(Up(quit), settings);
    EXPECT_EQ(Down(quit), newGame);
    // Sideways links are left alone when there is nothing to the side.
    for (ui::Selectable* s : {newGame, settings, quit}) {
        EXPECT_EQ(Left(s), untouched);
        EXPECT_EQ(Right(s), untouched);
    }
    // A hidden button is not only skipped as a target, its own links are not rewritten either.
    EXPECT_EQ(Up(cont), untouched);
}

TEST_F(TitleScreenNavigationTest, EveryShownButtonJoinsTheRingWithThePrivacyButtonToTheSide) {
    nav->UpdateUINavigation(nullptr);
    EXPECT_TRUE(nav->EnableTwitterButtonNavigation());
    // Reading one row: settings goes up to new game, down to quit, left to social and right to
    // privacy. Social stands in the ring between quit and continue. Privacy stays outside it: no
    // button leads up or down to privacy, though its own up and down links lead to quit and
    // continue.
    const struct {
        const char* name;
        ui::Selectable *button, *up, *down, *left, *right;
    } cases[] = {
        {"continue", cont, social, newGame, social, privacy},   {"new game", newGame, cont, settings, social, privacy},
        {"settings", settings, newGame, quit, social, privacy}, {"quit", quit, settings, social, social, privacy},
        {"social", social, quit, cont, privacy, quit},          {"privacy", privacy, quit, cont, social, social},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Up(c.button), c.up);
        EXPECT_EQ(Down(c.button), c.down);
        EXPECT_EQ(Left(c.button), c.left);
        EXPECT_EQ(Right(c.button), c.right);
    }
}

TEST_F(TitleScreenNavigationTest, ThePrivacyButtonPointsBackToContinueOrQuitWithoutSocial) {
    social->gameObject().SetActive(false);
    nav->UpdateUINavigation(nullptr);
    // With social hidden, both sideways links of privacy fall back to continue, and the ring
    // closes directly between quit and continue.
    EXPECT_EQ(Left(privacy), cont);
    EXPECT_EQ(Right(privacy), cont);
    EXPECT_EQ(Up(cont), quit);
    EXPECT_EQ(Down(quit), cont);

    // A second run on the same objects has to replace the links of the first: the sideways target
    // moves from continue to quit, while down now leads to new game, the first button still shown.
    cont->gameObject().SetActive(false);
    nav->UpdateUINavigation(nullptr);
    EXPECT_EQ(Left(privacy), quit);
    EXPECT_EQ(Down(privacy), newGame);
}

TEST_F(TitleScreenNavigationTest, TheSettingsBackButtonPointsAtTheEndsOfTheOptionsEvenWhenHidden) {
    Content::RegisterTemplate("Row", R"({"name": "Row", "components": [{"type": "Selectable"}]})");
    Content::RegisterTemplate("HiddenRow",
                              R"({"name": "HiddenRow", "active": false, "components": [{"type": "Selectable"}]})");
    GameObject* window = GameObject::Create("Settings");
    auto* controller = window->AddComponent<SettingsUIController>();
    // The hidden template comes last on purpose. If inactive rows were skipped, up from the back
    // button would give rows[1] and not rows[2].
    controller->settingsPrefab = {"Row", "Row", "HiddenRow"};
    auto* settingsNav = nav->gameObject().AddComponent<SettingsNavigationUpdaterCustomBehaviour>();
    settingsNav->SetSettingsUIController(controller);
    ui::Selectable* back = Make("Back");
    nav->settingsTitleNavigation = settingsNav;
    nav->settingsBackButton = back;
    Tick();  // the updater's first update subscribes it
    // The test never calls nav's update itself. The back button's links have to come through nav's
    // subscription, so this call must follow the tick that sets it up.
    settingsNav->Execute();
    const auto rows = controller->GetSelectables();
    // An assertion that stops the test, because rows[2] is read next.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Up(back), rows[2]);
    EXPECT_EQ(Down(back), rows[0]);
}

TEST_F(TitleScreenNavigationTest, EveryRewriteKeepsEachButtonsModeAndWrapAround) {
    // navigation() gives a reference, so the flag is set on the button itself.
    for (ui::Selectable* s : {cont, newGame, settings, quit, social, privacy}) s->navigation().wrapAround = true;
    // One button gets another mode than the rest, so a rewrite that put a fixed mode on every
    // button would be noticed.
    newGame->navigation().mode = ui::Navigation::Mode::Vertical;
    // The passes show opposite sets, first continue without privacy and then privacy without
    // continue, so mode and flag are checked on rewritten and on hidden buttons alike.
    for (bool shown : {true, false}) {
        cont->gameObject().SetActive(shown);
        privacy->gameObject().SetActive(!shown);
        nav->UpdateUINavigation(nullptr);
        for (ui::Selectable* s : {cont, newGame, settings, quit, social, privacy}) {
            EXPECT_TRUE(s->navigation().wrapAround) << s->gameObject().name();
            EXPECT_EQ(s->navigation().mode,
                      s == newGame ? ui::Navigation::Mode::Vertical : ui::Navigation::Mode::Explicit)
                << s->gameObject().name();
        }
    }
}
