#include "dungeon/bosses/BossBeforeFightInteraction.h"

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "dungeon/bosses/IEnemyWithDelay.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

HOLLOWMERE_REGISTER_COMPONENT(BossBeforeFightInteraction)

void BossBeforeFightInteraction::Configure(const engine::ConfigNode& fields) {
    fields.Reference("bossUI", bossUI);
    fields.Reference("dialogueGO", dialogueGO);
    fields.Reference("enemy", enemy);
}

void BossBeforeFightInteraction::Awake() {
    if (!enemy) enemy = GetComponent<Enemy>();
}

void BossBeforeFightInteraction::OnEnable() {
    if (bossUI) bossUI->SetActive(false);
    if (dialogueGO) dialogueGO->SetActive(true);
    if (!subscribed_)
        EventHandler::OnBossMadeDecision.Subscribe(this, &BossBeforeFightInteraction::WaitForBossDecision);
    subscribed_ = true;
}

void BossBeforeFightInteraction::OnDisable() {
    StopAllRoutines();
    if (subscribed_)
        EventHandler::OnBossMadeDecision.Unsubscribe(this, &BossBeforeFightInteraction::WaitForBossDecision);
    subscribed_ = false;
}

void BossBeforeFightInteraction::WaitForBossDecision(EnemyType type, const std::string& key) {
    Enemy* boss = enemy.get();
    if (!boss || type != boss->Type()) return;
    if (key != Constants::BossAttack) return;
    if (auto* waiting = dynamic_cast<IEnemyWithDelay*>(boss)) waiting->StartAttack();
    if (dialogueGO) dialogueGO->SetActive(false);
    if (bossUI) bossUI->SetActive(true);
}

}  // namespace BrindleMark::NPC::Enemies
