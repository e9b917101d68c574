#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenarios/CaveStart.h"
#include "app/scenarios/DialogueWatch.h"
#include "app/scenarios/NextMorning.h"
#include "app/scenarios/Scenarios.h"
#include "app/scenarios/SceneQueries.h"
#include "core/events/EventHandler.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/utils/FormatExtensions.h"
#include "dungeon/bosses/BossHealthBar.h"
#include "dungeon/bosses/BossSlimeAppearanceAndDeath.h"
#include "dungeon/bosses/BossSlimeEnemy.h"
#include "dungeon/bosses/BossSlimeTentaclesInstantiation.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/levels/DungeonArena.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/DungeonUI.h"
#include "dungeon/levels/RandomPrefabBossCheckDungeonKey.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/Concat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "world/time/TimeManager.h"

namespace app::scenarios {

namespace {

using BrindleMark::Dungeon::DungeonArena;
using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::Dungeon::DungeonUI;
using BrindleMark::NPC::Enemies::BossHealthBar;
using BrindleMark::NPC::Enemies::BossSlimeAppearanceAndDeath;
using BrindleMark::NPC::Enemies::BossSlimeEnemy;
using BrindleMark::NPC::Enemies::BossSlimeTentaclesInstantiation;
using BrindleMark::NPC::Enemies::Enemy;
using BrindleMark::NPC::Enemies::EnemyInfo;
using BrindleMark::Stats::CharacterStats;

constexpr const char* kCave = "Scene4_Dungeon";
constexpr const char* kForest = "Scene5_NorthForest";
constexpr const char* kKillQuest = "GiantSlimeOfTheCave";
constexpr const char* kMeeting = "GiantSlimeMeeting";

// The boss's health bar as the player sees it: hidden, or its filled part's share of the full width.
std::string BarLine(const BossSlimeEnemy& boss) {
    const BossHealthBar* bar = boss.gameObject().GetComponentInChildren<BossHealthBar>(true);
    if (!bar || !bar->gameObject().activeInHierarchy() || !bar->healthImageRectTr || bar->healthSizeMaxWidth <= 0 ||
        bar->hiddenHealthBar)
        return "The boss's health bar: not on screen";
    const float share = bar->healthImageRectTr->sizeDelta().x / bar->healthSizeMaxWidth;
    return engine::Concat("The boss's health bar: ", FormatExtensions::Fixed2(share * 100), " % full");
}

// What the run follows of the boss: whether it has risen and what it took.
struct BossWatch {
    engine::Ref<BossSlimeEnemy> boss;
    engine::Ref<BossSlimeAppearanceAndDeath> appearance;
    engine::Ref<BossSlimeTentaclesInstantiation> tentacles;
    bool risen = false;
    bool offered = false;
    bool killed = false;
    int32_t health = 0;
    int struck = 0;
    int hits = 0;
    int tentaclesSeen = 0;
    engine::InvEventBus::Handle killHandle = 0;
    engine::Ref<DungeonArena> hall;
    // The meeting before the fight: what the camera follows and whether the boss stands hidden.
    std::string followed;
    bool bossHidden = false;
    bool hallShut = false;
    std::string bar;

    void OnBossHealth() {
        const BossSlimeEnemy* slime = boss.get();
        if (!slime) return;
        ++hits;
        const BossSlimeTentaclesInstantiation* t = tentacles.get();
        engine::Log::Info(engine::Concat("The player hits the slime boss", t && t->BossTired() ? " (tired)" : "",
                                         ": health left ", slime->CurrentHealth(), " of ", slime->MaxHealth()));
    }
    void OnPlayerHealth() {
        const CharacterStats* stats = CharacterStats::OfPlayer();
        if (!stats) return;
        if (stats->CurrentHealth() < health) {
            ++struck;
            engine::Log::Info(engine::Concat("The player takes damage: ", health - stats->CurrentHealth(),
                                             ", health left ", stats->CurrentHealth()));
        }
        health = stats->CurrentHealth();
    }
    void OnDecision(EnemyType type, const std::string& key) {
        engine::Log::Info(engine::Concat("Decision: ", ToString(type), " ", key));
    }
    void OnDisappeared() { engine::Log::Info("The slime boss sinks into the floor"); }
};

std::shared_ptr<BossWatch> watch = std::make_shared<BossWatch>();

void OnBossHealth() {
    watch->OnBossHealth();
}
void OnPlayerHealth() {
    watch->OnPlayerHealth();
}
void OnDecision(EnemyType type, const std::string& key) {
    watch->OnDecision(type, key);
}
void OnDisappeared() {
    watch->OnDisappeared();
}

BossSlimeEnemy* FindBoss() {
    for (BossSlimeEnemy* boss : InActiveScene<BossSlimeEnemy>())
        if (!boss->gameObject().IsBeingDestroyed()) return boss;
    return nullptr;
}

bool BodyShown(const BossSlimeAppearanceAndDeath& appearance) {
    return appearance.spriteRenderer && appearance.spriteRenderer->gameObject().activeInHierarchy();
}

bool DialogueOffered(const BossSlimeAppearanceAndDeath& appearance) {
    return appearance.dialogueGO && appearance.dialogueGO->activeInHierarchy();
}

// The level as the player stands on it: its serial number and whether the slime boss lies there.
void PrintLevel(const std::string& when) {
    const DungeonManager* dungeon = DungeonManager::Instance();
    const BossSlimeEnemy* boss = FindBoss();
    engine::Log::Info(engine::Concat("Cave level ", dungeon ? dungeon->DungeonLevelSerialNumber() : 0, " (", when,
                                     "): ", boss ? "the slime boss lies in its hall at " : "no slime boss",
                                     boss ? FormatExtensions::Vector3ToFixed2(boss->transform().position()) : ""));
}

bool WatchBoss() {
    BossSlimeEnemy* boss = FindBoss();
    if (!boss || !boss->GetStateMachine()) return false;
    watch->boss = boss;
    watch->appearance = boss->GetComponent<BossSlimeAppearanceAndDeath>();
    watch->tentacles = boss->GetComponent<BossSlimeTentaclesInstantiation>();
    boss->HealthChanged.Subscribe(&OnBossHealth);
    if (watch->appearance) watch->appearance->Disappeared.Subscribe(&OnDisappeared);
    EventHandler::OnBossMadeDecision.Subscribe(&OnDecision);
    if (CharacterStats* stats = CharacterStats::OfPlayer()) {
        watch->health = stats->CurrentHealth();
        stats->HealthChanged.Subscribe(&OnPlayerHealth);
    }
    watch->killHandle = engine::InvEventBus::ListenGlobal<const EnemyInfo*, Enemy*>(
        engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, [](const EnemyInfo* info, Enemy* enemy) {
            if (enemy != watch->boss.get()) return;
            watch->killed = true;
            engine::Log::Info(engine::Concat("The slime boss is killed: Combat experience +", info ? info->exp : 0));
        });
    engine::Log::Info(engine::Concat("The slime boss: health ", boss->CurrentHealth(), " of ", boss->MaxHealth(),
                                     "; the player's health ", watch->health));
    return true;
}

void StopWatching() {
    if (BossSlimeEnemy* boss = watch->boss.get()) boss->HealthChanged.Unsubscribe(&OnBossHealth);
    if (BossSlimeAppearanceAndDeath* appearance = watch->appearance.get())
        appearance->Disappeared.Unsubscribe(&OnDisappeared);
    EventHandler::OnBossMadeDecision.Unsubscribe(&OnDecision);
    if (CharacterStats* stats = CharacterStats::OfPlayer()) stats->HealthChanged.Unsubscribe(&OnPlayerHealth);
    engine::InvEventBus::Unlisten(watch->killHandle);
}

int TentaclesOut() {
    const BossSlimeTentaclesInstantiation* tentacles = watch->tentacles.get();
    int out = 0;
    if (tentacles)
        for (const auto& tentacle : tentacles->Tentacles())
            if (tentacle && tentacle->activeInHierarchy()) ++out;
    return out;
}

std::string At(const engine::Vector3& position) {
    return FormatExtensions::Vector3ToFixed2(position);
}

// What the level label reads and whether it is on screen.
std::string LabelLine() {
    const DungeonManager* dungeon = DungeonManager::Instance();
    const DungeonUI* ui = dungeon ? dungeon->GetComponent<DungeonUI>() : nullptr;
    const engine::ui::TextLabel* label = ui ? ui->dungeonLevel.get() : nullptr;
    if (!label) return "Level label: none";
    return engine::Concat("Level label: \"", label->text(), "\" ",
                          label->gameObject().activeInHierarchy() ? "shown" : "hidden");
}

bool DoorsShut(const DungeonArena& arena) {
    for (const auto& blocker : arena.doorBlockers)
        if (blocker && blocker->activeSelf()) return true;
    return false;
}

// The boss hall's arena: its doors' changes since the last look.
void LookAtTheHall() {
    if (!watch->hall) {
        const BossSlimeEnemy* boss = watch->boss.get();
        for (DungeonArena* arena : InActiveScene<DungeonArena>())
            if (boss && !arena->gameObject().IsBeingDestroyed() &&
                (arena->transform().position() - boss->transform().position()).magnitude() < 3)
                watch->hall = arena;
        if (!watch->hall) return;
        watch->hallShut = DoorsShut(*watch->hall);
        engine::Log::Info(engine::Concat("The boss hall's arena at ", At(watch->hall->transform().position()),
                                         ": doors ", watch->hallShut ? "shut" : "open"));
    }
    const DungeonArena* hall = watch->hall.get();
    if (!hall || DoorsShut(*hall) == watch->hallShut) return;
    watch->hallShut = !watch->hallShut;
    engine::Log::Info(watch->hallShut ? "The boss hall's doors shut behind the player" : "The boss hall's doors open");
}

// Each line the dialogue panel shows, with its speaker, and the replies it offers.
void LookAtThePanel() {
    static std::string shown;
    const DialoguePanelView view = ReadDialoguePanel();
    if (!view.open) {
        if (!shown.empty()) engine::Log::Info("Dialogue panel closed");
        shown.clear();
        return;
    }
    const std::string now = view.choosing ? "Dialogue replies: " + view.replies
                                          : engine::Concat("Dialogue line: ", view.speaker, ": ", view.line);
    if (now != shown) engine::Log::Info(now);
    shown = now;
}

void LookAtTheBar() {
    const BossSlimeEnemy* boss = watch->boss.get();
    if (!boss) return;
    const std::string now = BarLine(*boss);
    if (now != watch->bar) engine::Log::Info(now);
    watch->bar = now;
}

// The meeting as the player sees it: the camera's target and the boss taken away and given back.
void LookAtTheMeeting() {
    const engine::CameraRig* camera = engine::FindObjectOfType<engine::CameraRig>();
    const engine::GameObject* target = camera ? camera->Follow() : nullptr;
    const Player* player = Player::Instance();
    const std::string followed = !target                                     ? std::string("nothing")
                                 : player && target == &player->gameObject() ? std::string("the player")
                                                                             : target->name();
    if (!watch->followed.empty() && followed != watch->followed)
        engine::Log::Info(engine::Concat(
            "The camera follows ", followed,
            target && followed != "the player" ? " at " + At(target->transform().position()) : std::string()));
    watch->followed = followed;
    const BossSlimeEnemy* boss = watch->boss.get();
    if (!boss) return;
    const bool hidden = !boss->gameObject().activeInHierarchy();
    if (hidden != watch->bossHidden)
        engine::Log::Info(hidden ? "The slime boss is taken away for the meeting"
                                 : engine::Concat("The slime boss is back at ", At(boss->transform().position())));
    watch->bossHidden = hidden;
}

void Look() {
    LookAtTheMeeting();
    LookAtTheHall();
    LookAtThePanel();
    LookAtTheBar();
    watch->tentaclesSeen = std::max(watch->tentaclesSeen, TentaclesOut());
}

int32_t LevelReached() {
    const DungeonManager* dungeon = DungeonManager::Instance();
    return GameSettled() && ActiveScene() == kCave && dungeon ? dungeon->DungeonLevelSerialNumber() : 0;
}

// The slime boss's spot in its hall as the player finds it: the boss lying there or nothing.
void PrintTheHall(const std::string& when) {
    for (const auto* spot : InActiveScene<BrindleMark::Dungeon::RandomPrefabBossCheckDungeonKey>()) {
        if (spot->boss != EnemyType::BossSlime || spot->gameObject().IsBeingDestroyed()) continue;
        const Enemy* lying = spot->gameObject().GetComponentInChildren<Enemy>(true);
        engine::Log::Info(engine::Concat("The slime boss's hall ", when, ": its spot at ",
                                         At(spot->transform().position()),
                                         lying ? " holds the slime boss" : " is empty"));
        return;
    }
    engine::Log::Info(engine::Concat("The slime boss's hall ", when, ": not on this level"));
}

std::string QuestLine() {
    const BrindleMark::Quest::QuestManager* book = BrindleMark::Quest::QuestManager::Instance();
    const auto quest = BrindleMark::Quest::Quest::Load(kKillQuest);
    const BrindleMark::Quest::QuestStatus* status = book && quest ? book->GetQuestStatus(quest.get()) : nullptr;
    if (!status) return engine::Concat("Quest ", kKillQuest, ": not held");
    return engine::Concat("Quest ", kKillQuest, ": ", status->isFinished ? "finished" : "open");
}

void WalkDownToTheBossLevel(Scenario& scenario) {
    StartAtTheNorthForestEastEdge(scenario);
    scenario.WaitUntil(
        "walk into the cave",
        [] {
            if (!GameSettled() || ActiveScene() != kCave) return false;
            engine::Log::Info(LabelLine());
            return true;
        },
        900);
    scenario.WaitUntil(
        "take the stairs down to the slime boss's level",
        [] {
            const BossSlimeEnemy* boss = FindBoss();
            if (!GameSettled() || !boss || !boss->GetStateMachine()) return false;
            engine::Log::Info(LabelLine());
            PrintLevel("the boss level");
            return WatchBoss();
        },
        3600);
}

// Waits for the risen boss to offer its dialogue, then for the player's script to talk to it and
// choose to fight.
void AnswerTheBossWithAFight(Scenario& scenario, std::string offered) {
    scenario.WaitUntil(
        std::move(offered),
        [] {
            Look();
            const BossSlimeAppearanceAndDeath* appearance = watch->appearance.get();
            if (!appearance || !DialogueOffered(*appearance)) return false;
            engine::Log::Info("The slime boss waits to be spoken to");
            return true;
        },
        600);
    scenario.WaitUntil(
        "talk to it and choose to fight",
        [] {
            Look();
            const BossSlimeAppearanceAndDeath* appearance = watch->appearance.get();
            if (!appearance || !appearance->BossMadeDecision()) return false;
            engine::Log::Info(QuestLine());
            return true;
        },
        1800);
}

// The game clock's time of day, to show the meeting plays while it stands still.
void LogClock(const char* when) {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) return;
    engine::Log::Info(
        engine::Concat("The game clock ", when, ": ", std::to_string(clock->GetGameTime().count()), " s"));
}

}  // namespace

// From the north forest's east edge app/scripts/slime-boss.txt walks through level 1 and down its
// stairs, opens level 2's first arena with the sword (the level's other enemies held still) and
// walks north into the slime boss's hall: after the meeting (app/scripts/boss-meeting.txt) the
// boss rises, the player talks to it and chooses to fight, the doors shut, the tentacles
// rise, the sword strikes the boss while it is tired until it sinks, the doors open and the kill
// quest finishes; then back through the level, up the stairs and out of the cave, home to bed,
// and the next morning down level 1's teleport to level 2, whose hall is now empty. Prints the
// level label, the hall's doors, the panel's lines, the decision, every blow either way with the
// health left, the defeat entry, the quest, the morning and the hall the next day.
std::unique_ptr<Scenario> SlimeBoss() {
    auto scenario = std::make_unique<Scenario>("slime-boss");
    watch = std::make_shared<BossWatch>();
    WalkDownToTheBossLevel(*scenario);
    scenario->Do("hold the level's wanderers still", [] {
        // Left to roam, they stand in the way home by the time the fight after the meeting is over;
        // the first arena still wakes its own two slimes when the player walks in.
        int held = 0;
        for (Enemy* enemy : InActiveScene<Enemy>()) {
            if (enemy->Type() == EnemyType::BossSlime || enemy->gameObject().IsBeingDestroyed()) continue;
            enemy->IsActive = false;
            ++held;
        }
        engine::Log::Info(engine::Concat("Cave level 2: ", held, " enemies held still for the walk"));
        return true;
    });
    scenario->WaitUntil(
        "open the level's first arena and walk north into the hall until the boss rises",
        [] {
            Look();
            const BossSlimeAppearanceAndDeath* appearance = watch->appearance.get();
            if (!appearance || !BodyShown(*appearance)) return false;
            engine::Log::Info(engine::Concat("The slime boss rises from the floor; the player at ",
                                             At(Player::Instance()->transform().position())));
            return true;
        },
        3000);
    AnswerTheBossWithAFight(*scenario, "wait until it offers its dialogue");
    scenario->WaitUntil(
        "dodge the tentacles and strike the boss while it is tired, until it sinks",
        [] {
            Look();
            return watch->killed;
        },
        3600);
    scenario->WaitUntil(
        "the boss has sunk and its defeat is written",
        [] {
            Look();
            DungeonManager* dungeon = DungeonManager::Instance();
            if (!dungeon || !dungeon->HasKeyForBossInDungeon(EnemyType::BossSlime)) return false;
            std::string entries;
            for (const std::string& entry :
                 dungeon->CommonRecord().commonDungeonKeys.value_or(std::vector<std::string>{}))
                entries = engine::Concat(entries, entries.empty() ? "" : ", ", entry);
            engine::Log::Info(engine::Concat("Defeat entry: BossSlime; the cave's record: ", entries));
            return true;
        },
        300);
    scenario->WaitUntil(
        "the kill quest finishes",
        [] {
            Look();
            const BrindleMark::Quest::QuestManager* book = BrindleMark::Quest::QuestManager::Instance();
            const auto quest = BrindleMark::Quest::Quest::Load(kKillQuest);
            const BrindleMark::Quest::QuestStatus* status = book && quest ? book->GetQuestStatus(quest.get()) : nullptr;
            if (!status || !status->isFinished) return false;
            engine::Log::Info(QuestLine());
            return true;
        },
        300);
    // The message log shows one line at a time: the quest's last line comes after the others.
    scenario->WaitFrames(720);
    scenario->Do("count", [] {
        Look();
        engine::Log::Info(engine::Concat("Slime boss fight: ", watch->hits, " hits, struck ", watch->struck,
                                         " times, health ", watch->health, ", at most ", watch->tentaclesSeen,
                                         " tentacles out at once"));
        StopWatching();
        return true;
    });
    scenario->WaitUntil(
        "walk back through the level and up its stairs",
        [] {
            if (LevelReached() != 1) return false;
            engine::Log::Info(
                engine::Concat("Back on cave level 1 at ", At(Player::Instance()->transform().position())));
            return true;
        },
        1800);
    scenario->WaitUntil(
        "walk out of the cave to the forest", [] { return GameSettled() && ActiveScene() == kForest; }, 1800);
    SleepUntilTheNextMorning(*scenario, 3000);
    scenario->WaitUntil(
        "walk into the cave on the next day",
        [] {
            if (LevelReached() != 1) return false;
            engine::Log::Info(LabelLine());
            return true;
        },
        1800);
    scenario->WaitUntil(
        "take the first room's teleport down to level 2",
        [] {
            if (LevelReached() != 2) return false;
            engine::Log::Info(LabelLine());
            PrintLevel("the next day");
            PrintTheHall("the next day");
            return true;
        },
        900);
    return scenario;
}

// From the north forest's east edge app/scripts/boss-meeting.txt walks down to level 2 and north
// into the slime boss's hall as the slime boss run goes. At the hall's door the meeting story
// takes over: the boss is taken away, the player is walked to its spot and the hall shut, the
// camera follows the slime sliding to its place, a caption and the player's words, the boss is
// given back, the hall opened and the player freed. Then the boss rises, is answered with a
// fight and the doors shut again. Prints each step of the story, the camera's target, the doors,
// the panel's lines and the decision.
std::unique_ptr<Scenario> BossMeeting() {
    auto scenario = std::make_unique<Scenario>("boss-meeting");
    watch = std::make_shared<BossWatch>();
    WalkDownToTheBossLevel(*scenario);
    scenario->WaitUntil(
        "walk north into the hall until the meeting takes the boss away",
        [] {
            Look();
            if (!watch->bossHidden) return false;
            engine::Log::Info(
                engine::Concat("The meeting begins; the player at ", At(Player::Instance()->transform().position())));
            LogClock("as the meeting begins");
            return true;
        },
        3000);
    scenario->WaitUntil(
        "the meeting plays to its end",
        [] {
            Look();
            if (!StoryFinished(kMeeting)) return false;
            engine::Log::Info(
                engine::Concat("The meeting is over; the player at ", At(Player::Instance()->transform().position())));
            LogClock("as the meeting ends");
            return true;
        },
        1800);
    scenario->WaitUntil(
        "the boss rises",
        [] {
            Look();
            const BossSlimeAppearanceAndDeath* appearance = watch->appearance.get();
            if (!appearance || !BodyShown(*appearance)) return false;
            engine::Log::Info("The slime boss rises from the floor");
            return true;
        },
        600);
    AnswerTheBossWithAFight(*scenario, "the boss offers its dialogue");
    scenario->WaitFrames(30);
    scenario->Do("count", [] {
        Look();
        StopWatching();
        return true;
    });
    return scenario;
}

}  // namespace app::scenarios
