#pragma once

#include <memory>
#include <string>

#include "core/text/WordIDs.h"

namespace BrindleMark::Tutorial {

// A one-time explanation screen: a text and a picture, remembered by its key once shown. Each
// kind listens for its own trigger.
class TutorialMessage {
public:
    virtual ~TutorialMessage() = default;

    // Start and stop listening for the trigger.
    virtual void Init() = 0;
    virtual void Stop() = 0;

    const std::string& UniqueKeyTutorial() const { return uniqueKeyTutorial; }
    WordIDs TutorialTextKey() const { return tutorialTextKey; }
    const std::string& Sprite() const { return sprite; }

    // Hands the message to the messages manager's waiting routine.
    void Show();

    // A fresh message from "Data/Tutorials/<name>"; null, after a logged error, when the file is
    // missing or names no known kind. Each call builds its own copy: a message keeps its listening
    // state.
    static std::unique_ptr<TutorialMessage> Load(const std::string& name);

    std::string uniqueKeyTutorial;
    WordIDs tutorialTextKey{};
    std::string sprite;
};

}  // namespace BrindleMark::Tutorial
