/*
 * Builds the scenery that interactable tests share: a player that can be moved, a menu machine on
 * one object, and the JSON for a test object with a trigger area. A test puts an object in the
 * world, moves the player with WalkTo, interacts, and reads the result from OpenMenu and Register.
 * PlayerAndMenus does not start the engine itself, so Make has to run after the engine is up and
 * again after an engine reset. InteractablesTest does this in the right order for plain tests,
 * while a fixture with another base can inherit PlayerAndMenus and call Make itself.
 */
#pragma once

#include <string>

#include "items/cooking/CookingManager.h"
#include "menus/states/AnimalDataMenuState.h"
#include "menus/states/CookingMenuState.h"
#include "menus/states/MenuLocator.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvInventory.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "player/input/InputCategories.h"
#include "player/input/PlayerInput.h"
#include "player/interaction/PlayerInteractablesRegister.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "support/EngineFixture.h"
#include "villagers/animals/AnimalDataMenuHandler.h"

namespace interactablestest {

// Each step hands 0.02 to the engine, so TickFrames(3) advances it by 0.06 in three separate
// ticks. Zero frames do nothing.
inline void TickFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Get().Tick(0.02);
}

// A menu that only records that it is the current one.
template <BrindleMark::Menu::Menu M>
class RecordingMenuState : public BrindleMark::Menu::MenuState {
public:
    void Open() override {}
    void Close() override {}
    // The menu is a template parameter, so each value gives a distinct component type and several
    // of them can sit on the same object.
    BrindleMark::Menu::Menu OwnMenu() const override { return M; }
};

// A player that walks by moving its kinematic body, and a menu machine with every menu the
// world objects ask for. Made inside a running engine; usable from any fixture.
struct PlayerAndMenus {
    // Far outside the one-unit trigger that InteractableTemplate puts around the origin, so a new
    // player touches nothing there.
    static constexpr engine::Vector3 kAway{40, 40, 0};

    void Make() {
        MakeMenus();
        MakePlayer();
    }

    void MakePlayer() {
        engine::GameObject* object = engine::GameObject::Create("Player");
        object->SetTag("Player");
        object->transform().SetPosition(kAway);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        body = object->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        object->AddComponent<engine::InvInventory>();
        object->AddComponent<PlayerInput>();
        object->AddComponent<PlayerSittingBehaviour>();
        object->AddComponent<InputCategories>();
        // Added last, so the inventory, input and sitting components are already on the object
        // when Player arrives.
        player = object->AddComponent<Player>();
    }

    void MakeMenus() {
        using BrindleMark::Menu::Menu;
        engine::GameObject* object = engine::GameObject::Create("Menus");
        // The object stays inactive until the states, the machine and the locator are added and
        // the cooking and animal data references are filled. Activating it earlier would expose a
        // half-built set of menus.
        object->SetActive(false);
        object->AddComponent<BrindleMark::Menu::NoneMenuState>();
        object->AddComponent<RecordingMenuState<Menu::Storage>>();
        object->AddComponent<RecordingMenuState<Menu::Crafting>>();
        cooking = object->AddComponent<BrindleMark::Menu::CookingMenuState>();
        engine::GameObject* cookingScreen = engine::GameObject::Create("CookingScreen");
        cooking->cookingDisplayPanel = cookingScreen->AddComponent<engine::InvDisplayPanel>();
        cooking->cookingManager = cookingScreen->AddComponent<BrindleMark::Cooking::CookingManager>();
        object->AddComponent<RecordingMenuState<Menu::Chest>>();
        object->AddComponent<RecordingMenuState<Menu::Upgrade>>();
        object->AddComponent<RecordingMenuState<Menu::Piano>>();
        animalData = object->AddComponent<BrindleMark::Menu::AnimalDataMenuState>();
        animalData->animalDataMenuHandler =
            engine::GameObject::Create("AnimalDataScreen")->AddComponent<AnimalDataMenuHandler>();
        object->AddComponent<RecordingMenuState<Menu::PlayerCustomisation>>();
        machine = object->AddComponent<BrindleMark::Menu::MenuStateMachine>();
        locator = object->AddComponent<BrindleMark::Menu::MenuLocator>();
        object->SetActive(true);
    }

    // Moves the body straight to the spot, dropping z, then ticks so that trigger entry and exit
    // are noticed before the caller checks anything. Needs the body that MakePlayer stores.
    void WalkTo(const engine::Vector3& at) {
        body->SetPosition({at.x, at.y});
        TickFrames(3);
    }
    void WalkAway() { WalkTo(kAway); }

    // Gives "None" while no menu is open.
    std::string OpenMenu() const { return std::string(BrindleMark::Menu::MenuName(machine->menu())); }
    PlayerInteractablesRegister& Register() const { return *player->playerInteractablesRegister; }

    // Plain pointers that own nothing. They are null until Make runs, and stale after an engine
    // reset until Make fills them again.
    Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    BrindleMark::Menu::MenuStateMachine* machine = nullptr;
    BrindleMark::Menu::MenuLocator* locator = nullptr;
    BrindleMark::Menu::AnimalDataMenuState* animalData = nullptr;
    BrindleMark::Menu::CookingMenuState* cooking = nullptr;
};

// Ticks once after the switch, so code that looks at the controller each frame has seen the new
// one.
inline void UseController(engine::ControllerType type) {
    engine::InputMapper::Get().SetLastActiveController(type);
    TickFrames(1);
}

class InteractablesTest : public testsupport::EngineTest, protected PlayerAndMenus {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The mapper is a singleton that outlives a single test, so it is reset at both ends to
        // keep the controller and vibration requests of one test out of the next.
        engine::InputMapper::Get().Reset();
        Make();
    }
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
};

// An interactable object at the origin: a one-unit trigger area, a hidden icon child and the
// given components before the interactable itself.
inline std::string InteractableTemplate(const std::string& kind, const std::string& extraComponents = "",
                                        const std::string& kindFields = "") {
    // The optional parts bring their own separating comma only when they are not empty, so the
    // JSON stays valid. For DoorInteractable with a DoorBuildableItem the order becomes collider,
    // sensor, DoorBuildableItem, DoorInteractable. The icon starts inactive and with alpha 0,
    // which lets a test tell being shown apart from being made opaque.
    return R"({"name": "Thing", "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}, {"type": "TriggerSensor"})" +
           (extraComponents.empty() ? "" : ", " + extraComponents) + R"(,
        {"type": ")" +
           kind + R"(", "iconInteractable": "Icon")" + (kindFields.empty() ? "" : ", " + kindFields) + R"(}],
      "children": [{"name": "Icon", "active": false, "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]}]}]})";
}

}  // namespace interactablestest
