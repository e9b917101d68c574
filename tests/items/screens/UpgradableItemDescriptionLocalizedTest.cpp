/*
 * Checks that the upgrade screen's item description shows one sub-description for each filled
 * upgrade slot and hides the rest. The slots live in the upgrade menu, and the panel reads them
 * when it is given an item. Tests therefore change the slots first, call SetValue, and then look
 * at which sub-descriptions are active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/screens/UpgradableItemDescriptionLocalized.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/UpgradeMenu.h"
#include "platform/translation/TranslationFixture.h"

using namespace engine;
using BrindleMark::Localization::UpgradableItemDescriptionLocalized;

namespace {

// The upgrade screen's description with three sub-descriptions, one per possible upgrade slot.
class UpgradableDescriptionTest : public testsupport::TranslationTest {
protected:
    void SetUp() override {
        TranslationTest::SetUp();
        // The registry is global, so the fixture installs a small database of its own here and
        // TearDown removes it again.
        InvRegistry::Use(InvDatabaseLoader::LoadFromText(
            R"({"items": [{"id": 1, "name": "Hoe"}, {"id": 2, "name": "Rune"}, {"id": 3, "name": "Gem"}]})", "runes"));
        upgrades = GameObject::Create("Upgrade")->AddComponent<UpgradeMenu>();
        // Three sub-descriptions against at most two slots in the test, so there is a surplus one
        // that must stay hidden.
        for (int i = 0; i < 3; ++i) subs.push_back(GameObject::Create("Sub")->AddComponent<InvItemDescription>());
        panel = GameObject::Create("Description")->AddComponent<UpgradableItemDescriptionLocalized>();
        panel->m_ItemUpgradePanel = upgrades;
        for (InvItemDescription* sub : subs) panel->m_UpgradesDescription.emplace_back(sub);
    }
    void TearDown() override {
        InvRegistry::Reset();
        TranslationTest::TearDown();
    }
    // Lists the active flags in slot order, so a single comparison catches a sub-description that
    // is wrongly shown as well as one wrongly hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (InvItemDescription* sub : subs) shown.push_back(sub->gameObject().activeSelf());
        return shown;
    }

    UpgradeMenu* upgrades = nullptr;
    std::vector<InvItemDescription*> subs;
    UpgradableItemDescriptionLocalized* panel = nullptr;
};

TEST_F(UpgradableDescriptionTest, EachFilledUpgradeSlotShowsItsSubDescriptionTheRestHide) {
    // Covers three cases at once: slot 0 holds a rune, slot 1 exists but is empty, and the third
    // sub-description has no slot at all. Only the first may show.
    upgrades->upgradeSlots.Add(InvItemAmount(InvRegistry::CreateItemInfo("Rune", 1).Item(), 1));
    upgrades->upgradeSlots.Add(InvItemAmount());
    panel->SetValue(InvRegistry::CreateItemInfo("Hoe", 1));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(subs[0]->CurrentItemInfo().Item()->name(), "Rune");

    // Filling slot 1 with an amount of 2 also shows that the amount, and not just the item,
    // reaches the sub-description.
    upgrades->upgradeSlots.amounts[1] = InvItemAmount(InvRegistry::CreateItemInfo("Gem", 1).Item(), 2);
    panel->SetValue(InvRegistry::CreateItemInfo("Hoe", 1));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(subs[1]->CurrentItemInfo().Amount(), 2);

    // Clearing hides the sub-descriptions although both upgrade slots are still filled.
    panel->Clear();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
