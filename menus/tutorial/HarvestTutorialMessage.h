#pragma once

#include "menus/tutorial/TutorialMessage.h"

namespace BrindleMark::Tutorial {

// Shown the first time a plant is ready to harvest.
class HarvestTutorialMessage : public TutorialMessage {
public:
    void Init() override;
    void Stop() override;

    bool showingBlock = false;

private:
    void OnPlantCanBeHarvested();
    bool listening = false;
};

}  // namespace BrindleMark::Tutorial
