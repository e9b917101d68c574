/*
 * Turns raw button and axis values, which may be set at any moment, into states that hold for a
 * whole frame. A frame-start hook calls ReadFrame, which runs the feeders, adopts the last used
 * controller, and then derives press edges, hold times and axes. Names in categories pass only if
 * one of those categories is enabled on the active controller. The button and axis getters read
 * the result, so raw changes made after the hook show up in the next frame. Mouse position and
 * vibration bypass this step and take effect at once.
 */
#include "platform/input/InputMapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Held times are compared at float precision, as the waits are.
constexpr double kTimeSlack = 1e-6;

}  // namespace

InputMapper& InputMapper::Get() {
    static InputMapper mapper;
    mapper.EnsureHook();
    return mapper;
}

void InputMapper::EnsureHook() {
    // The hook's lambda keeps the token alive. Once the engine drops its hooks the token expires,
    // and the next Get clears the old run's state and installs a new hook. The first installation
    // skips Reset because the members still have their initial values.
    if (!hookToken_.expired()) return;
    if (hookInstalledOnce_) Reset();
    auto token = std::make_shared<int>(0);
    hookToken_ = token;
    hookInstalledOnce_ = true;
    Engine::Get().AddFrameStartHook([token] { InputMapper::Get().ReadFrame(); });
}

// The listener and feeder id counters are not rewound, so an id kept from before a reset cannot
// remove something registered after it. The hook token is kept as well, so a reset in the middle
// of a run does not install a second hook.
void InputMapper::Reset() {
    touch_.Clear();
    buttons_.clear();
    rawAxes_.clear();
    axes_.clear();
    categoriesOf_.clear();
    knownCategories_.clear();
    controllerListeners_.clear();
    PlugInitialControllers();
    rawController_ = lastController_ = ControllerType::Keyboard;
    rawControlUsed_ = controlUsed_ = false;
    mousePosition_ = {};
    shortPressSeconds_ = kDefaultShortPressSeconds;
    longPressSeconds_ = kDefaultLongPressSeconds;
    vibrations_.clear();
    touchElements_.clear();
    mouseBlocks_ = 0;
    feeders_.clear();
}

bool InputMapper::LoadConfiguration(std::string_view jsonText, const std::string& sourceName) {
    // The last argument turns off exceptions: a syntax error comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Input configuration " + sourceName + " is not a JSON object");
        return false;
    }
    const auto categories = doc.find("categories");
    if (categories == doc.end() || !categories->is_object()) {
        Log::Error("Input configuration " + sourceName + " has no \"categories\" object");
        return false;
    }
    // From here on a bad entry is logged and skipped while the rest is applied, and the result is
    // still true. Entries are added to what is already configured; earlier categories stay.
    for (const auto& [category, names] : categories->items()) {
        if (!names.is_array()) {
            Log::Error("Input configuration " + sourceName + ": category \"" + category + "\" should list names");
            continue;
        }
        // Registers the category even when its list is empty, so that it can be listed and
        // switched.
        KnowCategory(category);
        for (const auto& name : names)
            if (name.is_string()) AddToCategory(name.get<std::string>(), category);
    }
    auto seconds = [&](const char* key, float fallback) {
        const auto it = doc.find(key);
        if (it == doc.end()) return fallback;
        if (it->is_number()) return it->get<float>();
        Log::Error("Input configuration " + sourceName + ": \"" + key + "\" should be a number");
        return fallback;
    };
    // A missing or mistyped key falls back to the current value. The two times are then checked as
    // a pair: a short press of 2 with the long press left at 1 is refused, and neither changes.
    SetPressTimes(seconds("shortPressSeconds", shortPressSeconds_), seconds("longPressSeconds", longPressSeconds_));
    if (const auto elements = doc.find("touchElements"); elements != doc.end() && elements->is_object()) {
        for (const auto& [id, action] : elements->items()) {
            char* end = nullptr;
            const long element = std::strtol(id.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "2" ends on the terminator but
            // "2x" ends on the x. An empty id also ends on the terminator and needs its own test.
            if (id.empty() || *end != '\0' || !action.is_string()) {
                Log::Error("Input configuration " + sourceName + ": touch element \"" + id +
                           "\" needs a number and an action");
                continue;
            }
            touchElements_[static_cast<int>(element)] = action.get<std::string>();
        }
    }
    return true;
}

std::string InputMapper::TouchElementAction(int elementId) const {
    const auto it = touchElements_.find(elementId);
    return it == touchElements_.end() ? std::string() : it->second;
}

void InputMapper::BlockMouseInput(bool block) {
    mouseBlocks_ += block ? 1 : -1;
    // The mouse counts as enabled only at exactly 0, so a surplus unblock must not leave the
    // counter at -1.
    if (mouseBlocks_ < 0) mouseBlocks_ = 0;
}

void InputMapper::AddToCategory(std::string_view actionOrAxis, std::string_view category) {
    categoriesOf_[std::string(actionOrAxis)].insert(std::string(category));
    KnowCategory(category);
}

void InputMapper::KnowCategory(std::string_view category) {
    // A category already known returns here, so adding more names to it leaves its switches as
    // they are.
    if (!knownCategories_.emplace(category).second) return;
    for (PluggedController& c : controllers_) c.categoryEnabled.try_emplace(std::string(category), true);
}

void InputMapper::SetCategoryEnabled(std::string_view category, bool enabled) {
    // Must be known first, so that controllers plugged in later get an entry for it too.
    KnowCategory(category);
    for (PluggedController& c : controllers_) c.categoryEnabled[std::string(category)] = enabled;
}

void InputMapper::SetAllCategoriesEnabled(bool enabled) {
    for (PluggedController& c : controllers_)
        for (auto& [name, on] : c.categoryEnabled) on = enabled;
}

const InputMapper::PluggedController* InputMapper::ActiveController() const {
    const PluggedController* keyboard = nullptr;
    for (const PluggedController& c : controllers_) {
        // Only the type of the last used controller is remembered, so with two of the same type
        // the one plugged in earlier is chosen.
        if (c.controller.type == lastController_) return &c;
        if (!keyboard && c.controller.type == ControllerType::Keyboard) keyboard = &c;
    }
    return keyboard;
}

bool InputMapper::IsCategoryEnabled(std::string_view category) const {
    const PluggedController* active = ActiveController();
    return !active || IsCategoryEnabledOn(active->controller, category);
}

bool InputMapper::IsCategoryEnabledOn(const InputController& controller, std::string_view category) const {
    for (const PluggedController& c : controllers_) {
        if (c.controller.type != controller.type || c.controller.id != controller.id) continue;
        const auto it = c.categoryEnabled.find(category);
        // A plugged controller without an entry for the category counts as enabled.
        return it == c.categoryEnabled.end() || it->second;
    }
    return false;
}

std::vector<std::string> InputMapper::categories() const {
    return {knownCategories_.begin(), knownCategories_.end()};
}

void InputMapper::PlugInitialControllers() {
    controllers_.clear();
    controllers_.push_back({{ControllerType::Keyboard, 0}, {}});
    controllers_.push_back({{ControllerType::Mouse, 0}, {}});
}

InputController InputMapper::PlugController(ControllerType type) {
    int id = 0;
    // Takes one past the highest id in use, so gaps stay open: with 0 and 2 plugged in, the next
    // is 3. The highest id is given out again once its controller is gone.
    for (const PluggedController& c : controllers_)
        if (c.controller.type == type) id = std::max(id, c.controller.id + 1);
    PluggedController plugged{{type, id}, {}};
    for (const std::string& category : knownCategories_) plugged.categoryEnabled.emplace(category, true);
    controllers_.push_back(std::move(plugged));
    const InputController controller{type, id};
    // Runs after the controller is in the list, so a listener can already switch its categories.
    // The controller is passed as a separate copy, because a listener that plugs or unplugs may
    // move the list's elements.
    Notify(controller, true);
    return controller;
}

bool InputMapper::UnplugController(ControllerType type, int id) {
    if (type == ControllerType::Keyboard) {
        Log::Warning("The keyboard cannot be unplugged");
        return false;
    }
    // Searches from the newest entry, and a negative id matches any controller of the type.
    for (auto it = controllers_.rbegin(); it != controllers_.rend(); ++it) {
        if (it->controller.type != type || (id >= 0 && it->controller.id != id)) continue;
        const InputController controller = it->controller;
        // A reverse iterator's base() points one element further on, so stepping once before
        // converting gives the forward iterator to this same element.
        controllers_.erase(std::next(it).base());
        Notify(controller, false);
        return true;
    }
    Log::Warning(std::string("No ") + ToString(type) + " controller to unplug");
    return false;
}

std::vector<InputController> InputMapper::controllers() const {
    std::vector<InputController> out;
    for (const PluggedController& c : controllers_) out.push_back(c.controller);
    return out;
}

bool InputMapper::HasController(ControllerType type) const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [type](const PluggedController& c) { return c.controller.type == type; });
}

int InputMapper::AddControllerAddedListener(ControllerListener listener) {
    // Added and removed listeners share one list and one id sequence, which lets
    // RemoveControllerListener serve both.
    controllerListeners_.push_back({nextListenerId_, true, std::move(listener)});
    return nextListenerId_++;
}

int InputMapper::AddControllerRemovedListener(ControllerListener listener) {
    controllerListeners_.push_back({nextListenerId_, false, std::move(listener)});
    return nextListenerId_++;
}

void InputMapper::RemoveControllerListener(int id) {
    std::erase_if(controllerListeners_, [id](const Listener& l) { return l.id == id; });
}

void InputMapper::Notify(const InputController& controller, bool added) {
    // A listener may plug, unplug or stop listening while it runs.
    const std::vector<Listener> listeners = controllerListeners_;
    // Because the copy is walked, a listener removed during the round is still called in it, and
    // one added during the round waits for the next notification.
    for (const Listener& l : listeners)
        if (l.added == added) l.call(controller);
}

void InputMapper::SetPressTimes(float shortPressSeconds, float longPressSeconds) {
    // The comparisons are negated so that NaN, which fails every ordered comparison, is refused as
    // well.
    if (!(shortPressSeconds >= 0) || !(longPressSeconds >= shortPressSeconds)) {
        Log::Error("Input press times must satisfy 0 <= short press <= long press");
        return;
    }
    shortPressSeconds_ = shortPressSeconds;
    longPressSeconds_ = longPressSeconds;
}

void InputMapper::SetButton(std::string_view action, bool pressed) {
    auto it = buttons_.find(action);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(action), ButtonState{}).first;
    // Only the latest raw value survives until the frame is read: a press and release between two
    // frames produces no down or up.
    it->second.raw = pressed;
    // Pressing a control makes the controller it came from the active one.
    if (pressed) rawControlUsed_ = true;
}

void InputMapper::SetAxis(std::string_view axis, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Input axis \"" + std::string(axis) + "\" given a value that is not a number");
        return;
    }
    rawAxes_[std::string(axis)] = std::clamp(value, -1.0f, 1.0f);
    // Returning an axis to 0 does not count as using a control. Once set, the flag stays set until
    // Reset.
    if (value != 0) rawControlUsed_ = true;
}

void InputMapper::SetLastActiveController(ControllerType type) {
    if (type == ControllerType::Mouse && !mouseInputEnabled()) return;
    rawController_ = type;
    rawControlUsed_ = true;
}

std::optional<InputController> InputMapper::GetLastActiveController() const {
    if (!controlUsed_) return std::nullopt;
    const PluggedController* active = ActiveController();
    if (active && active->controller.type == lastController_) return active->controller;
    // The last used type is not plugged in, and ActiveController may have fallen back to the
    // keyboard. The type is reported with id 0 instead of that fallback.
    return InputController{lastController_, 0};
}

bool InputMapper::IsLive(std::string_view name) const {
    const auto it = categoriesOf_.find(name);
    // Names without a category skip the controller check entirely.
    if (it == categoriesOf_.end() || it->second.empty()) return true;
    return std::any_of(it->second.begin(), it->second.end(),
                       [this](const std::string& c) { return IsCategoryEnabled(c); });
}

void InputMapper::ReadFrame() {
    // A feeder that leads back into ReadFrame returns here instead of running the feeders again
    // without end.
    if (readingFrame_) return;
    readingFrame_ = true;
    // Copied so that feeders may add or remove feeders while they run. They go before the raw
    // values are read, so what they set counts in this same frame.
    const std::vector<Feeder> feeders = feeders_;
    for (const Feeder& f : feeders) f.feed();
    readingFrame_ = false;

    const double now = Time::realtimeSinceStartupAsDouble();
    // Must come before the loops, since IsLive looks up categories on the controller named by
    // lastController_.
    lastController_ = rawController_;
    controlUsed_ = rawControlUsed_;
    for (auto& [name, b] : buttons_) {
        // Disabling the categories of a pressed button reads as a release and fires up. Enabling
        // them again while it is still pressed fires down and restarts the hold time.
        const bool held = b.raw && IsLive(name);
        // The edges compare with the previous frame's held, so held may be overwritten only after
        // them. Likewise longPressUp needs longReached before it is cleared at the end of the
        // loop.
        b.down = held && !b.held;
        b.up = !held && b.held;
        b.longPressUp = b.up && b.longReached;
        if (b.down) {
            b.pressedAt = now;
            b.shortReached = b.longReached = false;
        }
        b.held = held;
        const double heldFor = held ? now - b.pressedAt : 0;
        // Fires once per hold, as the reached flag then blocks it. With times 0.25 and 1 and a
        // press read at 10.0, a frame at 10.2 gives nothing, 10.3 gives the short press and 11.0
        // the long one. The slack lets a hold that falls short by rounding alone still count.
        b.shortPressDown = held && !b.shortReached && heldFor + kTimeSlack >= shortPressSeconds_;
        b.longPressDown = held && !b.longReached && heldFor + kTimeSlack >= longPressSeconds_;
        b.shortReached = b.shortReached || b.shortPressDown;
        b.longReached = b.longReached || b.longPressDown;
        if (!held) b.shortReached = b.longReached = false;
    }
    axes_.clear();
    // The raw value is kept while the axis is not live, so it shows again once a category is
    // enabled.
    for (const auto& [name, value] : rawAxes_) axes_[name] = IsLive(name) ? value : 0.0f;
}

const InputMapper::ButtonState* InputMapper::Find(std::string_view action) const {
    const auto it = buttons_.find(action);
    return it == buttons_.end() ? nullptr : &it->second;
}

bool InputMapper::GetButton(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->held;
}

bool InputMapper::GetButtonDown(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->down;
}

bool InputMapper::GetButtonUp(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->up;
}

bool InputMapper::GetButtonShortPressDown(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->shortPressDown;
}

bool InputMapper::GetButtonLongPressDown(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->longPressDown;
}

bool InputMapper::GetButtonLongPressUp(std::string_view action) const {
    const ButtonState* b = Find(action);
    return b && b->longPressUp;
}

float InputMapper::GetButtonTimePressed(std::string_view action) const {
    const ButtonState* b = Find(action);
    if (!b || !b->held) return 0;
    // Reads the clock at the call, so unlike the other button getters the value can grow within a
    // frame. The start is the frame that saw the press, not the moment of SetButton.
    return static_cast<float>(Time::realtimeSinceStartupAsDouble() - b->pressedAt);
}

float InputMapper::GetAxis(std::string_view axis) const {
    const auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second;
}

void InputMapper::SetVibration(int motor, float level, float duration) {
    if (motor < 0 || !std::isfinite(level) || !std::isfinite(duration)) {
        Log::Error("Input vibration refused: motor " + std::to_string(motor) + ", level " + std::to_string(level) +
                   ", duration " + std::to_string(duration));
        return;
    }
    // Requests are appended and stay until Reset; the newest one for a motor decides its level.
    vibrations_.push_back(
        {motor, std::clamp(level, 0.0f, 1.0f), std::max(duration, 0.0f), Time::realtimeSinceStartupAsDouble()});
}

void InputMapper::StopVibration() {
    // Motors are collected first, because appending to vibrations_ while iterating over it would
    // invalidate the iterators. Each then gets a zero request that overrides the earlier ones,
    // leaving the history intact.
    std::set<int> motors;
    for (const Vibration& v : vibrations_) motors.insert(v.motor);
    const double now = Time::realtimeSinceStartupAsDouble();
    for (int motor : motors) vibrations_.push_back({motor, 0, 0, now});
}

float InputMapper::GetVibration(int motor) const {
    for (auto it = vibrations_.rbegin(); it != vibrations_.rend(); ++it) {
        if (it->motor != motor) continue;
        const bool running = Time::realtimeSinceStartupAsDouble() < it->startedAt + it->duration - kTimeSlack;
        // The search ends at the newest request even if it has run out, so an older, longer one
        // does not resume. Level 0.5 started at 5 for 2 seconds reads 0.5 until about 7, then 0.
        return running ? it->level : 0.0f;
    }
    return 0;
}

int InputMapper::AddFeeder(std::function<void()> feeder) {
    feeders_.push_back({nextFeederId_, std::move(feeder)});
    return nextFeederId_++;
}

void InputMapper::RemoveFeeder(int id) {
    std::erase_if(feeders_, [id](const Feeder& f) { return f.id == id; });
}

const char* ToString(ControllerType type) {
    switch (type) {
        case ControllerType::Keyboard:
            return "Keyboard";
        case ControllerType::Mouse:
            return "Mouse";
        case ControllerType::Joystick:
            return "Joystick";
        case ControllerType::Custom:
            return "Custom";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace engine
