#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/input/TouchControls.h"

namespace engine {

// The controller the player used last, in the input service's numbering.
enum class ControllerType { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };

// One plugged-in controller of player 0. Keyboard and mouse are there from the start; gamepads
// and custom controllers come and go.
struct InputController {
    ControllerType type = ControllerType::Keyboard;
    int id = 0;  // unique among controllers of its type while plugged in
};

// Named buttons ("actions") and axes, grouped in control-map categories that are switched on
// and off by name. Devices, scripts and tests set the raw state at any time; the mapper reads
// it once at the start of each frame, so every reader in a frame sees the same states.
//
// Each controller has its own control maps: switching a category on or off applies to the
// controllers plugged in at that moment, and a controller plugged in later starts with every
// category enabled, until someone sets its maps (on the controller-added notification).
// An action or axis that belongs to no category is always live; one that belongs to
// categories is live while any of them is enabled on the last active controller (the
// keyboard's maps serve when no controller of that type is plugged in), and reads as
// released (axis 0) otherwise.
class InputMapper {
public:
    static constexpr float kDefaultShortPressSeconds = 0.25f;
    static constexpr float kDefaultLongPressSeconds = 1.0f;

    // The mapper of player 0. Its frame hook is installed on first use in each engine run;
    // a new run (after Engine::Reset) starts it afresh.
    static InputMapper& Get();

    // Configuration. A JSON text {"categories": {"Default": ["Dash", ...], ...},
    // "shortPressSeconds": 0.25, "longPressSeconds": 1, "touchElements": {"2": "Interact Use
    // Tool", ...}}; false (with the error logged) when it cannot be read, in which case nothing
    // changes. The touch elements name the action each element of the virtual controller drives.
    bool LoadConfiguration(std::string_view jsonText, const std::string& sourceName = "input configuration");
    void AddToCategory(std::string_view actionOrAxis, std::string_view category);
    void SetCategoryEnabled(std::string_view category, bool enabled);
    void SetAllCategoriesEnabled(bool enabled);
    // On the last active controller.
    bool IsCategoryEnabled(std::string_view category) const;
    // On one controller; false for a controller that is not plugged in.
    bool IsCategoryEnabledOn(const InputController& controller, std::string_view category) const;
    std::vector<std::string> categories() const;
    // The action a touch button with this target element id drives; empty for none.
    std::string TouchElementAction(int elementId) const;
    void SetTouchElementAction(int elementId, std::string action) { touchElements_[elementId] = std::move(action); }
    // While a touch controller that turns the mouse off is enabled, the mouse cannot become the
    // last active controller (a touch is not taken for a mouse). Counted, one per controller.
    void BlockMouseInput(bool block);
    bool mouseInputEnabled() const { return mouseBlocks_ == 0; }
    // How long a button must be held for a short press and for a long press (real seconds).
    void SetPressTimes(float shortPressSeconds, float longPressSeconds);

    // Raw input, read at the start of the next frame.
    void SetButton(std::string_view action, bool pressed);
    void SetAxis(std::string_view axis, float value);
    void SetLastActiveController(ControllerType type);
    void SetMousePosition(Vector2 screenPosition) { mousePosition_ = screenPosition; }

    // States of the current frame.
    bool GetButton(std::string_view action) const;
    bool GetButtonDown(std::string_view action) const;
    bool GetButtonUp(std::string_view action) const;
    // The frame in which the button has been held for the short-press time.
    bool GetButtonShortPressDown(std::string_view action) const;
    // The frame in which the button has been held for the long-press time.
    bool GetButtonLongPressDown(std::string_view action) const;
    // The frame the button was released after a long press.
    bool GetButtonLongPressUp(std::string_view action) const;
    // Real seconds the button has been held, 0 when released.
    float GetButtonTimePressed(std::string_view action) const;
    float GetAxis(std::string_view axis) const;
    // The kind of the last active controller; the keyboard until a control is used.
    ControllerType GetLastActiveControllerType() const { return lastController_; }
    // The last active controller; none until a control was used (a phone played only by touch
    // has none before its on-screen controls are touched).
    std::optional<InputController> GetLastActiveController() const;
    Vector2 mousePosition() const { return mousePosition_; }

    // Gamepad rumble: motor 0 or 1 at a level in [0, 1] for a duration in real seconds.
    struct Vibration {
        int motor = 0;
        float level = 0;
        float duration = 0;
        double startedAt = 0;  // real time
    };
    void SetVibration(int motor, float level, float duration);
    void StopVibration();
    // The motor's level now: the last request's level until its duration has passed, else 0.
    float GetVibration(int motor) const;
    // Every request in order, for tests and logs.
    const std::vector<Vibration>& vibrationRequests() const { return vibrations_; }

    // Controllers. Plugging in gives the new controller its id and tells the added listeners;
    // unplugging (id -1: the one of that type plugged in last) tells the removed listeners.
    // The keyboard cannot be unplugged.
    InputController PlugController(ControllerType type);
    bool UnplugController(ControllerType type, int id = -1);
    std::vector<InputController> controllers() const;
    bool HasController(ControllerType type) const;
    bool mousePresent() const { return HasController(ControllerType::Mouse); }
    using ControllerListener = std::function<void(const InputController&)>;
    int AddControllerAddedListener(ControllerListener listener);
    int AddControllerRemovedListener(ControllerListener listener);
    void RemoveControllerListener(int id);

    // The on-screen controls, which feed this mapper as the custom controller.
    TouchControls& touch() { return touch_; }
    const TouchControls& touch() const { return touch_; }

    // Called at every frame start before the states are read (input scripts feed the mapper here).
    int AddFeeder(std::function<void()> feeder);
    void RemoveFeeder(int id);

    // Forgets configuration, states, feeders, rumble, controllers and their listeners.
    void Reset();
    // Reads the raw state into this frame's states; the frame hook calls it.
    void ReadFrame();

private:
    struct ButtonState {
        bool raw = false;
        bool held = false;
        bool down = false;
        bool up = false;
        bool shortPressDown = false;
        bool longPressDown = false;
        bool longPressUp = false;
        bool shortReached = false;
        bool longReached = false;
        double pressedAt = 0;
    };
    struct Feeder {
        int id;
        std::function<void()> feed;
    };
    struct PluggedController {
        InputController controller;
        std::map<std::string, bool, std::less<>> categoryEnabled;
    };
    struct Listener {
        int id;
        bool added;
        ControllerListener call;
    };

    InputMapper() : touch_(*this) { PlugInitialControllers(); }
    void EnsureHook();
    bool IsLive(std::string_view name) const;
    const PluggedController* ActiveController() const;
    void PlugInitialControllers();
    void KnowCategory(std::string_view category);
    void Notify(const InputController& controller, bool added);
    const ButtonState* Find(std::string_view action) const;

    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> rawAxes_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, std::set<std::string>, std::less<>> categoriesOf_;
    std::set<std::string, std::less<>> knownCategories_;
    std::vector<PluggedController> controllers_;
    std::vector<Listener> controllerListeners_;
    int nextListenerId_ = 1;
    ControllerType rawController_ = ControllerType::Keyboard;
    ControllerType lastController_ = ControllerType::Keyboard;
    bool rawControlUsed_ = false;
    bool controlUsed_ = false;
    Vector2 mousePosition_{};
    float shortPressSeconds_ = kDefaultShortPressSeconds;
    float longPressSeconds_ = kDefaultLongPressSeconds;
    std::vector<Vibration> vibrations_;
    std::map<int, std::string> touchElements_;
    int mouseBlocks_ = 0;
    std::vector<Feeder> feeders_;
    int nextFeederId_ = 1;
    bool readingFrame_ = false;
    // Alive while the frame hook of the current engine run holds it.
    std::weak_ptr<int> hookToken_;
    bool hookInstalledOnce_ = false;
    TouchControls touch_;
};

const char* ToString(ControllerType type);

}  // namespace engine
