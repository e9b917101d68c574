/*
 * Sets up everything the cursor tests share: a scripted tool, a set of items, a grid of cells and
 * a scene with a player, a camera, a canvas and the cursor components. Static services are filled
 * first, then the grid, then the scene, and only then are the player and the cursor manager looked
 * up. A test normally takes an item with Hold, aims with PointAtCell and runs a frame with Tick
 * before it asks the manager anything. Derived fixtures change the items, the resources or the
 * scene through virtual hooks that SetUp calls.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/EventHandler.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/cursor/CursorManager.h"
#include "player/cursor/CursorShowErrorUI.h"
#include "player/cursor/PlayerInputCursor.h"
#include "player/cursor/PlayerInputGridCursor.h"
#include "player/tools/Tool.h"
#include "player/tools/ToolLibrary.h"
#include "support/EngineFixture.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridPropertyDetails.h"

namespace cursortest {

// A tool whose verdict the test sets.
class ScriptedTool : public Tool {
public:
    // Valid with no error by default, so a test that leaves it alone sees only the cursor's own
    // rules at work.
    Validity verdict{true, BrindleMark::UI::CursorValidityErrorEnum::None};
    // Answers a separate question from the verdict: whether the tool may still be used once the
    // cursor is invalid. The two can be set independently.
    bool usableWhenInvalid = false;
    // Counts calls of Validate only; asking about the invalid state does not raise it.
    int validations = 0;
    Validity Validate(const engine::Vector3&, const Cell&, const engine::InvItemInfo&) override {
        ++validations;
        return verdict;
    }
    bool CanCursorBeUsedInInvalidState(const engine::Vector3&, const Cell&, const engine::InvItemInfo&) override {
        return usableWhenInvalid;
    }
};

// Each item stands for one case of cursor choice. ItemUseGridRadius leads to the grid cursor, as
// with the Hoe, and ItemUseRadius to the free one, as with the Net; the Pebble's radius of -1
// gives neither. The two broken items have a radius but no Tool, and the Fishing Kit names a tool
// that SetUp does not register. The building items vary in size and category, because rotatable
// ones treat their footprint differently.
inline const char* kItems = R"({
  "categories": [
    {"id": 1, "name": "Buildable"},
    {"id": 2, "name": "BuildableRotatable", "parents": ["Buildable"]},
    {"id": 3, "name": "BuildableRotatableMulticellular", "parents": ["Buildable"]},
    {"id": 4, "name": "Tools"}
  ],
  "items": [
    {"id": 1, "name": "Hoe", "category": "Tools",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}}},
    {"id": 2, "name": "Net", "category": "Tools",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseRadius": {"Float": 2.5}}},
    {"id": 3, "name": "Broken Hoe", "category": "Tools", "attributes": {"ItemUseGridRadius": {"Int": 1}}},
    {"id": 4, "name": "Broken Net", "category": "Tools", "attributes": {"ItemUseRadius": {"Float": 1}}},
    {"id": 5, "name": "Pebble", "category": "Tools", "attributes": {"ItemUseGridRadius": {"Int": -1}}},
    {"id": 6, "name": "Bench", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [3, 2]}}},
    {"id": 7, "name": "Chair", "category": "BuildableRotatable",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [3, 3]}}},
    {"id": 8, "name": "Sofa", "category": "BuildableRotatableMulticellular",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [2, 1]},
                    "SizeUpDown": {"IntPair": [2, 1]}, "SizeLeftRight": {"IntPair": [1, 2]}}},
    {"id": 9, "name": "Table", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [2, 1]}}},
    {"id": 10, "name": "Wide Table", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [4, 1]}}},
    {"id": 11, "name": "Stool", "category": "Buildable",
     "attributes": {"Tool": {"Asset": "TestTool"}, "ItemUseGridRadius": {"Int": 1}, "Size": {"IntPair": [1, 1]}}},
    {"id": 12, "name": "Fishing Kit", "category": "Tools",
     "attributes": {"Tool": {"Asset": "NotBuiltKind"}, "ItemUseGridRadius": {"Int": 1}}}
  ]
})";

// The player at the centre of a 10 x 10 grid of cells (0..9), a camera over it showing 108
// pixels per unit with the player's cell (5, 5) at its centre, and the cursors on a canvas.
class CursorTest : public testsupport::EngineTest {
protected:
    // Follows from the camera in SceneText: an orthographic size of 5 shows 10 units in height,
    // and 1080 pixels over 10 units make 108. Changing the size or the screen there means changing
    // this too.
    static constexpr float kPixelsPerUnit = 108;

    void SetUp() override {
        EngineTest::SetUp();
        // Runs before the scene is read, so templates and resources a derived fixture adds can
        // already be referred to by its scene text.
        RegisterContent();
        engine::InputMapper::Get().Reset();
        engine::Application::SetMobilePlatform(false);
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(Items(), "cursor test items"));
        // The library is static, so it is emptied before the test's tool goes in under the name
        // the items use. The library and the fixture share one object, which is why a test can
        // change the verdict while the item is already in hand.
        ToolLibrary::Clear();
        tool = std::make_shared<ScriptedTool>();
        ToolLibrary::Register("TestTool", tool);

        engine::GameObject* gridObject = engine::GameObject::Create("GridPropertiesManager");
        gridManager = gridObject->AddComponent<GridPropertiesManager>();
        // Every cell from 0 to 9 in both directions gets its own details object. Coordinates
        // outside that range have none, and the tests of the grid's edge depend on this.
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                gridManager->SetGridPropertyDetails(
                    x, y, std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y}));
        engine::GameObject* buildables = engine::GameObject::Create("BuildableItemManager");
        buildables->AddComponent<BuildableItemManager>();

        // Items, tools and cells are all in place by now, so components that look for them while
        // the scene starts will find them.
        engine::Content::RegisterScene("CursorScene", SceneText(SceneAdditions()));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("CursorScene")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("CursorScene"));
        Tick();
        player = Player::Instance();
        ASSERT_NE(player, nullptr);
        manager = engine::FindObjectOfType<BrindleMark::UI::CursorManager>(false);
        ASSERT_NE(manager, nullptr);
        // Checks that the player's "cursor" reference in the scene text led to the same manager
        // that the search found; otherwise a test could hold an item on one and question another.
        ASSERT_EQ(player->Cursor(), manager);
        // The scene was loaded directly through the engine, so the game's own event is raised here
        // by hand for whatever listens to it.
        EventHandler::CallAfterSceneLoadEvent("CursorScene");
        // Makes the mouse the active device, so positions set by PointAtCell decide where the
        // cursor is. The frame after it lets the cursors take up both the event and the device.
        engine::InputMapper::Get().SetLastActiveController(engine::ControllerType::Mouse);
        Tick();
    }
    // Input, platform flag, tools and item definitions are static and would otherwise carry over
    // into the next test.
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        engine::Application::SetMobilePlatform(false);
        ToolLibrary::Clear();
        engine::InvRegistry::Reset();
        EngineTest::TearDown();
    }

    virtual const char* Items() const { return kItems; }
    // Resources and templates the scene needs, registered before it loads.
    virtual void RegisterContent() {}
    // What a test adds to the scene: objects, each preceded by a comma; components for the
    // player, each followed by a comma; fields of the player, each preceded by a comma.
    struct Additions {
        // Lands after the last object of the scene, so the text would read like: , {"name":
        // "Chest"}
        std::string objects;
        // Goes in ahead of the Player component, so what it adds comes earlier in the player's
        // component list.
        std::string playerComponents;
        // Lands right after the "cursor" field of the Player component, inside the same braces.
        std::string playerFields;
    };
    virtual Additions SceneAdditions() const { return {}; }

    // Joins the pieces as plain text, so the commas in the additions decide whether the result is
    // still valid JSON; with empty additions it is complete as it stands. The canvas has the
    // camera's 1920 x 1080 pixels, so mouse positions and canvas positions share one scale.
    // HotbarSlot and Panel are the only images left open to raycasts: the cursor images turn
    // raycastTarget off, or the pointer would find itself under itself and seem to be over the
    // interface at all times.
    static std::string SceneText(const Additions& extra = {}) {
        return R"({"objects": [
        {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
        {"name": "ObjectPoolManager", "components": [{"type": "ObjectPoolManager", "m_allowInstantiation": true}]},
        {"name": "AdController", "components": [{"type": "AdController"}]},
        {"name": "MainCamera", "position": [5.5, 5.5, -10], "components": [
            {"type": "CameraProjection", "orthographicSize": 5, "screenSize": [1920, 1080]}]},
        {"name": "Ground", "components": [{"type": "Grid"}]},
        {"name": "Player", "tag": "Player", "position": [5.5, 5.5, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.5]},
            {"type": "PlayerInput"},
            {"type": "PlayerMovement"},
            {"type": "InputCategories"},
            {"type": "CharacterStats"},)" +
               extra.playerComponents + R"(
            {"type": "Player", "cursor": "Cursor")" +
               extra.playerFields + R"(}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1},
            {"type": "RectTransform", "sizeDelta": [1920, 1080], "pivot": [0, 0]},
            {"type": "CursorShowErrorUI", "uiErrorGameobject": "Canvas/Error", "text": "Canvas/Error"}],
         "children": [
            {"name": "HotbarSlot", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 100],
                 "sizeDelta": [64, 64]},
                {"type": "Image"}, {"type": "Selectable"}]},
            {"name": "Panel", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 100],
                 "sizeDelta": [64, 64]},
                {"type": "Image"}]},
            {"name": "GridCursor", "components": [{"type": "RectTransform"}], "children": [
                {"name": "Highlight", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
                {"name": "Size", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
                {"name": "Preview", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
                {"name": "Rotate", "components": [{"type": "GridCursorElementRotateUI",
                    "joystickButton": "Canvas/GridCursor/Rotate/Pad", "keyboardButton": "Canvas/GridCursor/Rotate/Keys"}],
                 "children": [{"name": "Pad"}, {"name": "Keys"}]},
                {"name": "PhoneRotate"}]},
            {"name": "FreeCursor", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
            {"name": "General", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
            {"name": "Pointer", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]},
            {"name": "Error", "active": false, "components": [{"type": "TextLabel", "raycastTarget": false}]}]},
        {"name": "Cursor", "components": [
            {"type": "PlayerInputGridCursor", "cursorRectTransform": "Canvas/GridCursor", "mainCamera": "MainCamera",
             "cursorImage": "Canvas/GridCursor/Highlight", "cursorSizeImage": "Canvas/GridCursor/Size",
             "spriteOnGridCursor": "Canvas/GridCursor/Preview",
             "spriteOnGridCursorRectTransform": "Canvas/GridCursor/Preview",
             "cursorSizeRectTransform": "Canvas/GridCursor/Size",
             "gridCursorControlElementRotate": "Canvas/GridCursor/Rotate",
             "mobileButtonRotate": "Canvas/GridCursor/PhoneRotate",
             "greenCursorSprite": "Cursors/green", "redCursorSprite": "Cursors/red"},
            {"type": "PlayerInputCursor", "mainCamera": "MainCamera", "cursorImage": "Canvas/FreeCursor",
             "cursorRectTransform": "Canvas/FreeCursor", "standartCursorSprite": "Cursors/standard",
             "greenCursorSprite": "Cursors/green"},
            {"type": "GeneralCursor", "mainCamera": "MainCamera", "cursorImage": "Canvas/General",
             "cursorRectTransform": "Canvas/General", "greenCursorSprite": "Cursors/green"},
            {"type": "PlayerCursorDebug"},
            {"type": "CursorManager", "inputPositionTransform": "InputPosition", "cursor": "Cursor",
             "gridCursor": "Cursor", "generalCursor": "Cursor", "cursorDebug": "Cursor",
             "cursorImage": "Canvas/Pointer", "cursorRectTransform": "Canvas/Pointer", "m_mainCamera": "MainCamera",
             "cursorShowErrorUI": "Canvas", "highlightCursorSprite": "Cursors/hand",
             "standartCursorSprite": "Cursors/arrow"}]},
        {"name": "InputPosition"})" +
               extra.objects + "]}";
    }

    // The screen point of the centre of a cell (the mouse's position over it).
    static engine::Vector2 ScreenOfCell(int x, int y) {
        // Measures from the screen's middle, where the camera at 5.5 looks; the added half moves
        // from a cell's corner to its centre. Cell (6, 5) gives 960 + 1 * 108 = 1068 and 540. It
        // relies on the camera staying where the scene puts it.
        return {960 + (x + 0.5f - 5.5f) * kPixelsPerUnit, 540 + (y + 0.5f - 5.5f) * kPixelsPerUnit};
    }
    // Only sets the device's position; the cursors follow on the next Tick.
    void PointAtCell(int x, int y) { engine::InputMapper::Get().SetMousePosition(ScreenOfCell(x, y)); }

    // Puts one piece straight into the player's hand without an inventory, which this scene's
    // player does not have. An unknown name fails the test, but the assertion leaves only this
    // function and the test body goes on.
    void Hold(const std::string& itemName) {
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(itemName));
        ASSERT_NE(definition, nullptr) << itemName;
        player->SetSelectedInInventoryItem(engine::InvRegistry::CreateItemInfo(*definition, 1));
    }

    // Both shortcuts dereference what the manager holds, so they may be used only after SetUp has
    // succeeded.
    BrindleMark::UI::PlayerInputGridCursor& Grid() const { return *manager->GridCursor(); }
    BrindleMark::UI::CursorShowErrorUI& Errors() const { return *manager->ErrorDisplay(); }
    engine::GameObject* Find(const std::string& path) const { return engine::GameObject::Find(path); }

    std::shared_ptr<ScriptedTool> tool;
    // These three point at components that belong to engine objects, so they must not be deleted
    // here or used after TearDown.
    GridPropertiesManager* gridManager = nullptr;
    Player* player = nullptr;
    BrindleMark::UI::CursorManager* manager = nullptr;
};

}  // namespace cursortest
