#pragma once

#include "platform/engine/Component.h"

namespace BrindleMark::Story {

// Runs the scripted stories. Reached through its own accessor, not as a Singleton.
class StoryManager : public engine::Component {
public:
    static StoryManager* Instance() { return instance_.get(); }

    // True while a story's steps run; saving without suppressed messages is refused then.
    bool inStory = false;

    void Awake() override;

private:
    static inline engine::Ref<StoryManager> instance_;
};

}  // namespace BrindleMark::Story
