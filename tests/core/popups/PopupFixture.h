/*
 * Builds the world in which popups are tested and gives tests the means to look into it. SetUp
 * only registers the translation table and the popup templates; a test then calls Load, which
 * writes a scene around those templates, loads it and fills in manager and uiParent. The helpers
 * read the live pools through ObjectPoolManager, so they need a loaded scene that has the pool
 * asked for. A new kind of popup needs both a template in SetUp and its name in the list in Load.
 */
#pragma once

#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/WordIDs.h"
#include "platform/engine/Time.h"
#include "platform/translation/TranslationFixture.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"

namespace testsupport {

// The popup pools, a 1920 by 1080 canvas with the popups' parent, a camera showing 108 pixels
// per world unit centred on the origin, the player standing at (1, 1), and the skill names.
class PopupTest : public TranslationTest {
protected:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        TranslationTest::SetUp();
        // The ID is the key that the tests' fishing skill carries, and enumID is computed from the
        // enum, so the table stays right if the enum is renumbered.
        UseTable(R"({"allText": [{"ID": "Skill_Fishing", "enumID": )" +
                 std::to_string(static_cast<int>(BrindleMark::WordIDs::Skill_Fishing)) +
                 R"(, "translations": [{"language": 10, "word": "Fishing"}, {"language": 30, "word": "Рыбалка"}]}]})");
        // Anchors from 0 to 1 with a zero sizeDelta stretch the label over its parent. The four
        // interface templates share this child.
        const std::string label =
            R"({"name": "Text", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "TextLabel"}]})";
        engine::Content::RegisterTemplate("Popup", R"({"name": "Popup", "components": [{"type": "Popup", "speed": 2}],
            "children": [{"name": "Text", "components": [{"type": "TextLabel", "color": [1, 1, 1, 1]}]}]})");
        for (const char* name : {"CongratulationPopup", "XPpopup"})
            engine::Content::RegisterTemplate(
                name, std::string(R"({"name": ")") + name +
                          R"(", "components": [{"type": "RectTransform", "sizeDelta": [200, 50]}], "children": [)" +
                          label + "]}");
        // FollowPlayerOnCanvas is what sets this template and the next apart from the two above,
        // whose popups are placed at a given world point.
        engine::Content::RegisterTemplate(
            "SkillPopup",
            R"({"name": "SkillPopup", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]}, {"type": "FollowPlayerOnCanvas"}],
            "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}, )" +
                label + "]}");
        engine::Content::RegisterTemplate(
            "BonusHarvestPopup",
            R"({"name": "BonusHarvestPopup", "components": [{"type": "RectTransform"}, {"type": "FollowPlayerOnCanvas"}],
            "children": [)" +
                label + "]}");
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        TranslationTest::TearDown();
    }

    // Loads the scene with `copies` copies in every popup pool.
    void Load(int copies = 2, bool enforce = false) {
        // One number sizes the five pools alike, so Load(1) leaves a single copy of each kind, and
        // a second request made before its return finds the pool empty.
        const std::string n = std::to_string(copies);
        std::string pools;
        // The name serves as both pool name and template name, so it must match a name registered
        // in SetUp. The comma goes before each entry except the first, which keeps the JSON list
        // valid.
        for (const char* name : {"Popup", "CongratulationPopup", "XPpopup", "SkillPopup", "BonusHarvestPopup"})
            pools += std::string(pools.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "template": ")" + name +
                     R"(", "maximum": )" + n + "}";
        engine::Content::RegisterScene("Popups", R"({"objects": [
            {"name": "ObjectPoolManager", "position": [50, 50, 0], "components": [{"type": "ObjectPoolManager", "m_enforcePooling": )" +
                                                     std::string(enforce ? "true" : "false") +
                                                     R"(, "m_poolLibrary": [)" + pools + R"(]}]},
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "CameraProjection", "orthographicSize": 5, "screenSize": [1920, 1080]}]},
            {"name": "Player", "position": [1, 1, 0], "components": [{"type": "Player"}]},
            {"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [1920, 1080]}],
             "children": [{"name": "Popups", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
                          {"name": "Other", "components": [{"type": "RectTransform"}]}]},
            {"name": "PopupManager", "components": [{"type": "PopupManager", "gameCamera": "Camera", "uiPopupsParent": "UICanvas/Popups"}]}]})");
        // ASSERT macros return from the function they stand in, so Load has to stay void.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Popups")));
        Tick();
        manager = PopupManager::Instance();
        ASSERT_NE(manager, nullptr);
        uiParent = engine::GameObject::Find("UICanvas/Popups");
    }

    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses no frame: 1.1 s gives 55 frames of 0.02 s.
    static void TickSeconds(double seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    // The result of FindPool is dereferenced unchecked, so the name must be that of a pool in the
    // loaded scene.
    static engine::ObjectPoolLibrary::Pool& PoolOf(const std::string& name) {
        return *ObjectPoolManager::Instance().PoolLibrary()->FindPool(std::string_view(name));
    }
    // Compares object identity, so an extra object lent beyond the pool's maximum does not count
    // as a copy even though it has the same template.
    static bool IsCopyOf(const std::string& pool, const engine::GameObject* object) {
        for (const auto& copy : PoolOf(pool).copies)
            if (copy.object.get() == object) return true;
        return false;
    }
    // Free again: hidden and back under its pool's container.
    static bool IsBackInPool(const std::string& pool, const engine::GameObject* object) {
        return IsCopyOf(pool, object) && !object->activeSelf() && object->parent() == PoolOf(pool).container.get();
    }
    static engine::ui::TextLabel& LabelOf(const engine::GameObject& popup) {
        return *popup.GetComponentInChildren<engine::ui::TextLabel>(true);
    }
    // Where the camera shows a world point, in canvas units (the canvas matches the screen).
    static engine::Vector2 ScreenPointOf(const engine::Vector3& world) {
        // An orthographic size of 5 shows 10 units over 1080 pixels, hence 108 per unit, and 960
        // and 540 are the middle of the screen. World (-2, 1.5) gives 960 - 216 = 744 and 540 +
        // 162 = 702.
        return {960 + world.x * 108, 540 + world.y * 108};
    }

    // Both pointers are null until Load sets them. They point into the loaded scene, so after an
    // engine reset Load must run again before they are used.
    PopupManager* manager = nullptr;
    engine::GameObject* uiParent = nullptr;
};

}  // namespace testsupport
