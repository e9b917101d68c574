/*
 * Subscribes one handler to the NewLevel event of each skill in a list it does not own, and
 * answers with an effect and a message, each skipped when its receiver is absent.
 */
#include "player/stats/CharacterStatsSkillEffectHandler.h"

#include "core/messages/MessagesQueue.h"
#include "core/text/TextCatalogManager.h"
#include "core/vfx/VFXManager.h"
#include "player/Player.h"
#include "player/stats/Skill.h"

namespace BrindleMark::Stats {

// Only the skills present now are subscribed to. The list is held by reference, so it must outlive
// this handler.
CharacterStatsSkillEffectHandler::CharacterStatsSkillEffectHandler(std::vector<Skill>& skills_) : skills(skills_) {
    for (Skill& skill : skills) skill.NewLevel.Subscribe(this, &CharacterStatsSkillEffectHandler::OnNewLevel);
    listening_ = true;
}

CharacterStatsSkillEffectHandler::~CharacterStatsSkillEffectHandler() {
    Stop();
}

void CharacterStatsSkillEffectHandler::Stop() {
    // Makes a second call harmless, since the destructor calls Stop again after an explicit one.
    if (!listening_) return;
    listening_ = false;
    for (Skill& skill : skills) skill.NewLevel.Unsubscribe(this, &CharacterStatsSkillEffectHandler::OnNewLevel);
}

void CharacterStatsSkillEffectHandler::OnNewLevel(const Skill& skill) {
    if (VFXManager* vfx = VFXManager::Instance()) vfx->SkillNewLevelEffect(skill);
    Player* player = Player::Instance();
    if (player && player->messageQueue)
        player->messageQueue->Write(TextCatalog::Manager::GetText(std::string_view("Message_NewSkillLevel")));
}

}  // namespace BrindleMark::Stats
