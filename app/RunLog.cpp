/*
 * Writes a running log of the game's flow from two sources. The constructor subscribes plain
 * functions to the EventHandler events, which print as the events are raised, and the destructor
 * takes those subscriptions back. AfterFrame covers the rest by comparing the scenes, menu
 * selection, tab, menu cursors and tooltip with what the members remember from the last call, and
 * adds the player's position about once a second. The event functions keep no state of their own,
 * while the remembered values belong to the RunLog object.
 */
#include "app/RunLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/events/EventHandler.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/types/Direction.h"
#include "items/screens/ItemDescriptionLocalized.h"
#include "menus/ui/CursorMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/inventory/InvSlotTooltip.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/sitting/PlayerSittingBehaviour.h"
#include "world/time/GameTimeLogger.h"
#include "world/time/TimeManager.h"

namespace app {
namespace {

// Shared by the events that carry no data worth printing.
void Print(const char* eventName) {
    engine::Log::Info(std::string("Event: ") + eventName);
}

void OnLoadingDataStarted() {
    Print("LoadingDataStarted");
}
void OnLoadingDataFinished() {
    Print("LoadingDataFinished");
}
void OnBeforeSceneUnloadFadeOut() {
    Print("BeforeSceneUnloadFadeOutEvent");
}
void OnBeforeSceneUnload() {
    Print("BeforeSceneUnloadEvent");
}
void OnAfterSceneLoad(const std::string& sceneName) {
    engine::Log::Info("Event: AfterSceneLoadEvent " + sceneName);
}
void OnAfterSceneLoadAndDataRestored() {
    Print("AfterSceneLoadAndDataRestoredEvent");
}
void OnAfterSceneLoadFadeIn() {
    Print("AfterSceneLoadFadeInEvent");
}
void OnAfterSceneLoadAndDataRestoredAndSceneUnloaded() {
    Print("AfterSceneLoadAndDataRestoredAndSceneUnloaded");
}

// Gives the position to two decimals and the active scene, such as "(3.50, -1.25) in Farm", or
// "nowhere" while there is no player.
std::string Where() {
    const Player* player = Player::Instance();
    if (!player) return "nowhere";
    const engine::Vector3 at = player->transform().position();
    char text[64];
    // snprintf is given the buffer's size, so an extreme coordinate is cut short and can't run
    // past the 64 characters.
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", at.x, at.y);
    return std::string(text) + " in " + engine::SceneManager::GetActiveScene().name();
}

void OnGameModeChanged(GameMode mode) {
    const Player* player = Player::Instance();
    // Only sitting down is reported here; the other modes print nothing. Standing up comes from
    // the seat's own event, through OnStoodUp.
    if (mode == GameMode::PlayerSitOnChair && player)
        engine::Log::Info("Sat down at " + Where() + " facing " +
                          std::string(DirectionToString(player->movementInfo.direction)));
}

// The event with the clock's reading, e.g. "Event: StartSleeping at Spring 1, 22:10, Mon".
void PrintTimed(const char* eventName) {
    const TimeManager* clock = TimeManager::Instance();
    // Drops the first six characters of the text from Describe. substr throws when the text is
    // shorter than that, so a change to the format there has to be matched here.
    const std::string when = clock ? GameTimeLogger::Describe(clock->TimeInfo()).substr(6) : std::string("no clock");
    engine::Log::Info(std::string("Event: ") + eventName + " at " + when);
}
void OnPlayerForcedToSleep() {
    PrintTimed("PlayerForcedToSleep");
}
void OnStartSleeping() {
    PrintTimed("StartSleeping");
}
void OnEndSleeping() {
    PrintTimed("EndSleeping");
}
void OnPlayerDead() {
    PrintTimed("PlayerDead");
}
// Uses the time handed over with the event, so it needs no TimeManager.
void OnMorningStarted(const TimeInfo& now) {
    engine::Log::Info("Morning: day " + std::to_string(now.gameDay) + " of " + std::string(ToString(now.gameSeason)) +
                      ", year " + std::to_string(now.gameYear));
}

void OnStoodUp() {
    engine::Log::Info("Stood up at " + Where());
}

// The object's name with its parents'; a name its siblings share gets its place among them ("[2]").
std::string NameAmongSiblings(const engine::GameObject& object) {
    const engine::GameObject* parent = object.parent();
    if (!parent) return object.name();
    // same counts the siblings with this name met so far, and index keeps that count as it stood
    // on reaching the object. With three children called "Slot" the second gets index 1 and reads
    // "Slot[1]".
    size_t index = 0, same = 0;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* sibling = parent->GetChild(i);
        // This has to come before the count goes up, or the object would count itself and the
        // places would start at 1.
        if (sibling == &object) index = same;
        if (sibling->name() == object.name()) ++same;
    }
    // A name that is alone among its siblings stays bare, and so does an object without a parent,
    // which returned above.
    return same > 1 ? object.name() + "[" + std::to_string(index) + "]" : object.name();
}

// Builds the path from the object upwards, putting each parent in front, for example
// "Canvas/Bag/Slot[1]".
std::string PathOf(const engine::GameObject& object) {
    std::string path = NameAmongSiblings(object);
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
        path = NameAmongSiblings(*up) + "/" + path;
    return path;
}

}  // namespace

// Each subscription here has its counterpart in the destructor; keep the two lists in step when
// adding an event.
RunLog::RunLog() {
    EventHandler::OnGameModeChanged.Subscribe(&OnGameModeChanged);
    EventHandler::LoadingDataStarted.Subscribe(&OnLoadingDataStarted);
    EventHandler::LoadingDataFinished.Subscribe(&OnLoadingDataFinished);
    EventHandler::BeforeSceneUnloadFadeOutEvent.Subscribe(&OnBeforeSceneUnloadFadeOut);
    EventHandler::BeforeSceneUnloadEvent.Subscribe(&OnBeforeSceneUnload);
    EventHandler::AfterSceneLoadEvent.Subscribe(&OnAfterSceneLoad);
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(&OnAfterSceneLoadAndDataRestored);
    EventHandler::AfterSceneLoadFadeInEvent.Subscribe(&OnAfterSceneLoadFadeIn);
    EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Subscribe(
        &OnAfterSceneLoadAndDataRestoredAndSceneUnloaded);
    EventHandler::PlayerForcedToSleep.Subscribe(&OnPlayerForcedToSleep);
    EventHandler::StartSleeping.Subscribe(&OnStartSleeping);
    EventHandler::EndSleeping.Subscribe(&OnEndSleeping);
    EventHandler::PlayerDead.Subscribe(&OnPlayerDead);
    EventHandler::MorningStarted.Subscribe(&OnMorningStarted);
}

// Without this the functions would go on printing after the log is gone, and a second RunLog would
// subscribe them again.
RunLog::~RunLog() {
    EventHandler::OnGameModeChanged.Unsubscribe(&OnGameModeChanged);
    EventHandler::LoadingDataStarted.Unsubscribe(&OnLoadingDataStarted);
    EventHandler::LoadingDataFinished.Unsubscribe(&OnLoadingDataFinished);
    EventHandler::BeforeSceneUnloadFadeOutEvent.Unsubscribe(&OnBeforeSceneUnloadFadeOut);
    EventHandler::BeforeSceneUnloadEvent.Unsubscribe(&OnBeforeSceneUnload);
    EventHandler::AfterSceneLoadEvent.Unsubscribe(&OnAfterSceneLoad);
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(&OnAfterSceneLoadAndDataRestored);
    EventHandler::AfterSceneLoadFadeInEvent.Unsubscribe(&OnAfterSceneLoadFadeIn);
    EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Unsubscribe(
        &OnAfterSceneLoadAndDataRestoredAndSceneUnloaded);
    EventHandler::PlayerForcedToSleep.Unsubscribe(&OnPlayerForcedToSleep);
    EventHandler::StartSleeping.Unsubscribe(&OnStartSleeping);
    EventHandler::EndSleeping.Unsubscribe(&OnEndSleeping);
    EventHandler::PlayerDead.Unsubscribe(&OnPlayerDead);
    EventHandler::MorningStarted.Unsubscribe(&OnMorningStarted);
}

void RunLog::WatchMenus() {
    engine::GameObject* selected = engine::ui::EventSystem::current().currentSelectedGameObject();
    // Losing the selection is a change too and prints "nothing".
    if (selected != selected_.get()) {
        selected_ = selected;
        engine::Log::Info("Selected: " + (selected ? PathOf(*selected) : std::string("nothing")));
    }
    // Looked for now and then until found: a search of every object is too dear for each frame.
    if (!mainMenu_ && engine::Time::frameCount() % 30 == 0)
        mainMenu_ = engine::FindObjectOfType<engine::InvMainMenu>(true);
    if (!mainMenu_) return;
    engine::InvDisplayPanel* tab = mainMenu_->CurrentTab();
    // A missing tab prints nothing but is remembered, so the same tab is reported again when the
    // menu is next opened.
    if (tab && tab != tabShown_.get()) engine::Log::Info("Tab shown: " + tab->gameObject().name());
    tabShown_ = tab;
}

void RunLog::WatchPointer() {
    // Refreshes the list of cursors on every 30th frame: entries whose cursor is gone are dropped,
    // and new cursors are added with an empty text, so that their first look prints.
    if (engine::Time::frameCount() % 30 == 0) {
        std::erase_if(cursors_, [](const CursorLook& look) { return !look.cursor; });
        // Cursors already in the list are left alone. Adding them again would lose track of what
        // was printed and log every line twice.
        for (BrindleMark::UI::CursorMenu* cursor : engine::FindObjectsOfType<BrindleMark::UI::CursorMenu>(true))
            if (std::none_of(cursors_.begin(), cursors_.end(),
                             [cursor](const CursorLook& look) { return look.cursor.get() == cursor; }))
                cursors_.push_back({cursor, {}});
        if (!tooltip_) tooltip_ = engine::FindObjectOfType<engine::InvSlotTooltip>(true);
    }
    for (CursorLook& look : cursors_) {
        const BrindleMark::UI::CursorMenu* cursor = look.cursor.get();
        // A cursor that is switched off keeps its last text, so it prints nothing on its return
        // unless something differs.
        if (!cursor || !cursor->isActiveAndEnabled() || !cursor->cursorImage) continue;
        std::string over = "nothing";
        // Takes the first hit that isn't the cursor's own image; otherwise the cursor could be
        // reported as being over itself.
        for (const engine::ui::RaycastResult& hit : cursor->uiRaycastResults)
            if (hit.gameObject && hit.gameObject.get() != &cursor->cursorImage->gameObject()) {
                over = PathOf(*hit.gameObject);
                break;
            }
        std::string seen = cursor->cursorImage->sprite() + " over " + over;
        // The sprite and the object under the cursor are compared as one text, so a change in
        // either prints both.
        if (seen == look.seen) continue;
        look.seen = std::move(seen);
        engine::Log::Info("Menu cursor: " + look.seen);
    }
    const engine::InvSlotTooltip* tooltip = tooltip_.get();
    // Stays empty while no tooltip is shown or it holds no item description; the two cases are
    // treated alike.
    std::string shown;
    if (tooltip && tooltip->IsShown())
        if (const auto* description =
                tooltip->gameObject().GetComponentInChildren<BrindleMark::Localization::ItemDescriptionLocalized>(true))
            shown = (description->m_ItemNameText ? description->m_ItemNameText->text() : std::string()) + ": " +
                    (description->m_DescriptionText ? description->m_DescriptionText->text() : std::string());
    // Compares the text and not just whether it is shown, so moving from one item to another
    // prints the new one without a "hidden" between them.
    if (shown == tooltipShown_) return;
    tooltipShown_ = shown;
    engine::Log::Info(shown.empty() ? std::string("Tooltip hidden") : "Tooltip: " + shown);
}

void RunLog::AfterFrame() {
    WatchMenus();
    WatchPointer();
    // Takes a fresh list of the loaded scenes and compares it with the last one by handle, so two
    // scenes of the same name are kept apart. On the first call the old list is empty and each
    // scene present prints as loaded.
    std::vector<LoadedScene> now;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        now.push_back({scene.handle(), scene.name()});
    }
    auto in = [](const std::vector<LoadedScene>& list, int handle) {
        return std::any_of(list.begin(), list.end(), [handle](const LoadedScene& s) { return s.handle == handle; });
    };
    // The name has to come from the remembered list, since a scene that is gone can no longer be
    // asked for it.
    for (const LoadedScene& gone : scenes_)
        if (!in(now, gone.handle)) engine::Log::Info("Scene unloaded: " + gone.name);
    for (const LoadedScene& added : now)
        if (!in(scenes_, added.handle)) engine::Log::Info("Scene loaded: " + added.name);
    scenes_ = std::move(now);

    Player* player = Player::Instance();
    // Scenes and menus are handled before this point, so they are logged even when there is no
    // player.
    if (!engine::IsAlive(player)) return;
    // The flag keeps this to a single subscription; without it each frame would add another and
    // standing up would print many times over. While the player has no seat component yet, the
    // next frame tries again.
    if (!seatsWatched_) {
        if (PlayerSittingBehaviour* seat = player->sittingBehaviour.get()) {
            seat->StopedSitting.Subscribe(&OnStoodUp);
            seatsWatched_ = true;
        }
    }
    const auto* scenes = SceneControllerManager::Instance();
    // Whole seconds limit the output: frames at 12.10 and 12.90 both give 12 and print once, and
    // 13.02 prints again.
    const int second = static_cast<int>(std::floor(engine::Time::realtimeSinceStartup()));
    // A transition returns before the second is marked as used, so the position can print as soon
    // as the transition ends.
    if (second == lastSecond_ || !scenes || scenes->IsInTransition()) return;
    // Marked before the scene is checked, so a second that falls in the loading or persistent
    // scene is used up without a line.
    lastSecond_ = second;
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene.empty() || scene == SceneControllerManager::kLoadingScreenScene ||
        scene == SceneControllerManager::kPersistentScene)
        return;
    engine::Log::Info("Player at " + Where() + " at second " + std::to_string(second));
}

}  // namespace app
