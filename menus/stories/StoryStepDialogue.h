#pragma once

#include <memory>
#include <string>

#include "story/stories/StorySteps.h"

namespace BrindleMark::NPC::Dialogue {
class Dialogue;
class PlayerConversant;
}  // namespace BrindleMark::NPC::Dialogue

namespace BrindleMark::Story {

// Opens a dialogue on the player through the dialogue menu and waits until a conversation ends.
// It sits with the menus because it opens one.
class StoryStepDialogue : public StoryStep {
public:
    // "dialogue": the dialogue's name under "Data/Dialogues/".
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;
    // Whichever conversation ended.
    void FinishStep(const NPC::Dialogue::Dialogue* ended);

    std::string dialogue;
    engine::Ref<NPC::Dialogue::PlayerConversant> conversant;

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<const NPC::Dialogue::Dialogue> loaded_;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Story
