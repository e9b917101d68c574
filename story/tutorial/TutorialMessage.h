#pragma once

#include <string>

#include "core/text/WordIDs.h"

namespace BrindleMark::Tutorial {

// A one-time explanation screen: a text and a picture, remembered by its key once shown. Each
// kind listens for its own trigger.
class TutorialMessage {
public:
    virtual ~TutorialMessage() = default;

    virtual void Init() = 0;
    virtual void Stop() = 0;

    const std::string& UniqueKeyTutorial() const { return uniqueKeyTutorial; }
    WordIDs TutorialTextKey() const { return tutorialTextKey; }
    const std::string& Sprite() const { return sprite; }

    std::string uniqueKeyTutorial;
    WordIDs tutorialTextKey{};
    std::string sprite;
};

}  // namespace BrindleMark::Tutorial
