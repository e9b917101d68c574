#include "story/StoryManager.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Story {

void StoryManager::Awake() { instance_ = this; }

HOLLOWMERE_REGISTER_COMPONENT(StoryManager)

}  // namespace BrindleMark::Story
