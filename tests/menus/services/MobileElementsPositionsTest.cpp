/*
 * Checks that on phones the menu button, health display and coin display move to fixed positions
 * and the next-dialogue button's layout gets padding, while desktops keep what was authored. Make
 * wires the elements to the component and ticks once, after which the test reads the results from
 * the elements themselves.
 */
#include <gtest/gtest.h>

#include "menus/services/MobileElementsPositions.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

using BrindleMark::UI::MobileElementsPositions;
using engine::Vector2;

namespace {

class MobileElementsPositionsTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Application::SetMobilePlatform(false);
        EngineTest::TearDown();
    }
    // The authored position (1, 2) is neither zero nor a table value, so an untouched element can
    // be told from a zeroed or moved one.
    engine::ui::RectTransform* Element(const char* name) {
        auto* rect = engine::GameObject::Create(name)->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchoredPosition({1, 2});
        return rect;
    }
    MobileElementsPositions* Make() {
        auto* positions = engine::GameObject::Create("Positions")->AddComponent<MobileElementsPositions>();
        positions->menuButton = menu = Element("Menu");
        positions->healthAndEnergy = health = Element("Health");
        positions->shopCoins = coins = Element("Coins");
        engine::GameObject* button = engine::GameObject::Create("Next");
        layout = button->AddComponent<engine::ui::VerticalLayoutGroup>();
        // Only the button object is handed over; the component has to find the layout group on it
        // by itself.
        positions->moveNextDialogueButton = button;
        Tick();
        return positions;
    }
    engine::ui::RectTransform *menu = nullptr, *health = nullptr, *coins = nullptr;
    engine::ui::VerticalLayoutGroup* layout = nullptr;
};

}  // namespace

// On a phone the coins go from (1, 2) to (-110, 2): x comes from the table and y is kept. Top and
// left padding go from 0 to 30.
TEST_F(MobileElementsPositionsTest, PhonesMoveTheElementsByTheTableAndDesktopsLeaveThemAsAuthored) {
    const struct {
        bool mobile;
        Vector2 menu, health, coins;
        float padding;
    } cases[] = {
        {false, {1, 2}, {1, 2}, {1, 2}, 0},
        {true, {-78, -45}, {20, -32}, {-110, 2}, 30},  // a table entry without y keeps the authored one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mobile ? "phone" : "desktop");
        engine::Engine::Reset();
        // The platform must be chosen before Make, because its Tick is where the component places
        // the elements. The reset above discards the previous case's objects.
        engine::Application::SetMobilePlatform(c.mobile);
        Make();
        EXPECT_EQ(menu->anchoredPosition(), c.menu);
        EXPECT_EQ(health->anchoredPosition(), c.health);
        EXPECT_EQ(coins->anchoredPosition(), c.coins);
        EXPECT_EQ(layout->padding().top, c.padding);
        EXPECT_EQ(layout->padding().left, c.padding);
    }
}
